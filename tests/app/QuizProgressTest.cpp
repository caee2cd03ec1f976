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
            const std::string entry = "Level" + std::to_string(level) + "/Text";
            EXPECT_NE(TextOf(entry).find("★★★"), std::string::npos) << TextOf(entry);

            // The app closes and opens again: the next level is still open.
            Quit();
            Launch(l.code, Lexiweave::App::kQuizStartScene);
            EXPECT_NE(TextOf(entry).find("★★★"), std::string::npos) << TextOf(entry);
            if (level < levels) {
                const std::string next = "Level" + std::to_string(level + 1);
                ASSERT_NE(Find(next), nullptr);
                EXPECT_TRUE(Find(next)->GetComponent<Engine::Button>()->Interactable()) << next << " opens";
            }
        }
    }
}
