// The word game's statistics through the real scene: levels played on the
// wheel, a hint bought, an extra word, the puzzle of the day's runs, each
// counted as it happens and read back after a restart from the save file's
// "stats" member; a save without the member, or with one that cannot be
// read, starts from the levels its records show completed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainGridPlaying.h"
#include "engine/core/Clock.h"
#include "platform/PopupService.h"
#include "platform/Record.h"
#include "platform/ScreenService.h"
#include "platform/Utf8Letters.h"
#include "support/LogCapture.h"
#include "word/game/DailyController.h"
#include "word/game/WordStatistics.h"
#include "word/levelgen/CalendarDate.h"
#include "word/model/Counters.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

struct MainGridStatistics : MainGridPlaying {
    WordFigures Figures() { return world.FindObjectOfType<WordStatistics>()->Figures(); }
    Platform::JsonNode SavedStats() {
        PauseAndSave();
        const std::string text = data.Read("save.json");
        auto root = Platform::JsonReader::Parse(text);
        EXPECT_TRUE(root) << text;
        return root ? (*root)["stats"] : Platform::JsonNode{};
    }
    // Spells on the wheel every word of the level not found yet; answers how many it spelled.
    int SpellTheRest() {
        GameController* game = GameController::Instance();
        const ActiveLevel& level = *game->CurrentActiveLevel();
        const std::vector<WordData> words = level.levelData->Words();
        int spelled = 0;
        for (const WordData& word : words) {
            const auto& found = level.levelSaveData->foundWords;
            if (std::find(found.begin(), found.end(), word.Word()) != found.end()) continue;
            Play(Spell(word.Word()));
            Wait(0.3f);
            ++spelled;
        }
        return spelled;
    }
    // A word of the wheel's letters that is an extra word of the level being played.
    std::string AnExtraWord() {
        GameController* game = GameController::Instance();
        LevelData& level = *game->CurrentActiveLevel()->levelData;
        const std::vector<std::string> letters = Platform::Utf8::Split(level.Letters());
        const size_t n = letters.size();
        for (size_t a = 0; a < n; ++a)
            for (size_t b = 0; b < n; ++b)
                for (size_t c = 0; c < n; ++c) {
                    if (a == b || a == c || b == c) continue;
                    const std::string word = letters[a] + letters[b] + letters[c];
                    if (!level.GetLevelWordData(word) && game->IsExtraWord(word)) return word;
                }
        return {};
    }
};

TEST_F(MainGridStatistics, LevelsWordsExtraWordsAndHintsAreCountedInPlayAndKeptAcrossARestart) {
    OpenWithoutAdverts();
    ASSERT_TRUE(WaitForDictionary());
    PlayNextFromHome();
    ASSERT_TRUE(GameController::Instance()->CurrentActiveLevel());
    Tap("Canvas/Screens/game/HintButton");
    Wait(0.5f);
    EXPECT_EQ(Figures().hintsUsed, 1);
    int spelled = SpellTheRest();
    Wait(2.5f);  // the celebration, then the popup counts up
    ASSERT_TRUE(Platform::PopupService::Instance()->IsAnyPopupShowing());
    Tap("PopupCanvas/Popups/LevelCompletePopup/NextLevelButton");
    Wait(0.6f);
    ASSERT_EQ(GameController::Instance()->CurrentActiveLevel()->levelData->GameLevelNumber, 2);

    int extra = 0;
    for (int level = 0; level < 5 && !extra; ++level) {
        // The first levels with a three-letter extra word on their wheel.
        const std::string word = AnExtraWord();
        if (!word.empty()) {
            Play(Spell(word));
            Wait(0.3f);
            extra = 1;
        }
        spelled += SpellTheRest();
        Wait(2.5f);
        Tap("PopupCanvas/Popups/LevelCompletePopup/NextLevelButton");
        Wait(0.6f);
    }
    ASSERT_EQ(extra, 1) << "no extra word on the wheels of levels 2 to 6";
    const WordFigures played = Figures();
    EXPECT_GE(played.levelsCompleted, 2);
    EXPECT_EQ(played.levelsCompleted, GameController::Instance()->CompletedLevelCount());
    EXPECT_EQ(played.wordsFound, spelled);
    EXPECT_EQ(played.extraWords, 1);
    EXPECT_EQ(played.hintsUsed, 1);

    const Platform::JsonNode saved = SavedStats();
    EXPECT_EQ(saved["levels_completed"].Int(), played.levelsCompleted);
    EXPECT_EQ(saved["words_found"].Int(), spelled);
    Restart();
    const WordFigures read = Figures();
    EXPECT_EQ(read.levelsCompleted, played.levelsCompleted);
    EXPECT_EQ(read.wordsFound, spelled);
    EXPECT_EQ(read.extraWords, 1);
    EXPECT_EQ(read.hintsUsed, 1);

    // Playing a completed level again counts its words, not another level.
    GameController::Instance()->StartLevel(0, 0, 0);
    Platform::ScreenService::Instance()->Show("game");
    Wait(0.6f);
    const int again = SpellTheRest();
    Wait(2.5f);
    EXPECT_EQ(Figures().levelsCompleted, played.levelsCompleted);
    EXPECT_EQ(Figures().wordsFound, spelled + again);
}

// Noon of a day: the same local date in every time zone from UTC-11 to UTC+11.
double Noon(int year, int month, int day) {
    return double(Levels::CalendarDate{year, month, day}.DayNumber()) * 86'400'000.0 + 12 * 3'600'000.0;
}

TEST_F(MainGridStatistics, TheLongestDailyRunOutlivesTheCurrentOne) {
    ManualClock clock{Noon(2027, 3, 10)};
    OpenWithoutAdverts();
    auto solve = [&](int day) {
        clock.Set(Noon(2027, 3, day));
        Frames(1);
        world.FindObjectOfType<DailyController>()->Play();
        Wait(0.6f);
        SpellTheRest();
        Wait(1.0f);
        Tap("PopupCanvas/Popups/RewardAdGrantedPopup/ClaimButton");
        Wait(2.0f);
    };
    solve(10);
    solve(11);
    solve(12);
    solve(14);  // the 13th missed
    WordStatistics& statistics = *world.FindObjectOfType<WordStatistics>();
    EXPECT_EQ(statistics.CurrentDailyRun(), 1);
    EXPECT_EQ(statistics.Figures().longestDailyRun, 3);
    // The daily puzzle is no level of the catalogue.
    EXPECT_EQ(statistics.Figures().levelsCompleted, 0);
    clock.Set(Noon(2027, 3, 16));
    Restart();
    EXPECT_EQ(world.FindObjectOfType<WordStatistics>()->CurrentDailyRun(), 0);
    EXPECT_EQ(world.FindObjectOfType<WordStatistics>()->Figures().longestDailyRun, 3);
}

// A save from before the statistics, or with a member that is not what the
// game writes: the levels its records show completed are counted, the rest
// starts at 0, and a member that cannot be read is named in a warning.
TEST_F(MainGridStatistics, ASaveWithoutReadableStatisticsStartsFromItsCompletedLevels) {
    const struct {
        const char* member;  // appended to the save, "" for none
        bool warns;
    } cases[] = {
        {"", false},
        {R"(,"stats":[4,5])", true},
        {R"(,"stats":{"levels_completed":2,"words_found":-7})", true},
        {R"(,"stats":{"hints_used":"many"})", true},
        {R"(,"stats":"eleven")", true},
    };
    SaveCompletedLevels(4);
    const std::string save = data.Read("save.json");
    int n = 0;
    for (const auto& c : cases) {
        // A world and a folder per case: the registry keeps what a scene saved for the next one.
        const std::string folder = "case" + std::to_string(n++);
        std::string text = save;
        text.insert(text.size() - 1, c.member);
        data.Write(folder + "/save.json", text);
        TestSupport::LogCapture log;
        InWorldOn(folder, [&](Engine::World& local) {
            const WordFigures figures = local.FindObjectOfType<WordStatistics>()->Figures();
            EXPECT_EQ(figures.levelsCompleted, 4) << c.member;
            EXPECT_EQ(figures.wordsFound, 0) << c.member;
            EXPECT_EQ(figures.hintsUsed, 0) << c.member;
            EXPECT_EQ(log.Contains(Engine::LogLevel::Warning, "[WordStatistics]"), c.warns) << c.member;
            // The next save holds the figures it started from.
            local.SendPause(true);
            local.FindObjectOfType<Platform::SaveManager>()->WaitForSavePoints();
            auto root = Platform::JsonReader::Parse(data.Read(folder + "/save.json"));
            ASSERT_TRUE(root);
            EXPECT_EQ((*root)["stats"]["levels_completed"].Int(), 4) << c.member;
        });
    }
}

// Figures the game wrote read back as they were, a missing one as 0 and one past an int's range as the top.
TEST(WordFigures, ReadsWhatTheGameWrites) {
    WordFigures figures{12, 340, 56, 7, 8};
    auto json = Platform::JsonReader::Parse(Platform::WriteJson(figures.Save()));
    ASSERT_TRUE(json);
    const auto back = WordFigures::Read(*json);
    ASSERT_TRUE(back);
    EXPECT_EQ(Platform::WriteJson(back->Save()), Platform::WriteJson(figures.Save()));
    auto partial = Platform::JsonReader::Parse(R"({"words_found":99999999999})");
    const auto read = WordFigures::Read(*partial);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->wordsFound, Counters::kTop);
    EXPECT_EQ(read->levelsCompleted, 0);
}

}  // namespace
}  // namespace Lexiweave::App
