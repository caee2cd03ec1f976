#include "app/MainGridExtras.h"

#include "app/MainGridPopups.h"
#include "app/PackListPager.h"
#include "app/SceneKit.h"
#include "app/WordArt.h"
#include "app/WordTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneLookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "word/game/DailyController.h"
#include "word/field/GuidingHand.h"
#include "word/game/ExtraWordJar.h"
#include "word/game/FirstTimeTips.h"
#include "word/game/GameController.h"
#include "word/menus/ExtraWordsPopup.h"
#include "platform/Captions.h"
#include "platform/PopupService.h"
#include "word/menus/LevelListWindow.h"
#include "word/game/WordStatistics.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;
using namespace WordArt;

namespace {
const Color kDailyTeal{0.07f, 0.55f, 0.58f, 1};  // the entry's face in the home screen's scene file
}  // namespace

void BuildDailyEntry(SceneObject& home, SceneObject& game, Handle<Text> topBarLevelText) {
    // The entry is drawn by the home screen's scene file; here it gets its controller.
    SceneObject* entry = SceneLookup::Node(home, "DailyButton");
    Button* button = entry ? entry->GetComponent<Button>() : nullptr;
    if (!entry || !button) return;
    // On an object of its own, awake whichever screen shows.
    SceneObject& object = SceneObject::Create("DailyController");
    object.SetActive(false);
    DailyController& daily = object.AddComponent<DailyController>();
    daily.dateText = SceneLookup::Get<Text>(*entry, "Date");
    daily.streakText = SceneLookup::Get<Text>(*entry, "Streak/Days");
    daily.solvedMarker = SceneLookup::Node(*entry, "Solved");
    daily.topBarLevelText = topBarLevelText;
    // The solved day's panel, last on the game screen so that it takes the touches over the wheel.
    SceneObject& panel = Builder().BuildFile("scenes/word-daily-solved.json", "DailySolved", &game);
    panel.SetActive(false);
    daily.solvedPanel = &panel;
    daily.solvedCountdownText = SceneLookup::Get<Text>(panel, "Countdown");
    daily.shareButtonText = SceneLookup::Get<Text>(panel, "ShareButton/Caption");
    if (Button* share = SceneLookup::Get<Button>(panel, "ShareButton"))
        share->onClick.AddListener([handle = Handle<DailyController>(&daily)] {
            if (DailyController* d = handle.Get()) d->ShareResult();
        });
    daily.color = kDailyTeal;
    daily.background = ImageResources::Load("word/backgrounds/main.png");
    object.SetActive(true);
    button->onClick.AddListener([handle = Handle<DailyController>(&daily)] {
        if (DailyController* d = handle.Get()) d->Play();
    });
}

namespace {
// The badge's tap: the level's extra words and the jar, which a full jar's coins are taken from.
void ShowExtraWords(const Handle<ExtraWordJar>& jar) {
    Platform::PopupService* popups = Platform::PopupService::Instance();
    const GameController* game = GameController::Instance();
    if (!popups || !jar) return;
    Platform::PopupValues values(4);
    values[ExtraWordsPopup::kWords] = game ? game->ExtraWordsInCurrentLevel() : std::vector<std::string>{};
    values[ExtraWordsPopup::kJarCount] = jar->Count();
    values[ExtraWordsPopup::kJarCapacity] = jar->capacity;
    values[ExtraWordsPopup::kJarCoins] = jar->coinsPerJar;
    popups->Show(kExtraWordsPopup, std::move(values), [jar](bool cancelled, const Platform::PopupValues& out) {
        const auto* choice = out.empty() ? nullptr : std::any_cast<std::string>(&out.front());
        if (!cancelled && choice && *choice == ExtraWordsPopup::kOpenJar)
            if (ExtraWordJar* j = jar.Get()) j->Open();
    });
}
}  // namespace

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
    Label("Text", tag, "+25", 36, {84, 44}, {18, 0}, Color::White(), TextAnchor::MiddleCenter, true);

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
    button.onClick.AddListener([handle = Handle<ExtraWordJar>(&jar)] { ShowExtraWords(handle); });
}

void BuildFirstTimeTips(SceneObject& gameScreen) {
    SceneObject& card = Builder().BuildFile("scenes/word-tip.json", "Tip", &gameScreen);
    card.SetActive(false);
    if (SceneObject* corner = SceneLookup::Node(card, "Card/Pointer")) corner->Transform().SetLocalRotationZ(45);
    // On an object of its own: the card moves from target to target.
    SceneObject& object = SceneObject::Create("FirstTimeTips");
    object.SetActive(false);
    FirstTimeTips& tips = object.AddComponent<FirstTimeTips>();
    tips.bubble = &card;
    tips.bubbleText = SceneLookup::Get<Text>(card, "Card/Text");
    tips.pointer = SceneLookup::Node(card, "Card/Pointer");
    tips.guide = SceneLookup::Get<GuidingHand>(gameScreen, "GuideLayer");
    tips.jar = gameScreen.GetWorld().FindObjectOfType<ExtraWordJar>();
    const struct {
        FirstTimeTips::Tip tip;
        const char* target;
        const char* anchor;
        const char* seenKey;
        const char* caption;
        float side;
    } places[] = {
        {FirstTimeTips::kHint, "HintButton", "HintButton", "word_tip_hint_seen", "word.tips.hint", 1},
        {FirstTimeTips::kMultiHint, "MultiHintButton", "HintButton", "word_tip_multi_hint_seen", "word.tips.multiHint", 1},
        {FirstTimeTips::kTargetHint, "TargetHintButton", "HintButton", "word_tip_target_hint_seen", "word.tips.targetHint",
         1},
        {FirstTimeTips::kJar, "ExtraWords", "ExtraWords", "word_tip_jar_seen", "word.tips.jar", -1},
    };
    for (const auto& p : places)
        tips.places[p.tip] = {SceneLookup::Node(gameScreen, p.target), SceneLookup::Node(gameScreen, p.anchor), p.seenKey,
                              Platform::Caption(p.caption), p.side};
    object.SetActive(true);
    if (Button* button = SceneLookup::Get<Button>(card, "Card"))
        button->onClick.AddListener([handle = Handle<FirstTimeTips>(&tips)] {
            if (FirstTimeTips* t = handle.Get()) t->Dismiss();
        });
}

void BuildWordStatistics(Engine::World& world) {
    SceneObject& object = SceneObject::Create("WordStatistics");
    object.SetActive(false);
    WordStatistics& statistics = object.AddComponent<WordStatistics>();
    statistics.daily = world.FindObjectOfType<DailyController>();
    object.SetActive(true);
}

void BuildPackPager(SceneObject& packScreen) {
    // The screen's own picture, clear, catches a swipe anywhere on it, behind the entries.
    PackListPager& pager = packScreen.AddComponent<PackListPager>();
    pager.dotsText = SceneLookup::Get<Text>(packScreen, "PageDots");
    pager.list = SceneLookup::Node(packScreen, "PackList");
}

void BuildLevelWindow(SceneObject& levelScreen, SceneObject& levelList) {
    // The screen's own picture, clear, catches a drag anywhere on it, behind the entries.
    LevelListWindow& window = levelScreen.AddComponent<LevelListWindow>();
    window.list = &levelList;
    // The rows either side of the list's are drawn fully transparent and let touches through.
    auto edgeRow = [&levelScreen](const char* name) -> SceneObject* {
        SceneObject* row = levelScreen.Find(name);
        if (!row) return nullptr;
        CanvasGroup& group = row->AddComponent<CanvasGroup>();
        group.alpha = 0;
        group.blocksRaycasts = false;
        return row;
    };
    window.above = edgeRow("LevelRowAbove");
    window.below = edgeRow("LevelRowBelow");
    // The window's rows are the list's grid: as many columns, as many rows as its box holds.
    window.FollowGrid();
}

}  // namespace Lexiweave::App
