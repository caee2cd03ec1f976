// The statistics panels as the player opens them: in the word game from
// SETĂRI, in the quiz from its start menu in each language, each showing
// the saved figures, and closed by its button or the back key.

#include <gtest/gtest.h>

#include <string>

#include "MainGridFixture.h"
#include "QuizPlayFixture.h"
#include "engine/ui/Text.h"
#include "platform/PopupService.h"
#include "quiz/LevelBestScore.h"
#include "engine/core/World.h"
#include "quiz/QuizStatistics.h"

namespace Lexiweave::App {
namespace {

using StatisticsPanelWord = MainGridFixture;
// Ends in a slash, so the tail of a path is joined on as it stands: "Card/CloseButton", or "Card/"
// plus a row's name.
constexpr const char* kWordPanel = "PopupCanvas/Popups/StatisticsPanel/";

TEST_F(StatisticsPanelWord, SettingsOpenTheWordGamesFiguresAsSaved) {
    // Written before Open, so that the game finds these figures when it starts. The stats hold a
    // longest daily run of 3 but no run in progress, which is why the DailyRun row below is
    // expected to read "0" while LongestDailyRun reads "3".
    data.Write("save.json", R"({"save":{"levels":[],"coins":500,"game_points":0,"num_levels_till_ad_shown":2},)"
                            R"("stats":{"levels_completed":4,"words_found":31,"extra_words":5,"hints_used":2,)"
                            R"("longest_daily_run":3}})");
    Open();
    Tap("Canvas/Screens/home/SettingsButton");
    Wait(0.4f);
    Tap("PopupCanvas/Popups/SettingsPopup/StatisticsButton");
    Wait(0.4f);
    auto* popups = Platform::PopupService::Instance();
    ASSERT_EQ(popups->TopPopup()->popupId, "statistics");
    // One entry per row of the card: the object's name in the path, then the caption and value it
    // must show. The five figures of the save all differ, so a value wired to the wrong row fails.
    const struct {
        const char* row;
        const char* caption;
        const char* value;
    } rows[] = {
        {"LevelsCompleted", "NIVELURI TERMINATE", "4"}, {"WordsFound", "CUVINTE GĂSITE", "31"},
        {"ExtraWords", "CUVINTE EXTRA", "5"},           {"HintsUsed", "INDICII FOLOSITE", "2"},
        {"DailyRun", "SERIA ZILNICĂ DE ACUM", "0"},     {"LongestDailyRun", "CEA MAI LUNGĂ SERIE", "3"},
    };
    for (const auto& row : rows) {
        const std::string path = std::string(kWordPanel) + "Card/" + row.row + "/";
        EXPECT_EQ(Get<Engine::Text>(path + "Caption")->GetText(), row.caption);
        EXPECT_EQ(Get<Engine::Text>(path + "Value")->GetText(), row.value) << row.caption;
    }
    Tap(std::string(kWordPanel) + "Card/CloseButton");
    Wait(0.4f);
    // The panel was opened on top of the settings popup, so closing it must uncover that popup and
    // not clear the whole stack.
    EXPECT_EQ(popups->TopPopup()->popupId, "settings");
}

}  // namespace
}  // namespace Lexiweave::App

namespace {

using namespace QuizPlay;
using StatisticsPanelQuiz = QuizApp;

TEST_F(StatisticsPanelQuiz, TheMenuOpensTheQuizsFiguresInItsLanguageAndBackClosesThem) {
    // The expected share follows from the figures saved below: 15 correct of 20 answers is 75%.
    // Spanish sets the percent sign apart from the number, so the share is listed per language and
    // not compared with one constant.
    const struct {
        const char* code;
        const char* rounds;
        const char* share;
        const char* level;
    } languages[] = {
        {"en", "Rounds played", "75%", "Level 2"},
        {"ro", "Runde jucate", "75%", "Nivelul 2"},
        {"es", "Rondas jugadas", "75 %", "Nivel 2"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.code);
        {
            // The settings are reached through a living world, so one is made just to write them.
            // It ends with this block, before Launch, and what carries the figures over to the
            // launched game is the Save at the end.
            Engine::World before;  // an earlier run left these settings
            Engine::SettingsStore::Instance().SetString(
                Brainfair::QuizStatistics::kKey,
                R"({"rounds":3,"answers":20,"correct_answers":15})");
            // Level 2 alone gets a best score, so one panel shows both cases: 185 for it and a
            // dash for level 1.
            Engine::SettingsStore::Instance().SetFloat(Brainfair::LevelBestScoreKey("Level2"), 185);
            Engine::SettingsStore::Instance().Save();
        }
        Launch(l.code, Lexiweave::App::kQuizStartScene);
        Press("StatisticsButton");
        // The pointer is kept and asked again after each closing: the panel is switched off, not
        // destroyed, and the second press of the button must show this same object.
        Engine::SceneObject* panel = Find("StatisticsPanel");
        ASSERT_NE(panel, nullptr) << "the button opens the panel";
        EXPECT_EQ(TextOf("StatisticsPanel/Card/Rounds/Caption"), l.rounds);
        EXPECT_EQ(TextOf("StatisticsPanel/Card/Rounds/Value"), "3");
        EXPECT_EQ(TextOf("StatisticsPanel/Card/Answers/Value"), "20");
        EXPECT_EQ(TextOf("StatisticsPanel/Card/CorrectShare/Value"), l.share);
        EXPECT_EQ(TextOf("StatisticsPanel/Card/BestScores/Level1/Value"), "—") << "a level never played";
        EXPECT_EQ(TextOf("StatisticsPanel/Card/BestScores/Level2/Caption"), l.level);
        EXPECT_EQ(TextOf("StatisticsPanel/Card/BestScores/Level2/Value"), "185");
        // Back closes the panel first, then leaves the menu for the hub.
        Key(Engine::Key::Back);
        EXPECT_FALSE(panel->ActiveSelf());
        EXPECT_EQ(world->Scenes().ActiveName(), Lexiweave::App::kQuizStartScene);
        Press("StatisticsButton");
        EXPECT_TRUE(panel->ActiveSelf());
        Press("StatisticsPanel/Card/CloseButton");
        EXPECT_FALSE(panel->ActiveSelf());
        // With the panel already closed by its button, the same key now leaves the menu. The half
        // second gives the change of scene time to finish before the active scene is read.
        Key(Engine::Key::Back);
        StepSeconds(0.5f);
        EXPECT_EQ(world->Scenes().ActiveName(), Lexiweave::App::kHubScene);
        // Ends this run before the next language writes its settings and launches again.
        Quit();
    }
}

}  // namespace
