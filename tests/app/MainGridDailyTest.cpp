// The puzzle of the day and the extra-word jar through the real scene: the
// home screen's entry, the puzzle on the game screen, the reward popup, the
// run of days under a clock the test sets, and the jar round the extra-words
// badge, each kept in its own member of the save file across a restart.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "MainGridFixture.h"
#include "support/LogCapture.h"
#include "engine/core/Clock.h"
#include "engine/io/Clipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/JsonReader.h"
#include "platform/PopupService.h"
#include "platform/ScreenService.h"
#include "platform/Utf8Letters.h"
#include "word/game/DailyController.h"
#include "word/game/ExtraWordJar.h"
#include "word/game/GameController.h"
#include "word/levelgen/CalendarDate.h"
#include "word/menus/ExtraWordsPopup.h"
#include "word/menus/RewardAdGrantedPopup.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"
#include "word/model/WordData.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

constexpr const char* kEntry = "Canvas/Screens/home/DailyButton";
constexpr const char* kRewardPopup = "PopupCanvas/Popups/RewardAdGrantedPopup";
constexpr const char* kClaim = "PopupCanvas/Popups/RewardAdGrantedPopup/ClaimButton";

// Noon of a day: the same local date in every time zone from UTC-11 to UTC+11.
double Noon(int year, int month, int day) {
    return double(Levels::CalendarDate{year, month, day}.DayNumber()) * 86'400'000.0 + 12 * 3'600'000.0;
}

struct MainGridDaily : MainGridFixture {
    ManualClock clock{Noon(2027, 3, 10)};

    void SetDay(int year, int month, int day) {
        clock.Set(Noon(year, month, day));
        Frames(1);
    }
    GameController& Game() {
        GameController* game = GameController::Instance();
        EXPECT_NE(game, nullptr);
        return *game;
    }
    std::string StreakShown() { return Get<Text>(std::string(kEntry) + "/Streak/Days")->GetText(); }
    bool SolvedShown() { return world.FindObjectOfType<DailyController>()->solvedMarker->ActiveSelf(); }
    std::string ScreenId() { return Platform::ScreenService::Instance()->CurrentScreenId(); }

    void WaitForDictionary() {
        for (int i = 0; i < 6000 && !Game().DictionaryLoaded(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(Game().DictionaryLoaded());
    }
    // Up to `count` extra words of the level playing: orders of three distinct wheel letters.
    std::vector<std::string> ExtraWordsOfTheWheel(int count) {
        LevelData& level = *Game().CurrentActiveLevel()->levelData;
        const std::vector<std::string> letters = Platform::Utf8::Split(level.Letters());
        std::vector<std::string> words;
        const size_t n = letters.size();
        for (size_t a = 0; a < n; ++a)
            for (size_t b = 0; b < n; ++b)
                for (size_t c = 0; c < n && int(words.size()) < count; ++c) {
                    if (a == b || a == c || b == c) continue;
                    std::string word = letters[a] + letters[b] + letters[c];
                    if (level.GetLevelWordData(word) || !Game().IsExtraWord(word)) continue;
                    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
                }
        return words;
    }

    // What the last reward popup showed: its amount and its line under it.
    std::string rewardAmount, rewardDetail;

    // Taps the entry and spells every word of the day's puzzle, `extraWords`
    // extra words first; answers the coins the reward popup paid (0 when none
    // showed), back on the home screen.
    int SolveToday(int extraWords = 0) {
        rewardAmount.clear();
        rewardDetail.clear();
        Tap(kEntry);
        Wait(0.6f);
        if (extraWords > 0) {
            const std::vector<std::string> extras = ExtraWordsOfTheWheel(extraWords);
            EXPECT_EQ(int(extras.size()), extraWords);
            for (const std::string& word : extras) Game().OnWordSelected(word);
        }
        EXPECT_EQ(ScreenId(), "game");
        GameController& game = Game();
        EXPECT_TRUE(game.CurrentActiveLevel());
        if (!game.CurrentActiveLevel()) return 0;
        LevelData& level = *game.CurrentActiveLevel()->levelData;
        EXPECT_EQ(level.Id(), "daily-" + Levels::CalendarDate::LocalAt(clock.Now()).ToString());
        EXPECT_EQ(Get<Text>("Canvas/TopBar/LevelCaption")->GetText(), "ZILNIC");
        const int before = game.Coins();
        const std::vector<WordData> words = level.Words();
        for (const WordData& word : words) {
            const auto& found = game.CurrentActiveLevel()->levelSaveData->foundWords;
            if (std::find(found.begin(), found.end(), word.Word()) == found.end()) game.OnWordSelected(word.Word());
        }
        Wait(1.0f);
        auto* popups = Platform::PopupService::Instance();
        int paid = 0;
        if (popups->IsAnyPopupShowing()) {
            EXPECT_EQ(popups->TopPopup()->popupId, "reward_ad_granted");
            auto* reward = dynamic_cast<RewardAdGrantedPopup*>(popups->TopPopup());
            EXPECT_NE(reward, nullptr);
            paid = reward ? reward->coinsRewarded : 0;
            rewardAmount = Get<Text>(std::string(kRewardPopup) + "/Amount")->GetText();
            if (SceneObject* detail = world.Find(std::string(kRewardPopup) + "/Detail"); detail && detail->ActiveSelf())
                rewardDetail = detail->GetComponent<Text>()->GetText();
            // Board coins land as their cells fill; the popup carries the reward alone.
            EXPECT_EQ(reward ? reward->animateToCoins : 0, game.Coins());
            EXPECT_LE(before + paid, game.Coins());
            Wait(0.5f);
            Tap(kClaim);
            Wait(2.0f);  // the coins fly to the counter
            EXPECT_EQ(Get<Text>("Canvas/TopBar/Coins/Text")->GetText(), std::to_string(game.Coins()));
        }
        EXPECT_FALSE(popups->IsAnyPopupShowing());
        EXPECT_EQ(ScreenId(), Platform::ScreenService::Instance()->HomeScreenId());
        return paid;
    }
    Platform::JsonNode SavedMember(const std::string& id) {
        PauseAndSave();
        const std::string text = data.Read("save.json");
        auto root = Platform::JsonReader::Parse(text);
        EXPECT_TRUE(root) << text;
        return root ? (*root)[id] : Platform::JsonNode{};
    }
};

TEST_F(MainGridDaily, ThreeDaysInARowPayOneTwoAndThreeDaysAndTheRunSurvivesARestart) {
    OpenWithoutAdverts();
    EXPECT_EQ(Get<Text>(std::string(kEntry) + "/Date")->GetText(), "10 MARTIE 2027");
    EXPECT_EQ(StreakShown(), "0");
    EXPECT_FALSE(SolvedShown());

    EXPECT_EQ(SolveToday(), 10);
    EXPECT_EQ(StreakShown(), "1");
    EXPECT_TRUE(SolvedShown());

    // The run is in its own member; the word game's member holds no trace of the puzzle.
    Platform::JsonNode daily = SavedMember("daily");
    EXPECT_EQ(daily["streak"].Int(), 1);
    EXPECT_EQ(daily["last_day"].Text(), "2027-03-10");
    for (const Platform::JsonNode& entry : SavedMember("save")["levels"].Array())
        EXPECT_EQ(entry["id"].Text().rfind("daily-", 0), std::string::npos) << entry["id"].Text();

    Restart();
    SetDay(2027, 3, 11);
    EXPECT_EQ(Get<Text>(std::string(kEntry) + "/Date")->GetText(), "11 MARTIE 2027");
    EXPECT_EQ(StreakShown(), "1");
    EXPECT_FALSE(SolvedShown());
    EXPECT_EQ(SolveToday(), 20);
    EXPECT_EQ(StreakShown(), "2");

    SetDay(2027, 3, 12);
    EXPECT_EQ(SolveToday(), 30);
    EXPECT_EQ(StreakShown(), "3");
    EXPECT_EQ(SavedMember("daily")["streak"].Int(), 3);
}

// Local midnight at the start of a day, in the device's time zone.
double LocalMidnight(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_isdst = -1;
    return double(std::mktime(&local)) * 1000.0;
}

constexpr const char* kSolvedPanel = "Canvas/Screens/game/DailySolved";

// Once solved, the entry counts down to the next puzzle, and a tap opens the
// day's board solved, under a panel that keeps the wheel and the hints out of
// reach and counts down too; the app may close in between.
TEST_F(MainGridDaily, ASolvedPuzzleCountsDownAndOpensSolvedAndReadOnlyAcrossARestart) {
    OpenWithoutAdverts();
    EXPECT_EQ(SolveToday(), 10);
    clock.Set(LocalMidnight(2027, 3, 11) - 3'723'000);  // 1 h 2 min 3 s before the next day
    Frames(1);
    const std::string date = std::string(kEntry) + "/Date";
    EXPECT_EQ(Get<Text>(date)->GetText(), "URMĂTORUL ÎN 01:02:03");
    clock.Advance(1000);
    Frames(1);
    EXPECT_EQ(Get<Text>(date)->GetText(), "URMĂTORUL ÎN 01:02:02");

    Restart();
    EXPECT_EQ(Get<Text>(date)->GetText(), "URMĂTORUL ÎN 01:02:02");
    EXPECT_TRUE(SolvedShown());
    const int coins = Game().Coins();
    Tap(kEntry);
    Wait(0.6f);
    ASSERT_EQ(ScreenId(), "game");
    ASSERT_TRUE(Game().CurrentActiveLevel());
    LevelData& level = *Game().CurrentActiveLevel()->levelData;
    EXPECT_EQ(level.Id(), "daily-2027-03-10");
    const auto& found = Game().CurrentActiveLevel()->levelSaveData->foundWords;
    for (const WordData& word : level.Words())
        EXPECT_NE(std::find(found.begin(), found.end(), word.Word()), found.end()) << word.Word();
    SceneObject* panel = world.Find(kSolvedPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    EXPECT_EQ(Get<Text>(std::string(kSolvedPanel) + "/Countdown")->GetText(), "URMĂTORUL ÎN 01:02:02");
    clock.Advance(2000);
    Frames(1);
    EXPECT_EQ(Get<Text>(std::string(kSolvedPanel) + "/Countdown")->GetText(), "URMĂTORUL ÎN 01:02:00");
    // The hint buttons are out of reach, and the board stays where it is.
    Tap("Canvas/Screens/game/HintButton");
    Wait(2.0f);
    EXPECT_EQ(Game().Coins(), coins);
    EXPECT_EQ(ScreenId(), "game");
    EXPECT_FALSE(Platform::PopupService::Instance()->IsAnyPopupShowing());

    // A level of the catalogue plays without the panel.
    Platform::ScreenService::Instance()->Home();
    Wait(0.5f);
    Game().StartLevel(0, 0, 0);
    Platform::ScreenService::Instance()->Show("game");
    Wait(0.5f);
    EXPECT_FALSE(panel->ActiveInHierarchy());

    // The next day's puzzle is there to play.
    Platform::ScreenService::Instance()->Home();
    SetDay(2027, 3, 11);
    EXPECT_EQ(Get<Text>(date)->GetText(), "11 MARTIE 2027");
    EXPECT_FALSE(SolvedShown());
    EXPECT_EQ(SolveToday(), 20);
}

// The solved day's panel shares a result that gives nothing away: the date,
// solved, the hints bought and the run, no letter of the board. Here (no
// video) it goes to the clipboard, across a restart too.
TEST_F(MainGridDaily, TheSolvedPanelSharesTheResultWithoutTheWords) {
    OpenWithoutAdverts();
    EXPECT_EQ(SolveToday(), 10);
    SetDay(2027, 3, 11);
    // One hint and one multi-hint bought, then the rest spelled.
    Tap(kEntry);
    Wait(0.6f);
    Tap("Canvas/Screens/game/HintButton");
    Tap("Canvas/Screens/game/MultiHintButton");
    Wait(0.5f);
    Platform::ScreenService::Instance()->Home();
    Wait(0.5f);
    EXPECT_EQ(SolveToday(), 20);
    Restart();

    Tap(kEntry);
    Wait(0.6f);
    Tap(std::string(kSolvedPanel) + "/ShareButton");
    Engine::Clipboard::AskForText("");
    const std::optional<std::string> shared = Engine::Clipboard::TakeText();
    ASSERT_TRUE(shared);
    EXPECT_EQ(*shared, "CUVINTE · PUZZLE ZILNIC\n11 MARTIE 2027\nREZOLVAT ✓\nINDICII: 2\nSERIE: 2");
    LevelData& level = *Game().CurrentActiveLevel()->levelData;
    for (const WordData& word : level.Words()) EXPECT_EQ(shared->find(word.Word()), std::string::npos) << word.Word();
    // The button says where it went.
    EXPECT_EQ(Get<Text>(std::string(kSolvedPanel) + "/ShareButton/Caption")->GetText(), "COPIAT!");
}

// The entry's disc, its title and date, and the tick keep clear of one
// another, on the day with the longest date the entry shows.
TEST_F(MainGridDaily, TheEntrysDiscTextsAndTickDoNotTouch) {
    clock.Set(Noon(2027, 9, 30));
    OpenWithoutAdverts();
    ASSERT_EQ(Get<Text>(std::string(kEntry) + "/Date")->GetText(), "30 SEPTEMBRIE 2027");
    // An object's box across, in screen units.
    SceneObject* entry = world.Find(kEntry);
    ASSERT_NE(entry, nullptr);
    auto span = [&](const char* name) {
        const RectTransform& t = entry->Find(name)->Transform();  // the tick too, hidden until solved
        const Rect r = t.GetRect();
        return std::pair{t.LocalToWorld().Apply({r.x, 0}).x, t.LocalToWorld().Apply({r.x + r.width, 0}).x};
    };
    const float scale = world.ScreenSize().x / 1080;
    const float discRight = span("Streak").second;
    const float tickLeft = span("Solved").first;
    for (const char* name : {"Title", "Date"}) {
        SCOPED_TRACE(name);
        const float textLeft = span(name).first;  // the texts start at their box's left edge
        Text* text = entry->Find(name)->GetComponent<Text>();
        EXPECT_GE(textLeft - discRight, 12 * scale);
        EXPECT_LE(textLeft + text->PreferredWidth() * scale, tickLeft - 12 * scale);
    }
}

// The reward names the day of the run and splits the day's coins from the
// extra words' (one coin each); the run's day goes on past the days it pays for.
TEST_F(MainGridDaily, TheRewardNamesTheDayOfTheRunAndSplitsItsCoins) {
    OpenWithoutAdverts();
    WaitForDictionary();
    const struct {
        int extraWords;
        const char* amount;
        const char* detail;
    } days[] = {
        {1, "x 11", "ZIUA 1 · 10 + 1"}, {0, "x 20", "ZIUA 2 · 20"}, {2, "x 32", "ZIUA 3 · 30 + 2"},
        {0, "x 40", "ZIUA 4 · 40"},     {0, "x 50", "ZIUA 5 · 50"}, {0, "x 60", "ZIUA 6 · 60"},
        {0, "x 70", "ZIUA 7 · 70"},     {0, "x 70", "ZIUA 8 · 70"},
    };
    int day = 10;
    for (const auto& d : days) {
        SCOPED_TRACE(day);
        SetDay(2027, 3, day++);
        SolveToday(d.extraWords);
        EXPECT_EQ(rewardAmount, d.amount);
        EXPECT_EQ(rewardDetail, d.detail);
    }
}

// A rewarded advert's popup has no line of the run.
TEST_F(MainGridDaily, TheAdvertsRewardShowsNoDayOfTheRun) {
    OpenWithoutAdverts();
    Platform::PopupService::Instance()->Show("reward_ad_granted", {25, 100, 125});
    Wait(0.5f);
    EXPECT_EQ(Get<Text>(std::string(kRewardPopup) + "/Amount")->GetText(), "x 25");
    SceneObject* detail = world.Find(std::string(kRewardPopup) + "/Detail");
    EXPECT_TRUE(!detail || !detail->ActiveSelf());
}

TEST_F(MainGridDaily, AMissedDayStartsTheRunAgain) {
    OpenWithoutAdverts();
    EXPECT_EQ(SolveToday(), 10);
    SetDay(2027, 3, 11);
    EXPECT_EQ(SolveToday(), 20);
    SetDay(2027, 3, 13);  // the 12th was missed
    EXPECT_EQ(StreakShown(), "0");
    EXPECT_EQ(SolveToday(), 10);
    EXPECT_EQ(StreakShown(), "1");
}

TEST_F(MainGridDaily, AClockSetBackNeitherPaysNorBreaksTheRun) {
    OpenWithoutAdverts();
    EXPECT_EQ(SolveToday(), 10);
    SetDay(2027, 3, 11);
    EXPECT_EQ(SolveToday(), 20);

    SetDay(2027, 3, 9);
    EXPECT_EQ(StreakShown(), "2");
    EXPECT_EQ(SolveToday(), 0);  // an earlier day's puzzle plays, but pays nothing
    EXPECT_EQ(StreakShown(), "2");

    SetDay(2027, 3, 12);  // the clock is right again: the run goes on
    EXPECT_EQ(SolveToday(), 30);
    EXPECT_EQ(StreakShown(), "3");
}

TEST_F(MainGridDaily, PastMidnightTheEntryStartsTheNewDaysPuzzle) {
    OpenWithoutAdverts();
    Tap(kEntry);
    Wait(0.6f);
    Game().OnWordSelected(Game().CurrentActiveLevel()->levelData->Words().front().Word());
    Platform::ScreenService::Instance()->Back();
    Wait(0.5f);
    SetDay(2027, 3, 11);
    EXPECT_EQ(Get<Text>(std::string(kEntry) + "/Date")->GetText(), "11 MARTIE 2027");
    EXPECT_EQ(SolveToday(), 10);
    EXPECT_EQ(StreakShown(), "1");
}

// Today solved and the home screen open as midnight passes: the entry's
// countdown runs out into the new day's date, unsolved, whose puzzle a tap opens.
TEST_F(MainGridDaily, MidnightTurnsTheSolvedEntryIntoTheNewDaysPuzzleWhileHomeIsOpen) {
    OpenWithoutAdverts();
    EXPECT_EQ(SolveToday(), 10);
    const std::string date = std::string(kEntry) + "/Date";
    clock.Set(LocalMidnight(2027, 3, 11) - 2'000);
    Frames(1);
    EXPECT_EQ(Get<Text>(date)->GetText(), "URMĂTORUL ÎN 00:00:02");
    for (int i = 0; i < 12; ++i) {  // three seconds of frames, a quarter of a second each
        clock.Advance(250);
        Frames(1);
    }
    EXPECT_EQ(Get<Text>(date)->GetText(), "11 MARTIE 2027");
    EXPECT_FALSE(SolvedShown());
    EXPECT_TRUE(world.Find(kEntry)->ActiveInHierarchy());
    Tap(kEntry);
    Wait(0.6f);
    ASSERT_EQ(ScreenId(), "game");
    ASSERT_TRUE(Game().CurrentActiveLevel());
    EXPECT_EQ(Game().CurrentActiveLevel()->levelData->Id(), "daily-2027-03-11");
    EXPECT_TRUE(Game().CurrentActiveLevel()->levelSaveData->foundWords.empty());
}

// The solved board open as midnight passes: its countdown does not run out
// into nothing; the board becomes the new day's puzzle, to play.
TEST_F(MainGridDaily, MidnightTurnsTheSolvedBoardIntoTheNewDaysPuzzle) {
    OpenWithoutAdverts();
    EXPECT_EQ(SolveToday(), 10);
    clock.Set(LocalMidnight(2027, 3, 11) - 2'000);
    Tap(kEntry);
    Wait(0.6f);
    ASSERT_EQ(ScreenId(), "game");
    SceneObject* panel = world.Find(kSolvedPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    for (int i = 0; i < 12; ++i) {
        clock.Advance(250);
        Frames(1);
    }
    Wait(0.6f);
    EXPECT_EQ(ScreenId(), "game");
    EXPECT_FALSE(panel->ActiveInHierarchy());
    ASSERT_TRUE(Game().CurrentActiveLevel());
    EXPECT_EQ(Game().CurrentActiveLevel()->levelData->Id(), "daily-2027-03-11");
    EXPECT_TRUE(Game().CurrentActiveLevel()->levelSaveData->foundWords.empty());
}

TEST_F(MainGridDaily, HalfASolvedPuzzleIsThereAfterARestart) {
    OpenWithoutAdverts();
    Tap(kEntry);
    Wait(0.6f);
    LevelData& level = *Game().CurrentActiveLevel()->levelData;
    const std::string first = level.Words().front().Word();
    Game().OnWordSelected(first);
    Restart();
    Tap(kEntry);
    Wait(0.6f);
    const auto& found = Game().CurrentActiveLevel()->levelSaveData->foundWords;
    EXPECT_NE(std::find(found.begin(), found.end(), first), found.end());
}

TEST_F(MainGridDaily, AClockSetBackByADayBeforeARestartKeepsTheRunAndPaysNothingThatDay) {
    OpenWithoutAdverts();
    EXPECT_EQ(SolveToday(), 10);
    SetDay(2027, 3, 11);
    EXPECT_EQ(SolveToday(), 20);
    SetDay(2027, 3, 10);
    Restart();  // the last day solved is tomorrow
    EXPECT_EQ(StreakShown(), "2");
    EXPECT_EQ(SolveToday(), 0);
    SetDay(2027, 3, 12);
    EXPECT_EQ(SolveToday(), 30);
}

struct MainGridJar : MainGridDaily {
    // Starts a catalogue level on the game screen and enters `count` extra words of its wheel.
    void FindExtraWords(int pack, int category, int levelIndex, int count) {
        GameController& game = Game();
        game.StartLevel(pack, category, levelIndex);
        Platform::ScreenService::Instance()->Show("game");
        Wait(0.5f);
        ASSERT_TRUE(game.CurrentActiveLevel());
        LevelData& level = *game.CurrentActiveLevel()->levelData;
        const std::vector<std::string> letters = Platform::Utf8::Split(level.Letters());
        std::vector<std::string> words;
        // Every order of three or four distinct wheel positions.
        const size_t n = letters.size();
        for (size_t a = 0; a < n && int(words.size()) < count; ++a)
            for (size_t b = 0; b < n && int(words.size()) < count; ++b)
                for (size_t c = 0; c < n && int(words.size()) < count; ++c)
                    for (size_t d = 0; d <= n && int(words.size()) < count; ++d) {
                        if (a == b || a == c || b == c || (d < n && (d == a || d == b || d == c))) continue;
                        std::string word = letters[a] + letters[b] + letters[c] + (d < n ? letters[d] : "");
                        if (level.GetLevelWordData(word) || !game.IsExtraWord(word)) continue;
                        if (std::find(words.begin(), words.end(), word) != words.end()) continue;
                        words.push_back(word);
                    }
        ASSERT_EQ(int(words.size()), count) << level.Letters();
        for (const std::string& word : words) game.OnWordSelected(word);
        Wait(0.5f);
        found = words;
    }
    std::vector<std::string> found;  // the words FindExtraWords entered last

    static constexpr const char* kBadge = "Canvas/Screens/game/ExtraWords";
    static constexpr const char* kPanel = "PopupCanvas/Popups/ExtraWordsPopup";
    bool PanelShowing() {
        auto* popups = Platform::PopupService::Instance();
        return popups->IsAnyPopupShowing() && popups->TopPopup()->popupId == "extra_words";
    }
    std::string PanelText(const std::string& node) { return Get<Text>(std::string(kPanel) + "/" + node)->GetText(); }
    bool OpenJarOffered() {
        SceneObject* button = world.FindObjectOfType<ExtraWordsPopup>()->openJarButton.Get();
        return button && button->ActiveInHierarchy();
    }
    // A tap on the badge opens the panel; a full jar is opened from it, and any other closes.
    void TapJar() {
        Tap(kBadge);
        Wait(0.4f);
        ASSERT_TRUE(PanelShowing());
        Tap(std::string(kPanel) + (OpenJarOffered() ? "/OpenJarButton" : "/CloseButton"));
        Wait(0.4f);
        EXPECT_FALSE(PanelShowing());
    }
    ExtraWordJar& Jar() { return *world.FindObjectOfType<ExtraWordJar>(); }
    float RingFill() { return Jar().ring->FillAmount(); }
    bool FullShown() { return Jar().fullMarker->ActiveInHierarchy(); }
};

TEST_F(MainGridJar, TenExtraWordsOverTwoLevelsFillTheJarAndATapPaysTwentyFiveCoins) {
    OpenWithoutAdverts();
    WaitForDictionary();
    FindExtraWords(2, 3, 23, 6);
    EXPECT_EQ(Jar().Count(), 6);
    EXPECT_FLOAT_EQ(RingFill(), 0.6f);
    EXPECT_FALSE(FullShown());
    // A jar that is not full pays nothing.
    const int start = Game().Coins();
    TapJar();
    EXPECT_EQ(Game().Coins(), start);

    FindExtraWords(2, 3, 24, 4);
    EXPECT_EQ(Jar().Count(), 10);
    EXPECT_FLOAT_EQ(RingFill(), 1.0f);
    EXPECT_TRUE(FullShown());

    const int before = Game().Coins();
    Tap(kBadge);
    Wait(0.4f);
    EXPECT_TRUE(OpenJarOffered());
    EXPECT_EQ(Game().Coins(), before) << "the panel pays nothing until asked";
    Tap(std::string(kPanel) + "/OpenJarButton");
    EXPECT_EQ(Game().Coins(), before + 25);
    EXPECT_EQ(Jar().Count(), 0);
    EXPECT_FLOAT_EQ(RingFill(), 0.0f);
    EXPECT_FALSE(FullShown());
    Wait(2.0f);  // the coins land
    EXPECT_EQ(Get<Text>("Canvas/TopBar/Coins/Text")->GetText(), std::to_string(before + 25));
    // The per-word coins at completion are not touched: the level records still hold their extra words.
    EXPECT_EQ(Game().CurrentActiveLevel()->levelSaveData->extraWords, 4);

    FindExtraWords(2, 2, 24, 3);
    EXPECT_EQ(SavedMember("jar")["count"].Int(), 3);
    Restart();
    EXPECT_EQ(Jar().Count(), 3);
    EXPECT_FLOAT_EQ(RingFill(), 0.3f);
    EXPECT_EQ(Game().Coins(), before + 25);
}

// The badge's panel lists the extra words of the level being played, in the
// order found, and says how the jar pays; a level with none says so.
TEST_F(MainGridJar, TheBadgeOpensThisLevelsExtraWordsAndHowTheJarPays) {
    OpenWithoutAdverts();
    WaitForDictionary();
    FindExtraWords(2, 3, 23, 3);
    FindExtraWords(2, 3, 24, 0);
    Tap(kBadge);
    Wait(0.4f);
    ASSERT_TRUE(PanelShowing()) << "a tap on EXTRA opens nothing";
    EXPECT_EQ(PanelText("Words"), "Niciunul încă: caută și alte cuvinte în literele roții.");
    EXPECT_EQ(PanelText("JarCount"), "3/10 → +25");
    EXPECT_FALSE(OpenJarOffered());
    Tap(std::string(kPanel) + "/CloseButton");
    Wait(0.4f);
    EXPECT_FALSE(PanelShowing());

    FindExtraWords(2, 2, 24, 4);
    Tap(kBadge);
    Wait(0.4f);
    EXPECT_EQ(PanelText("Words"), found[0] + ", " + found[1] + ", " + found[2] + ", " + found[3]);
    EXPECT_EQ(PanelText("JarCount"), "7/10 → +25");
}

// The jar holds a full jar's words at most: a count beyond it, however large,
// reads as a full jar, which one tap opens.
TEST_F(MainGridJar, ACountPastAFullJarPaysOneJar) {
    data.Write("save.json", R"({"save":{"levels":[],"coins":100,"game_points":0,"num_levels_till_ad_shown":0},)"
                            R"("jar":{"count":9223372036854775808}})");
    OpenWithoutAdverts();
    Platform::ScreenService::Instance()->Show("game");
    Wait(0.5f);
    EXPECT_EQ(Jar().Count(), 10);
    TapJar();
    TapJar();
    EXPECT_EQ(Game().Coins(), 125);
    EXPECT_EQ(Jar().Count(), 0);
}

// A balance at the top takes no more coins: a tap on the full jar then keeps its words.
TEST_F(MainGridJar, AFullJarKeepsItsWordsWhileTheBalanceIsAtTheTop) {
    data.Write("save.json", R"({"save":{"levels":[],"coins":2147483647,"game_points":0,"num_levels_till_ad_shown":0},)"
                            R"("jar":{"count":10}})");
    OpenWithoutAdverts();
    Platform::ScreenService::Instance()->Show("game");
    Wait(0.5f);
    TapJar();
    EXPECT_EQ(Game().Coins(), 2147483647);
    EXPECT_EQ(Jar().Count(), 10);
    EXPECT_TRUE(FullShown());
}

}  // namespace
}  // namespace Lexiweave::App

namespace Lexiweave::App {
namespace {

// The catalogue's ten packs on the pack screen, three to a page, turned by a swipe.
TEST_F(MainGridFixture, ThePackListShowsThreePacksAPageAndASwipeTurnsIt) {
    Open();
    Tap("Canvas/Screens/home/PacksButton");
    Wait(0.5f);
    SceneObject* list = world.Find("Canvas/Screens/pack/PackList");
    ASSERT_NE(list, nullptr);
    auto shown = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < list->ChildCount(); ++i)
            if (list->Child(i).ActiveSelf())
                names.push_back(list->Child(i).Find("Band/Name")->GetComponent<Text>()->GetText());
        return names;
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"ÎNCEPĂTOR", "UCENIC", "MAESTRU"}));
    EXPECT_EQ(list->ChildCount(), 3) << "entries are made for the page shown only";
    EXPECT_EQ(Get<Text>("Canvas/Screens/pack/PageDots")->GetText(), "● ○ ○ ○");

    Play("0 down 900 1000\n3 move 600 1000\n6 move 300 1000\n8 up 300 1000\n");  // to the left: the next page
    Frames(2);
    EXPECT_EQ(shown(), (std::vector<std::string>{"EXPERT", "VIRTUOZ", "ÎNȚELEPT"}));
    EXPECT_EQ(Get<Text>("Canvas/Screens/pack/PageDots")->GetText(), "○ ● ○ ○");
    Play("0 down 300 1000\n3 move 600 1000\n6 move 900 1000\n8 up 900 1000\n");  // back
    Frames(2);
    EXPECT_EQ(shown().front(), "ÎNCEPĂTOR");
    Play("0 down 540 1300\n8 up 540 1280\n");  // a short move turns nothing
    Frames(2);
    EXPECT_EQ(shown().front(), "ÎNCEPĂTOR");
}

}  // namespace
}  // namespace Lexiweave::App

namespace Lexiweave::App {
namespace {

// Members of the save file that are not what the game writes: each reads as
// a fresh run or an empty jar, with a warning naming it, and the rest of the
// player's progress is kept.
TEST_F(MainGridDaily, BadDailyAndJarMembersReadAsFreshWithAWarning) {
    const struct {
        const char* members;
        const char* warning;
    } cases[] = {
        {R"("daily":{"streak":5,"last_day":"yesterday"})", "[DailyController]"},
        {R"("daily":{"streak":-3,"last_day":"2027-03-09"})", "[DailyController]"},
        {R"("daily":"five days")", "[DailyController]"},
        {R"("jar":{"count":-4})", "[ExtraWordJar]"},
        {R"("jar":[10])", "[ExtraWordJar]"},
        // a last day after tomorrow is no day the game could have written
        {R"("daily":{"streak":5,"last_day":"9999-12-31"})", "[DailyController]"},
        {R"("daily":{"streak":5,"last_day":"2027-03-12"})", "[DailyController]"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A world and a folder per case: the registry keeps what a scene saved for the next one.
        const std::string folder = "case" + std::to_string(n++);
        data.Write(folder + "/save.json",
                   std::string(R"({"save":{"levels":[],"coins":77,"game_points":3,"num_levels_till_ad_shown":0},)") +
                       c.members + "}");
        TestSupport::LogCapture log;
        InWorldOn(folder, [&](Engine::World& local) {
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.warning)) << c.members;
            EXPECT_EQ(local.FindObjectOfType<DailyController>()->streakText->GetText(), "0") << c.members;
            EXPECT_EQ(local.FindObjectOfType<ExtraWordJar>()->Count(), 0) << c.members;
            EXPECT_EQ(GameController::Instance()->Coins(), 77) << c.members;
        });
    }
}

}  // namespace
}  // namespace Lexiweave::App
