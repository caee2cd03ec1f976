// The date arithmetic, the run of days and the puzzle of the day made from a
// date: the same on every run, within the rules, different from day to day.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "word/game/DailyStreak.h"
#include "word/levelgen/CalendarDate.h"
#include "word/levelgen/DailyPuzzle.h"
#include "word/levelgen/LevelGenerator.h"
#include "word/levelgen/Text.h"

namespace {

using Levels::CalendarDate;

TEST(CalendarDate, DayNumbersRoundTripAcrossMonthsLeapYearsAndCenturies) {
    struct Case {
        const char* text;
        long long day;
    };
    const Case cases[] = {
        {"1970-01-01", 0},     {"1969-12-31", -1},    {"2000-02-29", 11016}, {"2000-03-01", 11017},
        {"2024-02-29", 19782}, {"2026-12-24", 20811}, {"2100-03-01", 47541},
    };
    for (const Case& c : cases) {
        auto date = CalendarDate::Parse(c.text);
        ASSERT_TRUE(date) << c.text;
        EXPECT_EQ(date->DayNumber(), c.day) << c.text;
        EXPECT_EQ(CalendarDate::FromDayNumber(c.day).ToString(), c.text);
    }
    for (const char* bad : {"2026-02-29", "2100-02-29", "2026-13-01", "2026-00-10", "2026-1-01", "26-01-01",
                            "2026-01-01x", "today", ""})
        EXPECT_FALSE(CalendarDate::Parse(bad)) << bad;
}

TEST(DailyStreak, ConsecutiveDaysGrowTheRunToTheCapAndAMissedDayStartsAgain) {
    struct Step {
        long long day;
        int paid;   // run length paid for (cap 7)
        int shown;  // the run shown on that day after solving
    };
    // Nine days in a row, a day missed, then the clock set back twice.
    const Step steps[] = {{100, 1, 1}, {101, 2, 2}, {102, 3, 3}, {103, 4, 4}, {104, 5, 5}, {105, 6, 6},
                          {106, 7, 7}, {107, 7, 8}, {108, 7, 9}, {110, 1, 1}, {109, 0, 1}, {110, 0, 1},
                          {111, 2, 2}};
    Lexiweave::DailyStreak streak;
    EXPECT_EQ(streak.ShownOn(100), 0);
    for (const Step& step : steps) {
        EXPECT_EQ(streak.Solve(step.day, 7), step.paid) << "day " << step.day;
        EXPECT_EQ(streak.ShownOn(step.day), step.shown) << "day " << step.day;
        EXPECT_TRUE(streak.SolvedOn(step.day));
    }
    EXPECT_EQ(streak.ShownOn(112), 2);   // yesterday's run still counts today
    EXPECT_FALSE(streak.SolvedOn(112));
    EXPECT_EQ(streak.ShownOn(113), 0);   // one day missed
}

struct DailyPuzzleRules : testing::Test {
    Levels::WordList common;
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(common.Load(std::string(LX_SOURCE_CONTENT_DIR) + "/word/common-words-ro.txt", error)) << error;
    }
};

TEST_F(DailyPuzzleRules, TheSameDateGivesTheSameLevelAndItKeepsTheRules) {
    std::set<std::string> letterSets;
    int lists = 0;
    for (long long day = 20800; day < 20860; ++day) {
        const CalendarDate date = CalendarDate::FromDayNumber(day);
        std::string error;
        auto a = Levels::DailyPuzzle::For(date, common, error);
        auto b = Levels::DailyPuzzle::For(date, common, error);
        ASSERT_TRUE(a && b) << date.ToString() << ": " << error;
        EXPECT_EQ(a->id, "daily-" + date.ToString());
        EXPECT_EQ(a->letters, b->letters);
        ASSERT_EQ(a->words.size(), b->words.size());
        for (size_t i = 0; i < a->words.size(); ++i) {
            EXPECT_EQ(a->words[i].word, b->words[i].word);
            EXPECT_EQ(a->words[i].rowIndex, b->words[i].rowIndex);
            EXPECT_EQ(a->words[i].vertical, b->words[i].vertical);
        }
        const size_t wheel = Levels::Text::LetterCount(a->letters);
        EXPECT_GE(wheel, 6u) << date.ToString();
        EXPECT_LE(wheel, 7u) << date.ToString();
        EXPECT_GE(a->words.size(), Levels::DailyPuzzle::FewestWords) << date.ToString();
        EXPECT_LE(a->words.size(), Levels::DailyPuzzle::MostWords) << date.ToString();
        // Between them the words need every letter of the wheel: no letter is there for nothing.
        std::map<char32_t, size_t> needed, onWheel;
        for (char32_t c : Levels::Text::ToCodePoints(a->letters)) ++onWheel[c];
        for (const auto& word : a->words) {
            EXPECT_TRUE(common.Contains(word.word)) << word.word;
            std::map<char32_t, size_t> counts;
            for (char32_t c : Levels::Text::ToCodePoints(word.word)) ++counts[c];
            for (const auto& [c, n] : counts) needed[c] = std::max(needed[c], n);
        }
        EXPECT_EQ(needed, onWheel) << date.ToString() << ": " << a->letters;
        lists += a->IsGrid() ? 0 : 1;
        std::u32string sorted = Levels::Text::ToCodePoints(a->letters);
        std::sort(sorted.begin(), sorted.end());
        letterSets.insert(Levels::Text::ToUtf8(sorted));
    }
    EXPECT_GT(lists, 0);
    EXPECT_LT(lists, 30);            // grids on most days
    EXPECT_EQ(letterSets.size(), 60u);  // a new wheel every day
    EXPECT_GE(Levels::DailyPuzzle::CycleDays(common), 365u);  // and for more than a year
}

TEST(PortableDraws, GiveTheSameNumbersWithEveryStandardLibrary) {
    // The generator's raw output is the same everywhere; these draws are made
    // from it alone. A change here changes every device's puzzle of the day.
    std::mt19937 random(20261224);
    std::vector<size_t> draws;
    for (size_t n : {10u, 10u, 10u, 7u, 7u, 3u, 1000u, 1u})
        draws.push_back(Levels::PortableBelow(random, n));
    EXPECT_EQ(draws, (std::vector<size_t>{5, 0, 1, 6, 1, 0, 370, 0}));
}

}  // namespace
