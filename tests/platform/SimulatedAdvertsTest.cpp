/*
 * Plays simulated adverts in a world stepped by hand and checks when one may show, when a tap
 * closes it and when a reward is granted. Time passes only through world steps of a tenth of a
 * second, so waits and taps both move the adverts' clocks. The later tests report finished levels
 * and rounds, whose counts decide whether an interstitial is allowed yet. Those counts live in the
 * settings store, and resetting its instance stands for a restart of the app.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "platform/SimulatedAdverts.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Platform;

namespace {
// The world is declared before ads so that it exists when the initialiser of ads creates its scene
// object.
struct AdvertsTest : ::testing::Test {
    Engine::World world;
    SimulatedAdverts& ads = Engine::SceneObject::Create("ads").AddComponent<SimulatedAdverts>();
    // Rounds to whole frames, so Seconds(1.5f) is 15 steps. Plain truncation could lose a frame
    // where the product falls just under a whole number.
    void Seconds(float s) {
        for (int i = 0; i < int(std::lround(s * 10)); ++i) world.Step(0.1f);
    }
    // Press and release each get a frame of their own, so a tap also lets 0.2 seconds pass.
    void Tap() {
        world.GetInput().PushPointer({Engine::PointerEvent::Kind::Down, 0, {500, 500}, false});
        world.Step(0.1f);
        world.GetInput().PushPointer({Engine::PointerEvent::Kind::Up, 0, {500, 500}, false});
        world.Step(0.1f);
    }
};
}  // namespace

const InterstitialPlacement kWordLevel{InterstitialPlacement::Kind::WordLevelStart};
const InterstitialPlacement kQuizRound{InterstitialPlacement::Kind::QuizRoundEnd};

TEST_F(AdvertsTest, InterstitialCanBeClosedOnlyAfterTwoSeconds) {
    // With the rules on, a request before enough milestones is refused; off, only the advert
    // already showing stands in the way.
    ads.frequencyRules = false;
    world.Step(0.1f);
    EXPECT_TRUE(ads.ShowInterstitialAd(kWordLevel));
    EXPECT_FALSE(ads.ShowInterstitialAd(kWordLevel));  // one at a time
    Tap();
    EXPECT_TRUE(ads.IsOverlayShowing());
    // The early tap took 0.2 seconds, so the next one comes at about 2.2 seconds, past the limit.
    Seconds(2);
    Tap();
    EXPECT_FALSE(ads.IsOverlayShowing());
    EXPECT_EQ(ads.InterstitialsShown(), 1);
}

TEST_F(AdvertsTest, RewardedAdvertRunsItsStatesAndGrantsOnlyWhenWatchedToTheEnd) {
    int loaded = 0, granted = 0, closed = 0;
    ads.OnRewardAdLoaded.AddListener([&] { ++loaded; });
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::None);
    // Loading begins with the first frame, not when the component is made.
    world.Step(0.1f);
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::Loading);
    EXPECT_FALSE(ads.ShowRewardAd(nullptr, nullptr));
    Seconds(1.5f);
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::Loaded);
    EXPECT_EQ(loaded, 1);

    auto onClosed = [&] { ++closed; };
    auto onGranted = [&](const std::string&, double) { ++granted; };
    ASSERT_TRUE(ads.ShowRewardAd(onClosed, onGranted));
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::Showing);
    Seconds(1);
    Tap();  // closed early: no reward
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::Wait);
    // Covers both the wait after closing and the second load, which is why the loaded event has
    // fired twice.
    Seconds(3);
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::Loaded);
    EXPECT_EQ(loaded, 2);

    ASSERT_TRUE(ads.ShowRewardAd(onClosed, onGranted));
    // Just past the advert's end. The reward comes while the overlay is still up, and the tap
    // below only closes it; the closed callback runs with or without a reward.
    Seconds(5.1f);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::Shown);
    Tap();
    EXPECT_EQ(closed, 2);
}

TEST_F(AdvertsTest, NothingShowsWhenAdvertsAreUnavailable) {
    ads.availability = SimulatedAdverts::Availability::Never;
    // Leaves availability as the only possible reason for the refusal.
    ads.frequencyRules = false;
    world.Step(0.1f);
    EXPECT_FALSE(ads.ShowInterstitialAd(kWordLevel));
    // Twice the time a load is given in the rewarded test, so None here does not just mean too
    // early.
    Seconds(3);
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::None);
    EXPECT_FALSE(ads.ShowRewardAd(nullptr, nullptr));
}

// The grace's counts, kept in the settings store of a data folder of the test's own.
struct AdvertGraceTest : AdvertsTest {
    TestSupport::TempDir data;
    AdvertGraceTest() {
        // The base has made ads but no frame has run yet, so the folder and a fresh store are in
        // place before its first step.
        Engine::DataFolder::SetRoot(data.Path());
        Engine::SettingsStore::ResetInstance();
        world.Step(0.1f);
    }
    ~AdvertGraceTest() override {
        Engine::SettingsStore::ResetInstance();
        Engine::DataFolder::SetRoot({});
    }
    // Shows one where allowed and closes it, so the next request is not refused for the one showing.
    bool ShowAndClose(const InterstitialPlacement& placement) {
        const bool shown = ads.ShowInterstitialAd(placement);
        if (shown) {
            Seconds(2);
            Tap();
        }
        return shown;
    }
};

TEST_F(AdvertGraceTest, EachGameCountsItsOwnGraceAndTheCountsOutliveARestart) {
    ads.ReportMilestone(AdvertMilestone::WordLevelCompleted);
    ads.ReportMilestone(AdvertMilestone::QuizRoundFinished);
    // One milestone each is not enough. The second word level then makes it 2 against 1, so after
    // the restart the word game may show an advert and the quiz still may not.
    EXPECT_FALSE(ShowAndClose(kWordLevel));
    EXPECT_FALSE(ShowAndClose(kQuizRound));
    ads.ReportMilestone(AdvertMilestone::WordLevelCompleted);
    Engine::SettingsStore::ResetInstance();  // the app starts again, on what is on disk

    EXPECT_FALSE(ShowAndClose(kQuizRound)) << "the word game's levels leave the quiz's grace as it was";
    EXPECT_TRUE(ShowAndClose(kWordLevel));
    EXPECT_FALSE(ShowAndClose({InterstitialPlacement::Kind::WordLevelStart, true})) << "a level begun before";
}

TEST_F(AdvertGraceTest, ADamagedCountIsReadAsFreshWithAWarningAndNothingElseIsTouched) {
    // A text, a negative number and a fraction: none of them can be a count.
    for (const char* stored : {R"({"s":"two"})", R"({"i":-3})", R"({"f":2.5})"}) {
        SCOPED_TRACE(stored);
        data.Write("settings.json", std::string(R"({"AdvertGraceWordLevels":)") + stored +
                                        R"(,"HighScore":{"f":185},"lastlevel":{"i":4}})");
        Engine::SettingsStore::ResetInstance();
        TestSupport::LogCapture log;
        EXPECT_FALSE(ads.ShowInterstitialAd(kWordLevel));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "AdvertGraceWordLevels"));
        // Two milestones from a fresh 0 give 2; had the stored -3 been carried on, they would give
        // -1.
        ads.ReportMilestone(AdvertMilestone::WordLevelCompleted);
        ads.ReportMilestone(AdvertMilestone::WordLevelCompleted);
        // Drops what is in memory, so the checks below see what reached the disk, including the
        // two neighbouring keys.
        Engine::SettingsStore::ResetInstance();
        Engine::SettingsStore& store = Engine::SettingsStore::Instance();
        EXPECT_EQ(store.GetInt("AdvertGraceWordLevels", -1), 2) << "counted again from 0";
        EXPECT_EQ(store.GetFloat("HighScore"), 185);
        EXPECT_EQ(store.GetInt("lastlevel"), 4);
    }
}
