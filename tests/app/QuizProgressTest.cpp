// A single player's progress through every shipped quiz level, in each
// language, as the menu shows it: a perfect round earns three stars, the
// next level stays open after the app restarts, and PLAY continues at the
// last level unlocked. The levels are the question files shipped for every
// language, so levels added later are covered too.

#include <filesystem>
#include <string>

#include "QuizPlayFixture.h"
#include "engine/io/ContentFolder.h"
#include "platform/RatePromptPopup.h"
#include "platform/SimulatedAdverts.h"
#include "engine/ui/Slider.h"
#include "quiz/LevelBestScore.h"

using namespace QuizPlay;
using Lexiweave::App::QuizLevelName;

namespace {

// Levels 1 … n with a question file in every language.
int ShippedLevelCount() {
    const std::filesystem::path quiz = Engine::ContentFolder::Root() / "quiz";
    int n = 0;
    for (;;) {
        for (const Language& l : kLanguages)
            if (!std::filesystem::exists(quiz / l.code / ("level" + std::to_string(n + 1) + ".xml"))) return n;
        ++n;
    }
}

}  // namespace

TEST_F(QuizApp, APerfectSoloRoundOnEveryShippedLevelEarnsThreeStarsAndOpensTheNext) {
    const int levels = ShippedLevelCount();
    ASSERT_GE(levels, 5);
    for (const Language& l : kLanguages) {
        // Every language starts as a new player.
        Engine::DataFolder::SetRoot(dir.Path() / l.code);
        Launch(l.code, Lexiweave::App::kQuizStartScene);
        for (int level = 1; level <= levels; ++level) {
            SCOPED_TRACE(std::string(l.code) + " level " + std::to_string(level));
            // Now and then the menu asks for a rating first.
            if (auto* prompt = world->FindObjectOfType<Platform::RatePromptPopup>(); prompt && prompt->IsShowing())
                Press(prompt->LaterButton());
            Press("Play");
            StepSeconds(1);
            ASSERT_EQ(world->Scenes().ActiveName(), QuizLevelName(level)) << "PLAY opens the last level unlocked";

            PlayPerfectRound();
            EXPECT_GE(Controller()->Counter(), 10);
            ASSERT_TRUE(Controller()->roundEnd.victoryCanvas->ActiveSelf());
            // Every second round ends with an advert, closed once it allows.
            auto* adverts = world->FindObjectOfType<Platform::SimulatedAdverts>();
            if (adverts && adverts->IsOverlayShowing()) {
                StepSeconds(adverts->interstitialCloseDelay);
                Key(Engine::Key::Submit);
                ASSERT_EQ(world->Scenes().ActiveName(), QuizLevelName(level)) << "the key that closed the advert pressed nothing under it";
                ASSERT_FALSE(adverts->IsOverlayShowing());
            }
            Press("Victory/Menu");
            Step();
            ASSERT_EQ(world->Scenes().ActiveName(), Lexiweave::App::kQuizStartScene);
            const std::string entry = "Levels/Level" + std::to_string(level) + "/Text";
            EXPECT_NE(TextOf(entry).find("★★★"), std::string::npos) << TextOf(entry);

            // The app closes and opens again: the next level is still open.
            Quit();
            Launch(l.code, Lexiweave::App::kQuizStartScene);
            EXPECT_NE(TextOf(entry).find("★★★"), std::string::npos) << TextOf(entry);
            if (level < levels) {
                const std::string next = "Levels/Level" + std::to_string(level + 1);
                ASSERT_NE(Find(next), nullptr);
                EXPECT_TRUE(Find(next)->GetComponent<Engine::Button>()->Interactable()) << next << " opens";
            }
        }
    }
}

// The rating is asked for after a win, never as the quiz opens: menu visits
// and a lost round count for nothing, a won round's way back to the menu does.
TEST_F(QuizApp, TheRatePromptWaitsForAWin) {
    // One request short of the prompt's turn.
    Engine::SettingsStore before;
    before.SetInt(Platform::RatePromptPopup::RequestsKey, 4);
    before.Save();
    auto prompting = [this] {
        auto* prompt = world->FindObjectOfType<Platform::RatePromptPopup>();
        return prompt && prompt->IsShowing();
    };
    for (int start = 0; start < 3; ++start) {
        Launch("en", Lexiweave::App::kQuizStartScene);
        EXPECT_FALSE(prompting()) << "start-up " << start;
    }
    Launch("en", QuizLevelName(1));
    LoseRound();
    Press("GameOver/Menu");
    Step();
    ASSERT_EQ(world->Scenes().ActiveName(), Lexiweave::App::kQuizStartScene);
    EXPECT_FALSE(prompting()) << "after a lost round";

    Launch("en", QuizLevelName(1));
    PlayPerfectRound();
    auto* adverts = world->FindObjectOfType<Platform::SimulatedAdverts>();
    if (adverts && adverts->IsOverlayShowing()) {
        StepSeconds(adverts->interstitialCloseDelay);
        Key(Engine::Key::Submit);
    }
    Press("Victory/Menu");
    Step();
    ASSERT_EQ(world->Scenes().ActiveName(), Lexiweave::App::kQuizStartScene);
    EXPECT_TRUE(prompting()) << "after a won round";
}

// Each level keeps its own best score, the best seat's, across restarts; a
// worse round leaves it, and the global high score keeps its own rule.
TEST_F(QuizApp, EachLevelKeepsItsBestScore) {
    Launch("en", QuizLevelName(1));
    PlayPerfectRound();
    const float solo = Controller()->players[0].score;
    ASSERT_GT(solo, 0);
    Quit();
    {
        Engine::World next;  // what the next run reads
        EXPECT_EQ(Brainfair::LevelBestScore(QuizLevelName(1)), solo);
        EXPECT_EQ(Brainfair::LevelBestScore(QuizLevelName(2)), 0) << "a level not played has none";
        EXPECT_EQ(Engine::SettingsStore::Instance().GetFloat("HighScore"), solo);
    }

    Launch("en", QuizLevelName(1));
    LoseRound();
    Quit();
    {
        Engine::World next;
        EXPECT_EQ(Brainfair::LevelBestScore(QuizLevelName(1)), solo) << "a worse round keeps the best";
    }

    // Two seats: the better seat's score is the level's best, whoever's turn it was at the end.
    Launch("en", QuizLevelName(2));
    Find("StartCanvas/NumberOfPlayers")->GetComponent<Engine::Slider>()->SetValue(2);
    Step();
    Press("StartCanvas/Start");
    for (int right = 0; right < 3 && WaitForQuestion(); ++right) Press(AnswerButton(true));
    while (WaitForQuestion()) Press(AnswerButton(false));
    StepSeconds(2);
    const float best = std::max(Controller()->players[0].score, Controller()->players[1].score);
    ASSERT_GT(best, 0);
    Quit();
    Engine::World next;
    EXPECT_EQ(Brainfair::LevelBestScore(QuizLevelName(2)), best);
    EXPECT_EQ(Brainfair::LevelBestScore(QuizLevelName(1)), solo);
}
