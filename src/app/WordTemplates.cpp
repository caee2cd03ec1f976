#include "app/WordTemplates.h"

#include "app/FitCaption.h"
#include "app/SceneKit.h"
#include "app/WordArt.h"
#include "common/UIAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneLookup.h"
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
const Color kLockedCard{0.80f, 0.81f, 0.86f, 1};    // a locked category card's tint
const Color kLockedTile{0.72f, 0.72f, 0.75f, 1};    // a locked level tile's tint

// A fresh entry from its scene file (read once) under `parent`. The entries
// hold no captions, so one builder serves every entry of the run.
SceneObject& BuildEntry(const std::string& path, SceneObject& parent) {
    static const SceneBuilder builder = ArtBuilder();
    return builder.BuildFile(path, "Entry", &parent);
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
    text.SetScalesWithReading(false);  // the wheel sizes its letters to its own size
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
    cell.letterText->SetScalesWithReading(false);  // a cell's letter fills the cell the board sized
    cell.normalTextColor = kInk;
    cell.foundTextColor = kWhite;
    SceneObject& coin = Coin("Coin", o, 38, {30, 30});
    coin.SetActive(false);
    cell.coinObject = &coin;
    return o;
}

SceneObject& PackEntry(SceneObject& parent) {
    SceneObject& o = BuildEntry("scenes/word-pack-entry.json", parent);
    PackItemUI& pack = o.AddComponent<PackItemUI>();
    if (auto* band = SceneLookup::Get<Image>(o, "Band")) pack.coloredGraphics.push_back(band);
    pack.displayNameText = SceneLookup::Get<Text>(o, "Band/Name");
    pack.categoryListContainer = SceneLookup::Node(o, "Categories");
    return o;
}

SceneObject& CategoryEntry(SceneObject& parent) {
    SceneObject& o = BuildEntry("scenes/word-category-card.json", parent);
    // Locked, the card turns grey but stays solid, so its texts keep their contrast.
    if (auto* button = o.GetComponent<Button>()) button->colors.disabledColor = kLockedCard;
    CategoryItemUI& category = o.AddComponent<CategoryItemUI>();
    // A strip in the pack colour down the left edge ties the category to its pack.
    if (auto* strip = SceneLookup::Get<Image>(o, "Strip")) category.coloredGraphics.push_back(strip);
    category.categoryNameText = SceneLookup::Get<Text>(o, "Name");
    category.numberOfLevelsText = SceneLookup::Get<Text>(o, "Levels");
    // An empty category's sentence is longer than a range of levels.
    if (category.numberOfLevelsText) FitCaption::On(category.numberOfLevelsText->Owner()).ShrinkToBox();
    // One of three state icons at the right (play, locked, completed), over the levels completed.
    category.progressText = SceneLookup::Get<Text>(o, "Progress");
    if (category.progressText) FitCaption::On(category.progressText->Owner()).ShrinkToBox();
    category.playIcon = SceneLookup::Node(o, "PlayIcon");
    category.lockedIcon = SceneLookup::Node(o, "LockedIcon");
    category.completedIcon = SceneLookup::Node(o, "CompletedIcon");
    return o;
}

SceneObject& LevelEntry(SceneObject& parent) {
    SceneObject& o = BuildEntry("scenes/word-level-tile.json", parent);
    if (auto* button = o.GetComponent<Button>()) button->colors.disabledColor = kLockedTile;  // solid, as the category cards
    LevelItemUI& level = o.AddComponent<LevelItemUI>();
    // The pack colour, darkened by the shade over it under the white texts, light packs included.
    if (auto* card = o.GetComponent<Image>()) level.coloredGraphics.push_back(card);
    // Locked: the card dims and a padlock replaces the preview; the caption stays on top of it.
    level.lockedIndicator = SceneLookup::Node(o, "Locked");
    // The level's number alone, clear of the tile's rounded corners (the top bar names the category);
    // a longer number comes down in size to fit.
    level.levelText.clear();
    level.displayNameText = SceneLookup::Get<Text>(o, "Name");
    if (level.displayNameText) FitCaption::On(level.displayNameText->Owner()).ShrinkToBox();
    // The miniature wheel: the level's letters round a darker disc.
    if (SceneObject* box = SceneLookup::Node(o, "Preview")) {
        LevelPreviewText& preview = box->AddComponent<LevelPreviewText>();
        preview.SetFontSize(36);
        preview.SetBold(true);
        preview.SetColor(kWhite);
        preview.SetRadius(40);
        level.levelPreview = &preview;
    }
    // Letters of 36 units on a circle that grows with their number.
    level.letterPreviewSettings = {{3, 28, 36, 20}, {4, 32, 36, 20}, {5, 38, 36, 20}, {6, 42, 36, 20}, {7, 44, 36, 20}};
    // Completed: a tick badge on the top-right corner.
    level.completedIndicator = SceneLookup::Node(o, "Completed");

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
