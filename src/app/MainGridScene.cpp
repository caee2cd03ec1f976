#include "app/MainGridScene.h"

#include <memory>
#include <string>

#include "app/AppServices.h"
#include "app/LeaveToHub.h"
#include "app/MainGridExtras.h"
#include "app/MainGridPopups.h"
#include "app/SceneKit.h"
#include "app/WordArt.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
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
#include "word/menus/RewardAdButton.h"
#include "word/menus/UIController.h"
#include "word/game/CatalogueFile.h"
#include "word/game/GameController.h"
#include "app/WordTemplates.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;
using namespace WordArt;

namespace {

// Layout of the reference screen, y up from the centre (the top edge is +960).
constexpr float kTopBarY = 880;      // centre line of the top bar
constexpr float kBoardY = 360;       // centre of the board area
constexpr Vec2 kBoardSize{1000, 800};
constexpr float kSelectedY = -150;   // the word being spelled
constexpr float kWheelY = -580;      // centre of the letter wheel
constexpr float kWheelSize = 560;
constexpr float kSideColumnX = 430;  // hint buttons on the left, badge and shuffle on the right
constexpr float kSideButton = 130;

const Color kWhite = Color::White();
const Color kSoftWhite{1, 1, 1, 0.82f};
const Color kShade{0.05f, 0.06f, 0.13f, 0.42f};
const Color kHintBlue{0.20f, 0.55f, 0.95f, 1};
const Color kHintViolet{0.55f, 0.36f, 0.90f, 1};
const Color kHintTeal{0.10f, 0.66f, 0.62f, 1};

// An element of the top bar: the menus fade it in and out, so it carries its
// own canvas group, invisible at first (the home screen shows none of them).
SceneObject& TopBarElement(const std::string& name, SceneObject& bar, Vec2 size, Vec2 position) {
    SceneObject& o = Box(name, bar, size, position);
    o.AddComponent<CanvasGroup>().alpha = 0;
    return o;
}

// A dark rounded backing that keeps white text readable on any picture.
Image& Backing(const std::string& name, SceneObject& parent, Vec2 size, Vec2 position, float radius) {
    Image& image = Shape(name, parent, size, position, kShade, Image::Shape::RoundedRectangle, radius);
    image.SetRaycastTarget(false);
    return image;
}

struct Scene {
    Scene(World& w, const SceneOptions& o) : world(w), options(o) {}
    World& world;
    SceneOptions options;
    Handle<Platform::ScreenManager> screens;
    Handle<Platform::PopupManager> popups;
    Handle<SceneObject> canvas, coinLayer;
    Handle<Image> background;
    // Screens.
    Handle<SceneObject> home, pack, level, game;
    // Top bar.
    Handle<SceneObject> backButton;
    Handle<Text> packText, categoryText, levelText;
    Handle<Text> coinsText;
    Handle<SceneObject> coinIcon;
    // Home.
    Handle<SceneObject> packList, levelList;
    Handle<SceneObject> playButton;
    Handle<Text> playButtonText, gamePointsText;
    // Game screen.
    Handle<SceneObject> boardArea;
    Handle<WordBoard> grid, list;
    Handle<LevelCelebration> celebration;
    Handle<LetterWheel> wheel;
    Handle<SelectedLetters> selectedLetters;
    Handle<ExtraWords> extraWords;
    Handle<Text> hintPrice, multiHintPrice, targetHintPrice;
    Handle<Button> hintButton, multiHintButton, targetHintButton, shuffleButton, rewardAdButton;
    Handle<Image> hintSelectIcon;
    Handle<SceneObject> hintSelectOverlay;

    void Show(const std::string& id) {
        if (screens) screens->Show(id);
    }
};

// Keeps the scene's parts alive as long as the scene, for the callbacks that use them.
class SceneParts : public Component {
public:
    std::string_view TypeName() const override { return "SceneParts"; }
    std::shared_ptr<Scene> parts;
};

void BuildServices(Scene& s) {
    SceneObject& services = SceneObject::Create("Services");
    services.AddComponent<Platform::SaveManager>();
    // The adverts draw their overlay inside their own object: give them a full-screen one over everything.
    SceneObject& advertCanvas = CanvasRoot("AdvertCanvas", 1000);
    auto& adverts = Fill("Adverts", advertCanvas).AddComponent<Platform::SimulatedAdverts>();
    adverts.availability = s.options.advertsAvailable ? Platform::SimulatedAdverts::Availability::Always
                                                      : Platform::SimulatedAdverts::Availability::Never;
    services.AddComponent<LeaveToHub>();
}

void BuildTopBar(Scene& s, SceneObject& canvas) {
    SceneObject& bar = Box("TopBar", canvas, {1080, 160}, {0, kTopBarY});

    SceneObject& back = TopBarElement("BackButton", bar, {120, 120}, {-460, 0});
    RoundButton("Button", back, "‹", 110, {}, kShade, [&s] { if (s.screens) s.screens->Back(); }, 96);
    s.backButton = &back;

    // The captions fade as whole objects: each label carries its own group.
    auto caption = [&bar](const std::string& name, int size, Vec2 box, Vec2 at, Color color, bool bold) -> Text& {
        Text& text = Label(name, bar, "", size, box, at, color, TextAnchor::MiddleCenter, bold);
        text.Owner().AddComponent<CanvasGroup>().alpha = 0;
        return text;
    };
    s.packText = &caption("PackCaption", 44, {640, 60}, {0, 28}, kWhite, true);
    s.categoryText = &caption("CategoryCaption", 36, {640, 50}, {0, -30}, kSoftWhite, false);
    s.levelText = &caption("LevelCaption", 60, {500, 90}, {0, 0}, kWhite, true);

    // The coin counter is always there: coins are earned on every screen.
    SceneObject& counter = Box("Coins", bar, {270, 96}, {370, 0});
    Backing("Backing", counter, {270, 96}, {}, 48);
    s.coinIcon = &Coin("CoinIcon", counter, 76, {-87, 0});
    s.coinsText = &Label("Text", counter, "0", 50, {170, 90}, {35, 0}, kWhite, TextAnchor::MiddleCenter, true);
}

void BuildHome(Scene& s, SceneObject& screen) {
    Label("Title", screen, "CUVINTE", 150, {1000, 190}, {0, 560}, kWhite, TextAnchor::MiddleCenter, true);
    Label("Tagline", screen, "Leagă literele și umple careul", 46, {1000, 70}, {0, 440}, kSoftWhite);

    SceneObject& points = Box("GamePoints", screen, {520, 200}, {0, 160});
    Backing("Backing", points, {520, 200}, {}, 40);
    Label("Caption", points, "PUNCTE", 40, {500, 60}, {0, 52}, kSoftWhite, TextAnchor::MiddleCenter, true);
    s.gamePointsText = &Label("Value", points, "0", 92, {500, 110}, {0, -30}, kGold, TextAnchor::MiddleCenter, true);

    Button& play = TextButton("PlayButton", screen, "JOACĂ NIVEL 1", {800, 190}, {0, -170}, kAccent, nullptr, 72);
    s.playButton = &play.Owner();
    s.playButtonText = play.Owner().Find("Caption")->GetComponent<Text>();

    TextButton("PacksButton", screen, "NIVELURI", {600, 130}, {0, -410}, kHintBlue, [&s] { s.Show("pack"); }, 54);

    TextButton("HubButton", screen, "JOCURI", {380, 110}, {-230, -760}, kShade,
               [&s] {
                   if (auto* hub = s.world.FindObjectOfType<LeaveToHub>()) hub->Leave();
               },
               44);
    TextButton("SettingsButton", screen, "SETĂRI", {380, 110}, {230, -760}, kShade,
               [&s] { if (s.popups) s.popups->Show(kSettingsPopup); }, 44);
}

void BuildGame(Scene& s, SceneObject& screen) {
    // Both board views share this area; the controller fills the one the level needs and clears the other.
    SceneObject& boardArea = Box("BoardArea", screen, kBoardSize, {0, kBoardY});
    s.boardArea = &boardArea;
    WordBoardGrid& grid = Fill("Grid", boardArea).AddComponent<WordBoardGrid>();
    grid.cellTemplate = WordTemplates::BoardCell;
    grid.maxCellSize = 150;
    grid.cellSpacing = 10;
    s.grid = &grid;
    WordBoardList& list = Fill("List", boardArea).AddComponent<WordBoardList>();
    list.cellTemplate = WordTemplates::BoardCell;
    s.list = &list;

    // A won level bursts from the middle of the board before its popup opens.
    SceneObject& burst = Box("Celebration", screen, {10, 10}, {0, kBoardY});
    LevelCelebration& celebration = burst.AddComponent<LevelCelebration>();
    Image& ring = Shape("Ring", burst, {10, 10}, {}, kWhite, Image::Shape::Ring);
    ring.SetRingThickness(18);
    ring.SetRaycastTarget(false);
    celebration.ring = &ring;
    for (int i = 0; i < 28; ++i) {
        bool round = i % 3 == 0;
        Image& piece = Shape("Confetti", burst, round ? Vec2{26, 26} : Vec2{18, 40}, {}, kWhite,
                             round ? Image::Shape::Circle : Image::Shape::RoundedRectangle, 6);
        piece.SetRaycastTarget(false);
        celebration.confetti.push_back(&piece);
    }
    s.celebration = &celebration;

    // The word being spelled, above the wheel.
    SceneObject& selected = Box("SelectedLetters", screen, {900, 110}, {0, kSelectedY});
    SceneObject& container = Box("Container", selected, {900, 110});
    container.AddComponent<CanvasGroup>().alpha = 0;
    Image& selectedBack = Shape("Background", container, {520, 100}, {}, kAccent, Image::Shape::RoundedRectangle, 50);
    selectedBack.SetRaycastTarget(false);
    Text& selectedText = Label("Text", container, "", 66, {900, 100}, {}, kWhite, TextAnchor::MiddleCenter, true);
    SelectedLetters& letters = selected.AddComponent<SelectedLetters>();
    letters.container = &container;
    letters.backgroundImage = &selectedBack;
    letters.selectedLettersText = &selectedText;
    s.selectedLetters = &letters;

    // The wheel: a translucent disc with the letters on its rim and the line between them.
    // The disc is drawn behind the wheel at a fixed size; the wheel resizes itself to the number of
    // letters and catches touches over the whole disc through its own invisible circle.
    Shape("WheelDisc", screen, {kWheelSize, kWheelSize}, {0, kWheelY}, {1, 1, 1, 0.24f}, Image::Shape::Circle)
        .SetRaycastTarget(false);
    SceneObject& wheelObject = Box("LetterWheel", screen, {kWheelSize, kWheelSize}, {0, kWheelY});
    Image& touchArea = Shape("TouchArea", wheelObject, {kWheelSize, kWheelSize}, {}, {1, 1, 1, 0}, Image::Shape::Circle);
    (void)touchArea;
    SceneObject& lineObject = Box("Line", wheelObject, {0, 0});
    UILine& line = lineObject.AddComponent<UILine>();
    line.thickness = 14;
    line.cubicSpline = false;
    LetterWheel& wheel = wheelObject.AddComponent<LetterWheel>();
    wheel.uiLine = &line;
    wheel.selectThreshold = 70;
    wheel.normalTextColor = kInk;
    wheel.selectedTextColor = kWhite;
    // Letters sit inside the disc: the circle through their centres leaves room for the letter itself.
    wheel.scaleInfos = {{3, 1.25f, 380}, {4, 1.15f, 400}, {5, 1.05f, 420}, {6, 0.95f, 430}, {7, 0.88f, 440}};
    wheel.letterTemplate = WordTemplates::Letter;
    s.wheel = &wheel;

    // A new player's first level: a hand over the wheel shows how a word is spelled.
    SceneObject& guideLayer = Box("GuideLayer", screen, {kWheelSize, kWheelSize}, {0, kWheelY});
    GuidingHand& guide = guideLayer.AddComponent<GuidingHand>();
    guide.letterWheel = &wheel;
    guide.hand = &PointingHand("Hand", guideLayer, 170);

    // While the player picks a cell for the target hint, the wheel dims and a caption says what to do;
    // a tap on the dimmed part gives up the choice. The hint buttons stay above it.
    SceneObject& overlay = Box("HintSelectOverlay", screen, {1080, 900}, {0, -510});
    Image& veil = overlay.AddComponent<Image>();
    veil.SetColor({0.03f, 0.04f, 0.10f, 0.7f});
    overlay.AddComponent<Button>().onClick.AddListener([] {
        if (auto* game = GameController::Instance()) game->EndPlayerSelectingHint();
    });
    Label("Caption", overlay, "ATINGE O CĂSUȚĂ A CAREULUI", 46, {1000, 80}, {0, 330}, kWhite,
          TextAnchor::MiddleCenter, true);
    overlay.SetActive(false);
    s.hintSelectOverlay = &overlay;

    // Hints down the left side, each with its price in coins under it.
    auto hint = [&](const std::string& name, const std::string& symbol, float y, Color color,
                    Handle<Button>& button, Handle<Text>& price) {
        button = &RoundButton(name, screen, symbol, kSideButton, {-kSideColumnX, y}, color, nullptr, 60);
        HintButtonLook& look = button->Owner().AddComponent<HintButtonLook>();
        look.face = button->targetGraphic;
        look.affordableColor = color;
        SceneObject& tag = Box("Price", button->Owner(), {120, 44}, {0, -86});
        Backing("Backing", tag, {112, 44}, {}, 22);
        Coin("Coin", tag, 32, {-34, 0});
        price = &Label("Text", tag, "0", 30, {70, 40}, {16, 0}, kWhite, TextAnchor::MiddleCenter, true);
    };
    hint("HintButton", "A", kWheelY + 200, kHintBlue, s.hintButton, s.hintPrice);
    hint("MultiHintButton", "A+", kWheelY, kHintViolet, s.multiHintButton, s.multiHintPrice);
    hint("TargetHintButton", "", kWheelY - 200, kHintTeal, s.targetHintButton, s.targetHintPrice);
    s.multiHintButton->Owner().GetComponent<HintButtonLook>()->hint = HintButtonLook::Hint::Multi;
    s.targetHintButton->Owner().GetComponent<HintButtonLook>()->hint = HintButtonLook::Hint::Target;
    s.hintButton->onClick.AddListener([] { if (auto* game = GameController::Instance()) game->ShowHint(); });
    s.multiHintButton->onClick.AddListener([] { if (auto* game = GameController::Instance()) game->ShowMultiHint(); });
    s.targetHintButton->onClick.AddListener(
        [] { if (auto* game = GameController::Instance()) game->TogglePlayerSelectingHint(); });
    // The target hint's icon (a cross-hair) is tinted while the player picks a cell.
    Image& icon = Shape("Icon", s.targetHintButton->Owner(), {70, 70}, {}, kWhite, Image::Shape::Ring);
    icon.SetRingThickness(9);
    icon.SetRaycastTarget(false);
    Shape("Dot", icon.Owner(), {18, 18}, {}, kWhite, Image::Shape::Circle).SetRaycastTarget(false);
    s.hintSelectIcon = &icon;

    // The extra-words badge, the rewarded advert and the shuffle down the right side.
    SceneObject& badge = Box("ExtraWords", screen, {kSideButton, kSideButton}, {kSideColumnX, kWheelY + 200});
    Shape("Disc", badge, {kSideButton, kSideButton}, {}, kGold, Image::Shape::Circle).SetRaycastTarget(false);
    Label("Caption", badge, "EXTRA", 24, {120, 30}, {0, 30}, kInk, TextAnchor::MiddleCenter, true);
    ExtraWords& extra = badge.AddComponent<ExtraWords>();
    extra.extraWordsText = &Label("Count", badge, "0", 52, {120, 60}, {0, -16}, kInk, TextAnchor::MiddleCenter, true);
    s.extraWords = &extra;

    Button& advert = RoundButton("RewardAdButton", screen, "", kSideButton, {kSideColumnX, kWheelY}, kGold, nullptr, 60);
    Coin("Coin", advert.Owner(), 56, {0, 8});
    Label("Caption", advert.Owner(), "GRATIS", 24, {130, 30}, {0, -40}, kInk, TextAnchor::MiddleCenter, true);
    s.rewardAdButton = &advert;
    advert.Owner().AddComponent<RewardAdButton>().coinsToReward = 25;

    s.shuffleButton = &RoundButton("ShuffleButton", screen, "⟲", kSideButton, {kSideColumnX, kWheelY - 200}, kShade,
                                   [&s] { if (s.wheel) s.wheel->Scramble(); }, 72);

}

void BuildPackList(Scene& s, SceneObject& screen) {
    // Three packs of four categories fit below the top bar without scrolling.
    SceneObject& list = Box("PackList", screen, {WordTemplates::kPackEntrySize.x, 3 * 540 + 2 * 24}, {0, -70});
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.cellSize = WordTemplates::kPackEntrySize;
    grid.spacing = {0, 24};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    grid.childAlignment = TextAnchor::UpperCenter;
    s.packList = &list;
}

void BuildLevelList(Scene& s, SceneObject& screen) {
    // Five by five: a category's levels in one screen.
    constexpr float kGap = 22;
    const float side = 5 * WordTemplates::kLevelEntrySize.x + 4 * kGap;
    SceneObject& list = Box("LevelList", screen, {side, side}, {0, -40});
    auto& grid = list.AddComponent<GridLayoutGroup>();
    grid.cellSize = WordTemplates::kLevelEntrySize;
    grid.spacing = {kGap, kGap};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 5;
    grid.childAlignment = TextAnchor::UpperCenter;
    s.levelList = &list;
}

void BuildGameController(Scene& s) {
    // The controller sets itself up when it wakes: configure it switched off.
    SceneObject& object = SceneObject::Create("GameController");
    object.SetActive(false);
    GameController& game = object.AddComponent<GameController>();
    game.wordFile = TextAsset("word/dictionary-ro.txt");
    CatalogueFile::Apply(TextAsset("word/catalogue.json"), game);
    game.wordBoardGrid = s.grid;
    game.wordBoardList = s.list;
    game.letterWheel = s.wheel;
    game.selectedLetters = s.selectedLetters;
    game.extraWords = s.extraWords;
    game.celebration = s.celebration;
    object.SetActive(true);
}

void BuildUIController(Scene& s, SceneObject& canvas) {
    SceneObject& object = SceneObject::Create("UIController", &canvas);
    object.SetActive(false);
    UIController& ui = object.AddComponent<UIController>();
    ui.gamePointsText = s.gamePointsText;
    ui.playButton = s.playButton;
    ui.playButtonText = s.playButtonText;
    ui.backgroundImage = s.background;
    ui.mainBackgroundSprite = ImageResources::Load("word/backgrounds/main.png");
    ui.packItemTemplate = WordTemplates::PackEntry;
    ui.categoryItemUI = WordTemplates::CategoryEntry;
    ui.packListContainer = s.packList;
    ui.levelItemTemplate = WordTemplates::LevelEntry;
    ui.levelListContainer = s.levelList;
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

void BuildPopups(Scene& s) {
    SceneObject& canvas = CanvasRoot("PopupCanvas", 10);
    SceneObject& layer = Fill("Popups", canvas);
    s.popups = &layer.AddComponent<Platform::PopupManager>();
    BuildWordPopups(layer, *s.popups);
}

void BuildCoinLayer(Scene& s) {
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
    SceneObject& coinTemplate = Coin("FlyingCoin", layer, 76);
    coinTemplate.SetActive(false);
    coins.coinTemplate = &coinTemplate;
    controllerObject.SetActive(true);
}

}  // namespace

void BuildMainGrid(World& world, const SceneOptions& options) {
    EnsureAppServices(world);
    auto s = std::make_shared<Scene>(world, options);
    BuildServices(*s);

    SceneObject& canvas = CanvasRoot("Canvas");
    s->canvas = &canvas;
    Image& background = Fill("Background", canvas).AddComponent<Image>();
    background.SetSprite(ImageResources::Load("word/backgrounds/main.png"));
    background.SetRaycastTarget(false);
    s->background = &background;

    // The screens sit under the top bar; the screen service shows one at a time.
    SceneObject& screensObject = Fill("Screens", canvas);
    screensObject.SetActive(false);
    auto& screens = screensObject.AddComponent<Platform::ScreenManager>();
    s->screens = &screens;
    s->home = &Fill("home", screensObject);
    s->pack = &Fill("pack", screensObject);
    s->level = &Fill("level", screensObject);
    s->game = &Fill("game", screensObject);

    BuildTopBar(*s, canvas);
    BuildPopups(*s);
    BuildHome(*s, *s->home);
    BuildPackList(*s, *s->pack);
    BuildLevelList(*s, *s->level);
    BuildGame(*s, *s->game);
    BuildCoinLayer(*s);
    BuildGameController(*s);
    // The sound service outlives scenes; its switches belong in this scene's save file too,
    // after the word game's own member, which leads the file.
    if (auto* sound = world.FindObjectOfType<Platform::SoundManager>()) sound->BindToSaveRegistry();
    BuildUIController(*s, canvas);
    BuildDailyEntry(*s->home, s->levelText);
    BuildExtraWordJar(s->extraWords->Owner());
    BuildPackPager(*s->pack, s->packList);

    screens.AddScreen(screens.homeScreenId, *s->home);
    screens.AddScreen("pack", *s->pack);
    screens.AddScreen("level", *s->level);
    screens.AddScreen("game", *s->game);
    screensObject.SetActive(true);
    // Home is showing before the menus listen, so the top bar does not fade out what was never shown.
    screens.Home();

    // The scene's parts outlive this function through the callbacks that use them.
    s->playButton->GetComponent<Button>()->onClick.AddListener([] {
        if (auto* ui = UIController::Instance()) ui->OnMainScreenPlayClicked();
    });
    canvas.AddComponent<SceneParts>().parts = s;
}

}  // namespace Lexiweave::App
