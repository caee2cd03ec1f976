#include "app/WordTemplates.h"

#include "app/FitCaption.h"
#include "app/SceneKit.h"
#include "app/WordArt.h"
#include "common/UIAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "word/field/LetterUI.h"
#include "word/field/WordBoardCell.h"
#include "word/menus/CategoryItemUI.h"
#include "word/menus/LevelItemUI.h"
#include "word/menus/LevelPreviewText.h"
#include "word/menus/PackItemUI.h"

namespace Lexiweave::App::WordTemplates {

using namespace Engine;
using namespace SceneKit;
using namespace WordArt;

namespace {

const Color kWhite = Color::White();
const Color kCellBlank{1, 1, 1, 0.92f};
const Color kEntryShade{0.05f, 0.06f, 0.13f, 0.5f};
const Color kTextShade{0, 0, 0, 0.32f};            // over a pack colour, under white text
const Color kLockedCard{0.80f, 0.81f, 0.86f, 1};    // a locked category card's tint
const Color kLockedTile{0.72f, 0.72f, 0.75f, 1};    // a locked level tile's tint
const Color kAccentDeep{0.76f, 0.28f, 0.10f, 1};    // the accent, dark enough under a white symbol

// A padlock from shapes: a ring for the shackle over a rounded body.
SceneObject& Padlock(const std::string& name, SceneObject& parent, float size, Vec2 position, Color color) {
    SceneObject& lock = Box(name, parent, {size, size}, position);
    Image& shackle = Shape("Shackle", lock, {size * 0.56f, size * 0.62f}, {0, size * 0.18f}, color, Image::Shape::Ring);
    shackle.SetRingThickness(size * 0.1f);
    shackle.SetRaycastTarget(false);
    Shape("Body", lock, {size * 0.8f, size * 0.56f}, {0, -size * 0.16f}, color, Image::Shape::RoundedRectangle,
          size * 0.1f)
        .SetRaycastTarget(false);
    return lock;
}

// A tick from two rounded bars.
SceneObject& Tick(const std::string& name, SceneObject& parent, float size, Vec2 position, Color color) {
    SceneObject& tick = Box(name, parent, {size, size}, position);
    Image& shortBar = Shape("Short", tick, {size * 0.42f, size * 0.16f}, {-size * 0.2f, -size * 0.06f}, color,
                            Image::Shape::RoundedRectangle, size * 0.08f);
    shortBar.Transform().SetLocalRotationZ(-45);
    shortBar.SetRaycastTarget(false);
    Image& longBar = Shape("Long", tick, {size * 0.78f, size * 0.16f}, {size * 0.12f, size * 0.02f}, color,
                           Image::Shape::RoundedRectangle, size * 0.08f);
    longBar.Transform().SetLocalRotationZ(45);
    longBar.SetRaycastTarget(false);
    return tick;
}

}  // namespace

SceneObject& Letter(SceneObject& parent) {
    SceneObject& o = SceneObject::Create("Letter", &parent);
    o.Transform().SetCentered({120, 120});
    LetterUI& letter = o.AddComponent<LetterUI>();
    Image& indicator = Shape("Selected", o, {120, 120}, {}, kWhite, Image::Shape::Circle);
    indicator.SetRaycastTarget(false);
    indicator.Owner().SetActive(false);
    letter.selectedIndicator = &indicator;
    Text& text = Label("Text", o, "", 84, {120, 120}, {0, 4}, kInk, TextAnchor::MiddleCenter, true);
    letter.letterText = &text;
    return o;
}

SceneObject& BoardCell(SceneObject& parent) {
    // The blank square is what a tap lands on; the found background, letter and coin lie over it.
    Image& square = Shape("Cell", parent, {100, 100}, {}, kCellBlank, Image::Shape::RoundedRectangle, 18);
    SceneObject& o = square.Owner();
    WordBoardCell& cell = o.AddComponent<WordBoardCell>();
    Image& found = Shape("Found", o, {100, 100}, {}, kWhite, Image::Shape::RoundedRectangle, 18);
    found.SetRaycastTarget(false);
    found.Owner().SetActive(false);
    cell.letterBackground = &found;
    cell.letterText = &Label("Letter", o, "", 68, {100, 100}, {0, 3}, kInk, TextAnchor::MiddleCenter, true);
    cell.normalTextColor = kInk;
    cell.foundTextColor = kWhite;
    SceneObject& coin = Coin("Coin", o, 38, {30, 30});
    coin.SetActive(false);
    cell.coinObject = &coin;
    return o;
}

SceneObject& PackEntry(SceneObject& parent) {
    Image& card = Shape("Pack", parent, kPackEntrySize, {}, kEntryShade, Image::Shape::RoundedRectangle, 40);
    card.SetRaycastTarget(false);
    SceneObject& o = card.Owner();
    PackItemUI& pack = o.AddComponent<PackItemUI>();
    Image& band = Shape("Band", o, {kPackEntrySize.x, 100}, {0, kPackEntrySize.y / 2 - 50}, kWhite,
                        Image::Shape::RoundedRectangle, 40);
    band.SetRaycastTarget(false);
    pack.coloredGraphics.push_back(&band);
    // A pack colour may be light: the shade keeps the white name readable on any of them.
    Shape("Shade", band.Owner(), {kPackEntrySize.x, 100}, {}, kTextShade, Image::Shape::RoundedRectangle, 40)
        .SetRaycastTarget(false);
    pack.displayNameText = &Label("Name", band.Owner(), "", 56, {900, 100}, {}, kWhite, TextAnchor::MiddleCenter, true);

    SceneObject& categories = Box("Categories", o, {kCategoryEntrySize.x * 2 + 30, kCategoryEntrySize.y * 2 + 20},
                                  {0, -50});
    auto& grid = categories.AddComponent<GridLayoutGroup>();
    grid.cellSize = kCategoryEntrySize;
    grid.spacing = {30, 20};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    pack.categoryListContainer = &categories;
    return o;
}

SceneObject& CategoryEntry(SceneObject& parent) {
    Image& card = Shape("Category", parent, kCategoryEntrySize, {}, Color{1, 1, 1, 0.95f},
                        Image::Shape::RoundedRectangle, 30);
    SceneObject& o = card.Owner();
    Button& button = o.AddComponent<Button>();
    button.targetGraphic = &card;
    // Locked, the card turns grey but stays solid, so its texts keep their contrast.
    button.colors.disabledColor = kLockedCard;
    CategoryItemUI& category = o.AddComponent<CategoryItemUI>();
    // A strip in the pack colour down the left edge ties the category to its pack.
    Image& strip = Shape("Strip", o, {24, kCategoryEntrySize.y - 40}, {-kCategoryEntrySize.x / 2 + 30, 0}, kWhite,
                         Image::Shape::RoundedRectangle, 12);
    strip.SetRaycastTarget(false);
    category.coloredGraphics.push_back(&strip);
    category.categoryNameText =
        &Label("Name", o, "", 44, {320, 60}, {-30, 30}, kInk, TextAnchor::MiddleLeft, true);
    category.numberOfLevelsText =
        &Label("Levels", o, "", 30, {320, 50}, {-30, -34}, Color{0.27f, 0.29f, 0.38f, 1}, TextAnchor::MiddleLeft);
    // An empty category's sentence is longer than a range of levels.
    category.numberOfLevelsText->Owner().AddComponent<FitCaption>();

    // One of three state icons at the right (play, locked, completed), over the levels completed.
    const Vec2 iconAt{kCategoryEntrySize.x / 2 - 70, 22};
    category.progressText = &Label("Progress", o, "", 36, {130, 50}, {iconAt.x, -52}, Color{0.27f, 0.29f, 0.38f, 1},
                                   TextAnchor::MiddleCenter, true);
    category.progressText->Owner().AddComponent<FitCaption>();
    Image& play = Shape("PlayIcon", o, {90, 90}, iconAt, kAccentDeep, Image::Shape::Circle);
    play.SetRaycastTarget(false);
    Label("Arrow", play.Owner(), "▶", 44, {90, 90}, {4, 2}, kWhite);
    category.playIcon = &play.Owner();
    category.lockedIcon = &Padlock("LockedIcon", o, 70, iconAt, Color{0.55f, 0.57f, 0.65f, 1});
    Image& done = Shape("CompletedIcon", o, {90, 90}, iconAt, Color{0.18f, 0.62f, 0.38f, 1}, Image::Shape::Circle);
    done.SetRaycastTarget(false);
    Tick("Tick", done.Owner(), 60, {}, kWhite);
    category.completedIcon = &done.Owner();
    return o;
}

SceneObject& LevelEntry(SceneObject& parent) {
    Image& card = Shape("Level", parent, kLevelEntrySize, {}, kWhite, Image::Shape::RoundedRectangle, 36);
    SceneObject& o = card.Owner();
    Button& button = o.AddComponent<Button>();
    button.targetGraphic = &card;
    button.colors.disabledColor = kLockedTile;  // solid, as the category cards
    LevelItemUI& level = o.AddComponent<LevelItemUI>();
    level.coloredGraphics.push_back(&card);
    // The pack colour darkened under the white texts, light packs included.
    Shape("Shade", o, kLevelEntrySize, {}, kTextShade, Image::Shape::RoundedRectangle, 36).SetRaycastTarget(false);

    // Locked: the card dims and a padlock replaces the preview; the caption stays on top of it.
    Image& veil = Shape("Locked", o, kLevelEntrySize, {}, Color{0.08f, 0.09f, 0.16f, 0.55f},
                        Image::Shape::RoundedRectangle, 36);
    veil.SetRaycastTarget(false);
    Padlock("Padlock", veil.Owner(), 66, {0, 14}, Color{1, 1, 1, 0.9f});
    veil.Owner().SetActive(false);
    level.lockedIndicator = &veil.Owner();

    // Clear of the tile's rounded corners; four-digit numbers come down in size to fit.
    level.displayNameText = &Label("Name", o, "", 27, {156, 40}, {0, -64}, kWhite, TextAnchor::MiddleCenter, true);
    level.displayNameText->Owner().AddComponent<FitCaption>();

    // The miniature wheel: a darker disc with the level's letters round it.
    Shape("Disc", o, {120, 120}, {0, 14}, Color{0, 0, 0, 0.18f}, Image::Shape::Circle).SetRaycastTarget(false);
    Box("Preview", o, {120, 120}, {0, 14});
    LevelPreviewText& preview = o.Find("Preview")->AddComponent<LevelPreviewText>();
    preview.SetFontSize(30);
    preview.SetBold(true);
    preview.SetColor(kWhite);
    preview.SetRadius(42);
    level.levelPreview = &preview;
    level.letterPreviewSettings = {{3, 34, 32, 14}, {4, 38, 30, 14}, {5, 40, 28, 14}, {6, 42, 26, 14}, {7, 44, 23, 14}};

    // Completed: a tick badge on the top-right corner.
    Image& badge = Shape("Completed", o, {56, 56}, {66, 66}, Color{0.18f, 0.62f, 0.38f, 1}, Image::Shape::Circle);
    badge.SetRaycastTarget(false);
    Image& rim = Shape("Rim", badge.Owner(), {56, 56}, {}, kWhite, Image::Shape::Ring);
    rim.SetRingThickness(5);
    rim.SetRaycastTarget(false);
    Tick("Tick", badge.Owner(), 36, {}, kWhite);
    badge.Owner().SetActive(false);
    level.completedIndicator = &badge.Owner();

    // The next level pulses gently; the entry starts and stops it by id.
    level.currentLevelAnimationId = kCurrentLevelAnimationId;
    for (UIAnimation::Type type : {UIAnimation::Type::ScaleX, UIAnimation::Type::ScaleY}) {
        UIAnimation& pulse = type == UIAnimation::Type::ScaleX ? UIAnimation::ScaleX(o.Transform(), 1, 1.08f, 0.6f)
                                                               : UIAnimation::ScaleY(o.Transform(), 1, 1.08f, 0.6f);
        pulse.id = kCurrentLevelAnimationId;
        pulse.loopType = UIAnimation::LoopType::Reverse;
        pulse.style = UIAnimation::Style::EaseOut;
        pulse.destroyOnFinish = false;
    }
    return o;
}

}  // namespace Lexiweave::App::WordTemplates
