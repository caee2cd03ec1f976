// A phone turned on its side and back in the middle of a level: the screen is
// laid out again, but the level is the one the player was playing, down to the
// letters under the finger.

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "MainGridPlaying.h"
#include "word/field/ExtraWords.h"
#include "word/field/SelectedLetters.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

// What the player has made of the level so far, as the screen and the record show it.
struct LevelState {
    std::vector<std::string> foundWords;
    int coins = 0;
    std::string board;     // each cell's state and letter, row by row
    std::string wheel;     // the wheel's letters in their order
    std::string selected;  // the letters under the finger, on the wheel and spelled above it
    bool operator==(const LevelState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LevelState& s) {
    out << "found";
    for (const std::string& w : s.foundWords) out << " " << w;
    return out << "; coins " << s.coins << "; wheel " << s.wheel << "; selected " << s.selected << "; board "
               << s.board;
}

struct MainGridRotation : MainGridPlaying {
    LevelState State() {
        LevelState s;
        GameController* game = GameController::Instance();
        if (!game || !game->CurrentActiveLevel()) return s;
        s.foundWords = game->CurrentActiveLevel()->levelSaveData->foundWords;
        s.coins = game->Coins();
        auto* grid = world.FindObjectOfType<WordBoardGrid>();
        for (int r = 0; grid && r < 12; ++r)
            for (int c = 0; c < 12; ++c)
                if (WordBoardCell* cell = grid->CellAt(r, c))
                    s.board += std::to_string(r) + "," + std::to_string(c) + "=" +
                               std::to_string(int(cell->CurrentState)) + cell->letterText->GetText() + " ";
        auto* wheel = world.FindObjectOfType<LetterWheel>();
        for (const auto& letter : wheel->LetterUIs()) s.wheel += letter->letterText->GetText();
        for (const auto& letter : wheel->SelectedLetterUIs()) s.selected += letter->letterText->GetText();
        if (auto* spelled = world.FindObjectOfType<SelectedLetters>())
            s.selected += " / " + spelled->selectedLettersText->GetText();
        return s;
    }
    // The first shipped level with at least three words to find.
    size_t LevelWithThreeWords() {
        const std::vector<std::string> files = CatalogueLevelFiles();
        for (size_t i = 0; i < files.size(); ++i)
            if (ReadLevel(files[i]).Words().size() >= 3) return i;
        return files.size();
    }
};

TEST_F(MainGridRotation, TurningThePhoneMidLevelKeepsWhatThePlayerHasDone) {
    const size_t level = LevelWithThreeWords();
    ASSERT_LT(level, CatalogueLevelFiles().size());
    SaveCompletedLevels(level);
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    PlayNextFromHome();
    ASSERT_TRUE(WaitForDictionary());
    const std::vector<WordData> words = GameController::Instance()->CurrentActiveLevel()->levelData->Words();

    // A word found, a hint bought, and the finger down on the first two letters of another word.
    Play(Spell(words[0].Word()));
    Wait(0.5f);
    Tap("Canvas/Screens/game/HintButton");
    Wait(0.5f);
    std::string drag = Spell(words[1].Word());
    std::istringstream lines(drag);
    std::string first, second, rest;
    std::getline(lines, first);
    std::getline(lines, second);
    for (std::string line; std::getline(lines, line);) rest += line + "\n";
    Play(first + "\n" + second + "\n");
    Frames(2);
    const LevelState before = State();
    ASSERT_EQ(before.foundWords.size(), 1u) << before;
    ASSERT_NE(before.board.find("=1"), std::string::npos) << "the hint shows a letter: " << before;
    ASSERT_GE(before.selected.size(), 2u) << before;

    struct Turn {
        const char* what;
        Vec2 screen;
    };
    for (const Turn& turn : {Turn{"turned on its side", {1920, 1080}}, Turn{"turned back upright", {1080, 1920}}}) {
        world.SetScreenSize(turn.screen);
        Frames(2);
        EXPECT_EQ(State(), before) << turn.what;
    }

    // Upright again, the finger goes on and the word it spells is found.
    Play(rest);
    Wait(0.5f);
    const LevelState after = State();
    EXPECT_EQ(after.foundWords.size(), 2u) << after;
    EXPECT_TRUE(WordShown(words[1])) << after;
}

// Held sideways the wheel sits at the screen's right edge; a word spelled
// across its letters there is the word found, on a 16:9 and a 20:9 phone.
TEST_F(MainGridRotation, HeldSidewaysAWordSpelledOnTheWheelIsFound) {
    for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        world.SetScreenSize(screen);
        SceneOptions options;
        options.advertsAvailable = false;
        Open(options);
        PlayNextFromHome();
        ASSERT_TRUE(WaitForDictionary());
        const std::vector<WordData> words = GameController::Instance()->CurrentActiveLevel()->levelData->Words();
        Play(Spell(words[0].Word()));
        Wait(0.5f);
        EXPECT_EQ(State().foundWords, std::vector<std::string>{words[0].Word()}) << State();
        EXPECT_TRUE(WordShown(words[0])) << State();
    }
}

// A level opened with the phone on its side has its board sized for the side
// view, as big as the same level turned sideways once open.
TEST_F(MainGridRotation, ALevelOpenedSidewaysHasItsBoardSizedForTheSideView) {
    SceneOptions options;
    options.advertsAvailable = false;
    world.SetScreenSize({1920, 1080});
    Open(options);
    PlayNextFromHome();
    auto* grid = world.FindObjectOfType<WordBoardGrid>();
    ASSERT_NE(grid, nullptr);
    const float opened = grid->GridCellSize();

    world.SetScreenSize({1080, 1920});
    Frames(2);
    world.SetScreenSize({1920, 1080});
    Frames(2);
    EXPECT_FLOAT_EQ(opened, grid->GridCellSize());
}

// What the screen shows or hides as the level goes on stays so when the phone
// turns: the veil of a cell being picked for the target hint, and the advert's
// offer, shown while an advert is there to watch and hidden while none is.
struct MainGridTurnShows : MainGridRotation, ::testing::WithParamInterface<bool> {};

TEST_P(MainGridTurnShows, TurningKeepsWhatTheLevelShowsAndHides) {
    const bool adverts = GetParam();
    SceneOptions options;
    options.advertsAvailable = adverts;
    Open(options);
    PlayNextFromHome();
    Wait(2);  // a rewarded advert loads, and its offer shows
    SceneObject* game = world.Find("Canvas/Screens/game");
    ASSERT_NE(game, nullptr);
    SceneObject* offer = game->Find("RewardAdButton");  // found hidden too
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->ActiveSelf(), adverts);
    Tap("Canvas/Screens/game/TargetHintButton");
    SceneObject* veil = game->Find("HintSelectOverlay");
    ASSERT_TRUE(veil && veil->ActiveSelf()) << "the player picks a cell";

    for (Vec2 screen : {Vec2{1920, 1080}, Vec2{1080, 1920}}) {
        world.SetScreenSize(screen);
        Frames(2);
        EXPECT_TRUE(veil->ActiveSelf()) << screen.x << "x" << screen.y << ": the pick goes on";
        EXPECT_EQ(offer->ActiveSelf(), adverts) << screen.x << "x" << screen.y << ": the offer as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(Adverts, MainGridTurnShows, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WithAnAdvert" : "WithoutAdverts");
                         });

// An object's rectangle on the screen, in pixels with y up.
Rect OnScreen(const SceneObject& o) {
    const Rect r = o.Transform().GetRect();
    const Matrix2D m = o.Transform().LocalToWorld();
    const Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.XMax(), r.YMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Held sideways on a phone with a notch at one end and a gesture bar along
// the bottom, the board sits beside the wheel, and everything the player
// touches or reads keeps clear of both.
TEST_F(MainGridRotation, HeldSidewaysTheBoardIsBesideTheWheelClearOfTheSafeAreas) {
    const Vec2 screen{2400, 1080};
    const EdgeInsets insets{132, 0, 40, 63};
    world.SetScreenSize(screen);
    world.SetSafeAreaInsets(insets);
    SceneOptions options;
    options.advertsAvailable = true;
    Open(options);
    PlayNextFromHome();
    Wait(2);  // the rewarded advert loads, and its offer shows
    const Rect safe{insets.left, insets.bottom, screen.x - insets.left - insets.right,
                    screen.y - insets.top - insets.bottom};
    const std::string game = "Canvas/Screens/game/";
    for (const std::string& path : {game + "BoardArea", game + "SelectedLetters", game + "LetterWheel", game + "HintButton",
                                   game + "MultiHintButton", game + "TargetHintButton", game + "TargetHintButton/Price",
                                   game + "ExtraWords", game + "ExtraWords/Tag", game + "RewardAdButton",
                                   game + "ShuffleButton", std::string("Canvas/TopBar/BackButton"),
                                   std::string("Canvas/TopBar/Coins")}) {
        SceneObject* o = world.Find(path);
        ASSERT_NE(o, nullptr) << path;
        const Rect r = OnScreen(*o);
        EXPECT_TRUE(r.x >= safe.x - 0.5f && r.XMax() <= safe.XMax() + 0.5f && r.y >= safe.y - 0.5f &&
                    r.YMax() <= safe.YMax() + 0.5f)
            << path << " at " << r.x << ", " << r.y << " (" << r.width << " x " << r.height << ")";
    }
    const Rect board = OnScreen(*world.Find(game + "BoardArea"));
    const Rect hints = OnScreen(*world.Find(game + "HintButton/Price"));
    const Rect wheel = OnScreen(*world.Find(game + "LetterWheel"));
    EXPECT_LT(board.XMax(), hints.x) << "the board leaves room for the hint buttons";
    EXPECT_LT(hints.XMax(), wheel.x) << "the hint buttons are beside the wheel";
    EXPECT_LT(board.y, wheel.YMax()) << "the board and the wheel share the height";
}

}  // namespace
}  // namespace Lexiweave::App
