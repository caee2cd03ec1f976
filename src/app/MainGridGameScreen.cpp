// The game screen of "Main_Grid": the board above, the word being spelled, the
// letter wheel below, hint buttons down the left side and the extra-words badge,
// the rewarded advert and the shuffle down the right. Where they sit and how they
// look comes from content/scenes/word-game.json; here each part gets what it does.

#include <string>
#include <string_view>

#include "app/MainGridLayout.h"
#include "app/MainGridParts.h"
#include "app/SceneKit.h"
#include "app/WordArt.h"
#include "app/WordTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SceneLookup.h"
#include "engine/ui/Text.h"
#include "word/field/ExtraWords.h"
#include "word/field/GuidingHand.h"
#include "word/field/LetterWheel.h"
#include "word/field/LevelCelebration.h"
#include "word/field/SelectedLetters.h"
#include "word/field/UILine.h"
#include "word/field/WordBoardGrid.h"
#include "word/field/WordBoardList.h"
#include "word/game/GameController.h"
#include "word/menus/HintButtonLook.h"
#include "word/menus/RewardAdButton.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;
using namespace WordArt;
using namespace MainGridLayout;
using namespace MainGridLayout::Game;

namespace {

// A node the screen's code gives behaviour to. A file that lost it is logged
// (by SceneLookup) and gets an empty stand-in, so the level is still played,
// only without that part's looks.
SceneObject& Part(SceneObject& screen, std::string_view path) {
    if (SceneObject* found = SceneLookup::Node(screen, path)) return *found;
    const size_t slash = path.rfind('/');
    SceneObject& parent = slash == std::string_view::npos ? screen : Part(screen, path.substr(0, slash));
    return Box(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), parent, {});
}

// The node's component of type T, or a new one where the file's node lacks it.
template <class T>
T& With(SceneObject& o) {
    if (T* found = o.GetComponent<T>()) return *found;
    return o.AddComponent<T>();
}

// Both board views share this area; the controller fills the one the level needs and clears the other.
void WireBoardArea(MainGridParts& s, SceneObject& screen) {
    s.boardArea = &Part(screen, "BoardArea");
    WordBoardGrid& grid = Part(screen, "BoardArea/Grid").AddComponent<WordBoardGrid>();
    grid.cellTemplate = WordTemplates::BoardCell;
    grid.maxCellSize = kMaxCellSize;
    grid.cellSpacing = kCellSpacing;
    s.grid = &grid;
    WordBoardList& list = Part(screen, "BoardArea/List").AddComponent<WordBoardList>();
    list.cellTemplate = WordTemplates::BoardCell;
    s.list = &list;
}

// A won level bursts from the middle of the board before its popup opens: a ring and confetti.
void WireCelebration(MainGridParts& s, SceneObject& screen) {
    SceneObject& burst = Part(screen, "Celebration");
    LevelCelebration& celebration = burst.AddComponent<LevelCelebration>();
    Image& ring = Shape("Ring", burst, kBurstSize, {}, kWhite, Image::Shape::Ring);
    ring.SetRingThickness(kRingThickness);
    ring.SetRaycastTarget(false);
    celebration.ring = &ring;
    for (int i = 0; i < kConfettiPieces; ++i) {
        bool round = i % kRoundConfettiEvery == 0;
        Image& piece = Shape("Confetti", burst, round ? kRoundConfetti : kStripConfetti, {}, kWhite,
                             round ? Image::Shape::Circle : Image::Shape::RoundedRectangle, kStripRadius);
        piece.SetRaycastTarget(false);
        celebration.confetti.push_back(&piece);
    }
    s.celebration = &celebration;
}

// The word being spelled, above the wheel, and the outcome's symbol beside it: both fade in when needed.
void WireSelectedLetters(MainGridParts& s, SceneObject& screen) {
    SceneObject& container = Part(screen, "SelectedLetters/Container");
    container.AddComponent<CanvasGroup>().alpha = 0;
    SceneObject& mark = Part(screen, "SelectedLetters/Mark");
    CanvasGroup& markGroup = mark.AddComponent<CanvasGroup>();
    markGroup.alpha = 0;
    markGroup.blocksRaycasts = false;
    SelectedLetters& letters = Part(screen, "SelectedLetters").AddComponent<SelectedLetters>();
    letters.outcomeMark = &mark;
    letters.outcomeMarkText = &With<Text>(Part(screen, "SelectedLetters/Mark/Symbol"));
    letters.container = &container;
    letters.backgroundImage = &With<Image>(Part(screen, "SelectedLetters/Container/Background"));
    letters.selectedLettersText = &With<Text>(Part(screen, "SelectedLetters/Container/Text"));
    s.selectedLetters = &letters;
}

// The wheel resizes itself to the number of letters and catches touches over
// the whole disc through its invisible circle; the line joins the letters picked.
// A new player's first level: a hand over the wheel shows how a word is spelled.
void WireWheel(MainGridParts& s, SceneObject& screen) {
    UILine& line = Part(screen, "LetterWheel/Line").AddComponent<UILine>();
    line.thickness = kLineThickness;
    line.cubicSpline = false;
    LetterWheel& wheel = Part(screen, "LetterWheel").AddComponent<LetterWheel>();
    wheel.uiLine = &line;
    wheel.selectThreshold = kSelectThreshold;
    wheel.normalTextColor = kInk;
    wheel.selectedTextColor = kWhite;
    wheel.scaleInfos.assign(kWheelScales.begin(), kWheelScales.end());
    wheel.letterTemplate = WordTemplates::Letter;
    s.wheel = &wheel;

    GuidingHand& guide = Part(screen, "GuideLayer").AddComponent<GuidingHand>();
    guide.letterWheel = &wheel;
    guide.wordGame = s.wordGame;
    guide.hand = &Part(screen, "GuideLayer/Hand");
}

// While the player picks a cell for the target hint, the wheel dims and a caption says what to do;
// a tap on the dimmed part gives up the choice. The hint buttons stay above it.
void WireHintSelectOverlay(MainGridParts& s, SceneObject& screen) {
    SceneObject& overlay = Part(screen, "HintSelectOverlay");
    With<Button>(overlay).onClick.AddListener([] {
        if (auto* game = GameController::Instance()) game->EndPlayerSelectingHint();
    });
    s.hintSelectOverlay = &overlay;
}

// A hint button of the left column: it looks dimmer while the player cannot
// afford it, and its price in coins is written under it.
Button& HintButton(MainGridParts& s, SceneObject& screen, const std::string& name, Handle<Text>& price) {
    SceneObject& o = Part(screen, name);
    Button& button = With<Button>(o);
    HintButtonLook& look = o.AddComponent<HintButtonLook>();
    look.face = button.targetGraphic;
    look.wordGame = s.wordGame;
    if (button.targetGraphic) look.affordableColor = button.targetGraphic->GetColor();
    price = &With<Text>(Part(screen, name + "/Price/Text"));
    return button;
}

// Hints down the left side: one letter, several letters, and a letter in a cell the player picks.
void WireHintColumn(MainGridParts& s, SceneObject& screen) {
    s.hintButton = &HintButton(s, screen, "HintButton", s.hintPrice);
    s.multiHintButton = &HintButton(s, screen, "MultiHintButton", s.multiHintPrice);
    s.targetHintButton = &HintButton(s, screen, "TargetHintButton", s.targetHintPrice);
    s.multiHintButton->Owner().GetComponent<HintButtonLook>()->hint = HintButtonLook::Hint::Multi;
    s.targetHintButton->Owner().GetComponent<HintButtonLook>()->hint = HintButtonLook::Hint::Target;
    s.hintButton->onClick.AddListener([] { if (auto* game = GameController::Instance()) game->ShowHint(); });
    s.multiHintButton->onClick.AddListener([] { if (auto* game = GameController::Instance()) game->ShowMultiHint(); });
    s.targetHintButton->onClick.AddListener(
        [] { if (auto* game = GameController::Instance()) game->TogglePlayerSelectingHint(); });
    // The target hint's icon (a cross-hair) is tinted while the player picks a cell.
    s.hintSelectIcon = &With<Image>(Part(screen, "TargetHintButton/Icon"));
}

// The extra-words badge, the rewarded advert and the shuffle down the right side.
void WireRightColumn(MainGridParts& s, SceneObject& screen) {
    ExtraWords& extra = Part(screen, "ExtraWords").AddComponent<ExtraWords>();
    extra.extraWordsText = &With<Text>(Part(screen, "ExtraWords/Count"));
    s.extraWords = &extra;

    SceneObject& advert = Part(screen, "RewardAdButton");
    s.rewardAdButton = &With<Button>(advert);
    RewardAdButton& reward = advert.AddComponent<RewardAdButton>();
    reward.coinsToReward = kAdvertReward;
    reward.wordGame = s.wordGame;

    s.shuffleButton = &With<Button>(Part(screen, "ShuffleButton"));
    s.shuffleButton->onClick.AddListener([&s] { if (s.wheel) s.wheel->Scramble(); });
}

}  // namespace

SceneObject& BuildGameScreen(MainGridParts& s, SceneObject& screens) {
    SceneObject& screen = ArtBuilder().BuildFile("scenes/word-game.json", "game", &screens);
    WireBoardArea(s, screen);
    WireCelebration(s, screen);
    WireSelectedLetters(s, screen);
    WireWheel(s, screen);
    WireHintSelectOverlay(s, screen);
    WireHintColumn(s, screen);
    WireRightColumn(s, screen);
    return screen;
}

}  // namespace Lexiweave::App
