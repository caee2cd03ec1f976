/*
 * Plays through the simulated adverts on a stepped clock: when an interstitial may be closed,
 * which states a rewarded advert passes through, and when its reward is given. The component moves
 * on only as the world steps, so each wait is a number of 0.1 s frames and a tap itself costs two
 * of them.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "platform/SimulatedAdverts.h"

using namespace Platform;

namespace {
struct AdvertsTest : ::testing::Test {
    Engine::World world;
    SimulatedAdverts& ads = Engine::SceneObject::Create("ads").AddComponent<SimulatedAdverts>();
    void Seconds(float s) {
        // Rounding keeps a product just below a whole number from losing a frame: 5.1 s gives 51
        // steps.
        for (int i = 0; i < int(std::lround(s * 10)); ++i) world.Step(0.1f);
    }
    void Tap() {
        world.GetInput().PushPointer({Engine::PointerEvent::Kind::Down, 0, {500, 500}, false});
        world.Step(0.1f);
        world.GetInput().PushPointer({Engine::PointerEvent::Kind::Up, 0, {500, 500}, false});
        world.Step(0.1f);
    }
};
}  // namespace

TEST_F(AdvertsTest, InterstitialCanBeClosedOnlyAfterTwoSeconds) {
    world.Step(0.1f);
    EXPECT_TRUE(ads.ShowInterstitialAd());
    EXPECT_FALSE(ads.ShowInterstitialAd());  // one at a time
    // This tap ends about 0.2 s after the show, too early to close the advert.
    Tap();
    EXPECT_TRUE(ads.IsOverlayShowing());
    Seconds(2);
    Tap();
    EXPECT_FALSE(ads.IsOverlayShowing());
    EXPECT_EQ(ads.InterstitialsShown(), 1);
}

TEST_F(AdvertsTest, RewardedAdvertRunsItsStatesAndGrantsOnlyWhenWatchedToTheEnd) {
    int loaded = 0, granted = 0, closed = 0;
    ads.OnRewardAdLoaded.AddListener([&] { ++loaded; });
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::None);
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
    // Closing gives no reward but still calls onClosed, and the next advert is loaded after a wait
    // without being asked for.
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::Wait);
    Seconds(3);
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::Loaded);
    EXPECT_EQ(loaded, 2);

    ASSERT_TRUE(ads.ShowRewardAd(onClosed, onGranted));
    Seconds(5.1f);
    // The reward comes when the advert has run its length, before the closing tap. onClosed
    // follows only with that tap.
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::Shown);
    Tap();
    EXPECT_EQ(closed, 2);
}

TEST_F(AdvertsTest, NothingShowsWhenAdvertsAreUnavailable) {
    // Set before the first step, so loading never begins and the state stays at None.
    ads.availability = SimulatedAdverts::Availability::Never;
    world.Step(0.1f);
    EXPECT_FALSE(ads.ShowInterstitialAd());
    Seconds(3);
    EXPECT_EQ(ads.GetRewardAdState(), RewardAdState::None);
    EXPECT_FALSE(ads.ShowRewardAd(nullptr, nullptr));
}
