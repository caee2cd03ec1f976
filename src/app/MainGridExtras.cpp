#include "app/MainGridExtras.h"

#include "app/MainGridLayout.h"
#include "app/PackListPager.h"
#include "app/SceneKit.h"
#include "app/WordArt.h"
#include "app/WordTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "word/game/DailyController.h"
#include "word/game/ExtraWordJar.h"
#include "word/menus/LevelListWindow.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;
using namespace WordArt;

namespace {
const Color kDailyTeal{0.07f, 0.55f, 0.58f, 1};
const Color kDailyTealDark{0.03f, 0.36f, 0.40f, 1};
const Color kSoftWhite{1, 1, 1, 0.85f};
}  // namespace

void BuildDailyEntry(SceneObject& home, Handle<Text> topBarLevelText) {
    // Between the pack-list button (its bottom at -475) and the bottom row (its top at -705).
    constexpr Vec2 kSize{820, 150};
    Image& face = Shape("DailyButton", home, kSize, {0, -590}, kDailyTeal, Image::Shape::RoundedRectangle, 40);
    Button& button = face.Owner().AddComponent<Button>();
    button.targetGraphic = &face;
    SceneObject& entry = face.Owner();

    // The run of days in a disc on the left, the title and the date beside it.
    Image& disc = Shape("Streak", entry, {106, 106}, {-330, 0}, kDailyTealDark, Image::Shape::Circle);
    disc.SetRaycastTarget(false);
    Text& streak = Label("Days", disc.Owner(), "0", 50, {100, 60}, {0, 11}, kGold, TextAnchor::MiddleCenter, true);
    Label("Caption", disc.Owner(), "SERIE", 20, {100, 28}, {0, -30}, kSoftWhite, TextAnchor::MiddleCenter, true);
    // The texts start 20 units right of the disc (its edge at -277) and end clear of the tick (its edge at 298).
    Label("Title", entry, "PUZZLE ZILNIC", 50, {540, 66}, {13, 28}, Color::White(), TextAnchor::MiddleLeft, true);
    Text& date = Label("Date", entry, "", 34, {540, 50}, {13, -34}, kSoftWhite, TextAnchor::MiddleLeft, false);

    // Today's puzzle solved: a gold tick on the right.
    Image& solved = Shape("Solved", entry, {84, 84}, {340, 0}, kGold, Image::Shape::Circle);
    solved.SetRaycastTarget(false);
    Label("Tick", solved.Owner(), "✓", 54, {84, 84}, {0, 0}, kInk, TextAnchor::MiddleCenter, true);
    solved.Owner().SetActive(false);

    // On an object of its own, awake whichever screen shows.
    SceneObject& object = SceneObject::Create("DailyController");
    object.SetActive(false);
    DailyController& daily = object.AddComponent<DailyController>();
    daily.dateText = &date;
    daily.streakText = &streak;
    daily.solvedMarker = &solved.Owner();
    daily.topBarLevelText = topBarLevelText;
    daily.color = kDailyTeal;
    daily.background = ImageResources::Load("word/backgrounds/main.png");
    object.SetActive(true);
    button.onClick.AddListener([handle = Handle<DailyController>(&daily)] {
        if (DailyController* d = handle.Get()) d->Play();
    });
}

void BuildExtraWordJar(SceneObject& badge) {
    const Vec2 size = badge.Transform().SizeDelta();
    const Vec2 ringSize{size.x + 26, size.y + 26};
    // A faint track, and the ring that fills over it word by word.
    Image& track = Shape("JarTrack", badge, ringSize, {}, Color{1, 1, 1, 0.30f}, Image::Shape::Ring);
    track.SetRingThickness(10);
    track.SetRaycastTarget(false);
    Image& ring = Shape("JarRing", badge, ringSize, {}, kAccent, Image::Shape::Ring);
    ring.SetRingThickness(10);
    ring.SetType(Image::Type::Filled);
    ring.SetFillMethod(Image::FillMethod::Radial360);
    ring.SetFillAmount(0);
    ring.SetRaycastTarget(false);

    // A full jar shows what it holds, like the hint buttons' price tags.
    SceneObject& tag = Box("JarFull", badge, {130, 44}, {0, -86});
    Shape("Backing", tag, {130, 44}, {}, kAccent, Image::Shape::RoundedRectangle, 22).SetRaycastTarget(false);
    Coin("Coin", tag, 32, {-40, 0});
    Label("Text", tag, "+25", 30, {80, 40}, {16, 0}, Color::White(), TextAnchor::MiddleCenter, true);

    // The badge takes taps over its whole disc.
    Image& hit = Shape("JarTouch", badge, ringSize, {}, Color{1, 1, 1, 0}, Image::Shape::Circle);
    Button& button = badge.AddComponent<Button>();
    button.targetGraphic = &hit;
    button.transition = Selectable::Transition::None;

    // The jar counts on every screen, so it lives on an object of its own.
    SceneObject& object = SceneObject::Create("ExtraWordJar");
    object.SetActive(false);
    ExtraWordJar& jar = object.AddComponent<ExtraWordJar>();
    jar.ring = &ring;
    jar.fullMarker = &tag;
    jar.coinsFrom = &badge;  // the coins come out of the jar
    object.SetActive(true);
    button.onClick.AddListener([handle = Handle<ExtraWordJar>(&jar)] {
        if (ExtraWordJar* j = handle.Get()) j->Open();
    });
}

void BuildPackPager(SceneObject& packScreen, Handle<SceneObject> packList) {
    // The screen itself catches a swipe anywhere on it, behind the entries.
    Image& catcher = packScreen.AddComponent<Image>();
    catcher.SetColor({1, 1, 1, 0});
    PackListPager& pager = packScreen.AddComponent<PackListPager>();
    pager.list = packList;
    // Under the list, whose last entry ends at -904.
    pager.dotsText = &Label("PageDots", packScreen, "", 30, {600, 44}, {0, -932}, kSoftWhite,
                            TextAnchor::MiddleCenter, false);
}

namespace {
// One row of cells laid out as the list's rows, drawn fully transparent and letting touches through.
SceneObject& EdgeRow(const std::string& name, SceneObject& screen, float width, float y) {
    using namespace MainGridLayout::LevelList;
    SceneObject& row = Box(name, screen, {width, WordTemplates::kLevelEntrySize.y}, {0, y});
    auto& grid = row.AddComponent<GridLayoutGroup>();
    grid.cellSize = WordTemplates::kLevelEntrySize;
    grid.spacing = {kGap, kGap};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = kColumns;
    grid.childAlignment = TextAnchor::UpperLeft;
    CanvasGroup& group = row.AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    return row;
}
}  // namespace

void BuildLevelWindow(SceneObject& levelScreen, SceneObject& levelList) {
    using namespace MainGridLayout::LevelList;
    // The screen itself catches a drag anywhere on it, behind the entries.
    Image& catcher = levelScreen.AddComponent<Image>();
    catcher.SetColor({1, 1, 1, 0});
    LevelListWindow& window = levelScreen.AddComponent<LevelListWindow>();
    const Vec2 size = levelList.Transform().SizeDelta();
    const float pitch = WordTemplates::kLevelEntrySize.y + kGap;
    const float rowOffset = size.y / 2 + kGap + WordTemplates::kLevelEntrySize.y / 2;
    window.list = &levelList;
    window.above = &EdgeRow("LevelRowAbove", levelScreen, size.x, kY + rowOffset);
    window.below = &EdgeRow("LevelRowBelow", levelScreen, size.x, kY - rowOffset);
    window.columns = kColumns;
    window.rows = kRows;
    window.rowPitch = pitch;
}

}  // namespace Lexiweave::App
