// Interstitials at the end of quiz rounds, played through the real scenes:
// the quiz asks at every second finished round, and the adverts show none
// before the player's second finished round nor within a minute of the
// previous one; the quiz's own count goes on as designed.

#include "QuizPlayFixture.h"
#include "platform/SimulatedAdverts.h"

using namespace QuizPlay;
using Lexiweave::App::QuizLevelName;

namespace {

struct QuizAdverts : QuizApp {
    Platform::SimulatedAdverts* Adverts() { return world->FindObjectOfType<Platform::SimulatedAdverts>(); }
    bool InterstitialShowing() { return Adverts() && Adverts()->IsOverlayShowing(); }
    // The level again, in the same run, and a round lost in it.
    void LoseAnotherRound() {
        world->Scenes().LoadImmediate(QuizLevelName(1));
        Step();
        LoseRound();
    }
    void CloseAdvert() {
        StepSeconds(Adverts()->interstitialCloseDelay);
        Key(Engine::Key::Submit);
        ASSERT_FALSE(InterstitialShowing());
    }
    double Now() const { return world->Time().unscaledTime; }
};

TEST_F(QuizAdverts, NoneBeforeTheSecondRoundAndAMinuteBetweenThem) {
    Launch("en", QuizLevelName(1));
    LoseRound();
    ASSERT_TRUE(Controller()->roundEnd.gameOverCanvas->ActiveSelf());
    EXPECT_FALSE(InterstitialShowing()) << "the first round";

    LoseAnotherRound();
    ASSERT_TRUE(InterstitialShowing()) << "the second round may show one";
    const double shownAt = Now();
    CloseAdvert();

    LoseAnotherRound();
    EXPECT_FALSE(InterstitialShowing());
    LoseAnotherRound();  // the quiz asks again
    ASSERT_LT(Now() - shownAt, 60) << "the rounds took too long to show the spacing";
    EXPECT_FALSE(InterstitialShowing()) << "a second advert within the minute";
    EXPECT_EQ(Engine::SettingsStore::Instance().GetInt("count", -1), 0) << "the quiz's count restarts as designed";

    StepSeconds(float(60 - (Now() - shownAt)) + 1);
    LoseAnotherRound();
    LoseAnotherRound();
    EXPECT_TRUE(InterstitialShowing()) << "the minute is over";
}

}  // namespace
