#include "app/MainGridScene.h"

#include <functional>
#include <memory>
#include <string>

#include "app/AppServices.h"
#include "app/LeaveToHub.h"
#include "app/MainGridExtras.h"
#include "app/MainGridLayout.h"
#include "app/MainGridParts.h"
#include "app/MainGridPopups.h"
#include "app/PackListPager.h"
#include "app/SceneKit.h"
#include "app/WordArt.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/SceneLookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture.h"
#include "platform/PopupManager.h"
#include "platform/SaveManager.h"
#include "platform/ScreenManager.h"
#include "platform/SimulatedAdverts.h"
#include "platform/SoundManager.h"
#include "word/field/CoinController.h"
#include "word/field/ExtraWords.h"
#include "word/field/GuidingHand.h"
#include "word/field/LevelCelebration.h"
#include "word/field/LetterUI.h"
#include "word/field/LetterWheel.h"
#include "word/field/SelectedLetters.h"
#include "word/field/UILine.h"
#include "word/field/WordBoardGrid.h"
#include "word/field/WordBoardList.h"
#include "word/menus/HintButtonLook.h"
#include "word/menus/LevelListWindow.h"
#include "word/menus/RewardAdButton.h"
#include "word/menus/UIController.h"
#include "word/game/CatalogueFile.h"
#include "word/game/GameController.h"
#include "app/WordTemplates.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;
using namespace WordArt;
using namespace MainGridLayout;

// The plate is decoration only. It ignores pointer hits, so it cannot take a press or a drag meant
// for something behind it.
Image& Backing(const std::string& name, SceneObject& parent, Vec2 size, Vec2 position, float radius) {
    Image& image = Shape(name, parent, size, position, kShade, Image::Shape::RoundedRectangle, radius);
    image.SetRaycastTarget(false);
    return image;
}

// Does nothing while no screen service is set, so a callback made before the service exists can
// still use it.
void MainGridParts::Show(const std::string& id) {
    if (screens) screens->Show(id);
}

namespace {

constexpr const char* kCatalogue = "word/catalogue.json";

// An element of the top bar: the menus fade it in and out, so it carries its
// own canvas group, invisible at first (the home screen shows none of them).
SceneObject& TopBarElement(const std::string& name, SceneObject& bar, Vec2 size, Vec2 position) {
    SceneObject& o = Box(name, bar, size, position);
    o.AddComponent<CanvasGroup>().alpha = 0;
    return o;
}

// Keeps the scene's parts alive as long as the scene, for the callbacks that use them.
class SceneParts : public Component {
public:
    std::string_view TypeName() const override { return "SceneParts"; }
    // The button callbacks capture the parts by plain reference, and BuildMainGrid's own pointer
    // ends with that function. This copy ties the object's life to the canvas; without it those
    // references could dangle.
    std::shared_ptr<MainGridParts> parts;
};

void BuildServices(MainGridParts& s) {
    SceneObject& services = SceneObject::Create("Services");
    services.AddComponent<Platform::SaveManager>();
    // The adverts draw their overlay inside their own object: give them a full-screen one over everything.
    SceneObject& advertCanvas = CanvasRoot("AdvertCanvas", 1000);
    auto& adverts = Fill("Adverts", advertCanvas).AddComponent<Platform::SimulatedAdverts>();
    adverts.availability = s.options.advertsAvailable ? Platform::SimulatedAdverts::Availability::Always
                                                      : Platform::SimulatedAdverts::Availability::Never;
    adverts.language = "ro";  // the word game is Romanian on any device
    services.AddComponent<LeaveToHub>();
}

// Keeps `o`, placed at `at` from the centre of the reference bar, as far from
// the bar's end (left when `end` is 0, right when 1) as it is there.
void KeepToBarEnd(SceneObject& o, float end, Vec2 at) {
    o.Transform().SetAnchors({end, 0.5f}, {end, 0.5f});
    o.Transform().SetAnchoredPosition({at.x + (0.5f - end) * TopBar::kSize.x, at.y});
}

void BuildTopBar(MainGridParts& s, SceneObject& canvas) {
    using namespace TopBar;
    // The bar reaches across the top of the screen's safe area, however wide,
    // the back button at its left end and the coins at its right.
    SceneObject& bar = Box("TopBar", canvas, kSize);
    bar.Transform().SetAnchors({0, 1}, {1, 1});
    bar.Transform().SetSizeDelta({0, kSize.y});
    bar.Transform().SetAnchoredPosition({0, kY - Game::kReferenceHeight / 2});
    bar.AddComponent<SafeArea>();

    SceneObject& back = TopBarElement("BackButton", bar, kBackSize, kBackAt);
    KeepToBarEnd(back, 0, kBackAt);
    RoundButton("Button", back, kBackSymbol, kBackButton, {}, kShade, [&s] { if (s.screens) s.screens->Back(); },
                kBackFont);
    s.backButton = &back;

    // The captions fade as whole objects: each label carries its own group.
    auto caption = [&bar](const std::string& name, const Caption& c, Color color, bool bold) -> Text& {
        Text& text = Label(name, bar, "", c.font, c.size, c.at, color, TextAnchor::MiddleCenter, bold);
        text.Owner().AddComponent<CanvasGroup>().alpha = 0;
        return text;
    };
    s.packText = &caption("PackCaption", kPack, kWhite, true);
    s.categoryText = &caption("CategoryCaption", kCategory, kSoftWhite, false);
    s.levelText = &caption("LevelCaption", kLevel, kWhite, true);

    // The coin counter is always there: coins are earned on every screen.
    SceneObject& counter = Box("Coins", bar, kCoinsSize, kCoinsAt);
    KeepToBarEnd(counter, 1, kCoinsAt);
    Backing("Backing", counter, kCoinsSize, {}, kCoinsRadius);
    s.coinIcon = &Coin("CoinIcon", counter, kCoinIcon, kCoinIconAt);
    s.coinsText = &Label("Text", counter, "0", kCoinsText.font, kCoinsText.size, kCoinsText.at, kWhite,
                         TextAnchor::MiddleCenter, true);
}

// The home screen comes from its scene file; here its buttons get what they do.
void BuildHome(MainGridParts& s, SceneObject& screen) {
    if (auto* points = SceneLookup::Get<Text>(screen, "GamePoints/Value")) s.gamePointsText = points;
    if (auto* play = SceneLookup::Get<Button>(screen, "PlayButton")) {
        s.playButton = &play->Owner();
        // The first arrow key selects the play button; Enter or Space then presses the one selected.
        if (EventSystem* selection = EventSystem::Current()) selection->firstSelectedGameObject = &play->Owner();
        // The menus rewrite its caption with the next level's number.
        s.playButtonText = SceneLookup::Get<Text>(play->Owner(), "Caption");
    }
    if (auto* packs = SceneLookup::Get<Button>(screen, "PacksButton"))
        packs->onClick.AddListener([&s] { s.Show("pack"); });
    if (auto* hub = SceneLookup::Get<Button>(screen, "HubButton"))
        hub->onClick.AddListener([&s] {
            if (auto* leave = s.world.FindObjectOfType<LeaveToHub>()) leave->Leave();
        });
    if (auto* settings = SceneLookup::Get<Button>(screen, "SettingsButton"))
        settings->onClick.AddListener([&s] { if (s.popups) s.popups->Show(kSettingsPopup); });
}

// The lists come from their scene files; the menus fill them with entries.
void BuildPackList(MainGridParts& s, SceneObject& screen) { s.packList = screen.Find("PackList"); }

void BuildLevelList(MainGridParts& s, SceneObject& screen) {
    s.levelList = screen.Find("LevelList");
    if (s.levelList) BuildLevelWindow(screen, *s.levelList);
}

// The controller sets itself up when it wakes: it is made switched off, so
// the views built before it can be handed it, and configured at the end.
void PrepareGameController(MainGridParts& s) {
    SceneObject& object = SceneObject::Create("GameController");
    object.SetActive(false);
    s.gameControllerObject = &object;
    s.wordGame = WordGameRef(object.AddComponent<GameController>());
}

void BuildGameController(MainGridParts& s) {
    SceneObject& object = *s.gameControllerObject;
    // Where it would stand had it been made here, after the screens and the coin layer.
    object.SetAsLastSibling();
    GameController& game = *object.GetComponent<GameController>();
    game.wordFile = TextAsset("word/dictionary-ro.txt");
    CatalogueFile::Apply(TextAsset(kCatalogue), game);
    game.wordBoardGrid = s.grid;
    game.wordBoardList = s.list;
    game.letterWheel = s.wheel;
    game.selectedLetters = s.selectedLetters;
    game.extraWords = s.extraWords;
    game.celebration = s.celebration;
    object.SetActive(true);
}

void BuildUIController(MainGridParts& s, SceneObject& canvas) {
    SceneObject& object = SceneObject::Create("UIController", &canvas);
    object.SetActive(false);
    UIController& ui = object.AddComponent<UIController>();
    ui.wordGame = s.wordGame;
    ui.gamePointsText = s.gamePointsText;
    ui.playButton = s.playButton;
    ui.playButtonText = s.playButtonText;
    ui.backgroundImage = s.background;
    ui.mainBackgroundSprite = ImageResources::Load("word/backgrounds/main.png");
    ui.packItemTemplate = WordTemplates::PackEntry;
    ui.packsPerPage = s.packList ? PackListPager::PageSize(*s.packList) : 1;
    ui.categoryItemUI = WordTemplates::CategoryEntry;
    ui.packListContainer = s.packList;
    ui.levelItemTemplate = WordTemplates::LevelEntry;
    ui.levelListContainer = s.levelList;
    ui.levelListWindow = s.level->GetComponent<LevelListWindow>();
    ui.coinsPerHintText = s.hintPrice;
    ui.coinsPerMultiHintText = s.multiHintPrice;
    ui.coinsPerTargetHintText = s.targetHintPrice;
    ui.hintSelectIconNormalColor = kWhite;
    ui.hintSelectIconActiveColor = kGold;
    ui.hintSelectIcon = s.hintSelectIcon;
    ui.hintSelectOverlay = s.hintSelectOverlay;
    ui.topBarBackButton = s.backButton;
    ui.topBarPackText = s.packText;
    ui.topBarCategoryText = s.categoryText;
    ui.topBarLevelText = s.levelText;
    object.SetActive(true);
}

void BuildPopups(MainGridParts& s) {
    SceneObject& canvas = CanvasRoot("PopupCanvas", 10);
    SceneObject& layer = Fill("Popups", canvas);
    s.popups = &layer.AddComponent<Platform::PopupManager>();
    BuildWordPopups(layer, *s.popups, s.wordGame, [&world = s.world] { ReloadRestoredProgress(world); });
}

// Needs the top bar's coin text and icon, which serve as the counter and the target of the
// flights. The icon sits on another canvas, while the coins themselves stay inside this layer.
void BuildCoinLayer(MainGridParts& s) {
    // Coins fly over everything, popups included.
    SceneObject& canvas = CanvasRoot("CoinCanvas", 20);
    SceneObject& layer = Fill("CoinFlights", canvas);
    s.coinLayer = &layer;
    SceneObject& controllerObject = SceneObject::Create("CoinController", &layer);
    controllerObject.SetActive(false);
    CoinController& coins = controllerObject.AddComponent<CoinController>();
    coins.coinsText = s.coinsText;
    coins.animateTo = s.coinIcon;
    coins.animationContainer = &layer;
    SceneObject& coinTemplate = Coin("FlyingCoin", layer, kFlyingCoin);
    // The template is a real object on the layer, so it is switched off to keep it from showing as
    // a coin lying on the screen.
    coinTemplate.SetActive(false);
    coins.coinTemplate = &coinTemplate;
    controllerObject.SetActive(true);
}

}  // namespace

void ReadMainGridAhead() {
    CatalogueFile::ReadAhead(TextAsset(kCatalogue));
    GameController::ReadSaveAhead(Platform::SaveManager::FileNameForScene(kMainGridScene));
}

void BuildMainGrid(World& world, const SceneOptions& options) {
    EnsureAppServices(world);
    auto s = std::make_shared<MainGridParts>(world, options);
    BuildServices(*s);
    PrepareGameController(*s);

    SceneObject& canvas = CanvasRoot("Canvas");
    s->canvas = &canvas;
    Image& background = Fill("Background", canvas).AddComponent<Image>();
    background.SetSprite(ImageResources::Load("word/backgrounds/main.png"));
    background.SetRaycastTarget(false);
    s->background = &background;

    // The screens sit under the top bar; the screen service shows one at a time.
    SceneObject& screensObject = Fill("Screens", canvas);
    screensObject.AddComponent<SafeArea>();
    screensObject.SetActive(false);
    auto& screens = screensObject.AddComponent<Platform::ScreenManager>();
    s->screens = &screens;
    s->home = &Builder().BuildFile("scenes/word-home.json", "home", &screensObject);
    s->pack = &Builder().BuildFile("scenes/word-pack-list.json", "pack", &screensObject);
    s->level = &Builder().BuildFile("scenes/word-level-list.json", "level", &screensObject);
    s->game = &BuildGameScreen(*s, screensObject);

    BuildTopBar(*s, canvas);
    BuildPopups(*s);
    BuildHome(*s, *s->home);
    BuildPackList(*s, *s->pack);
    BuildLevelList(*s, *s->level);
    BuildCoinLayer(*s);
    BuildGameController(*s);
    // The sound service outlives scenes; its switches belong in this scene's save file too,
    // after the word game's own member, which leads the file.
    if (auto* sound = world.FindObjectOfType<Platform::SoundManager>()) sound->BindToSaveRegistry();
    BuildUIController(*s, canvas);
    BuildDailyEntry(*s->home, *s->game, s->levelText);
    BuildExtraWordJar(s->extraWords->Owner());
    BuildFirstTimeTips(*s->game);
    BuildWordStatistics(world);
    BuildPackPager(*s->pack);

    screens.AddScreen(screens.homeScreenId, *s->home);
    screens.AddScreen("pack", *s->pack);
    screens.AddScreen("level", *s->level);
    screens.AddScreen("game", *s->game);
    screensObject.SetActive(true);
    // Home is showing before the menus listen, so the top bar does not fade out what was never shown.
    screens.Home();

    // The scene's parts outlive this function through the callbacks that use them.
    if (Button* play = s->playButton ? s->playButton->GetComponent<Button>() : nullptr)
        play->onClick.AddListener([] {
            if (auto* ui = UIController::Instance()) ui->OnMainScreenPlayClicked();
        });
    canvas.AddComponent<SceneParts>().parts = s;
}

}  // namespace Lexiweave::App
