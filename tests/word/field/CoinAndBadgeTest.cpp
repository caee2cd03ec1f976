/*
 * Tests the coin flights and counter text of CoinController, and the shaking ExtraWords badge, by
 * stepping a small scene through time and reading what it shows. CoinTest lays out a cell where
 * coins start, an icon where they land and a layer they fly in. Its world moves in frames of 0.05
 * s, so a flight takes 10 frames and the delay between coins is 2. Many checks sit just before or
 * after a landing, so a change to the step, duration or delay moves them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "common/UIAnimation.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "word/support/RecordingSound.h"
#include "word/field/CoinController.h"
#include "word/field/ExtraWords.h"

using namespace Engine;
using namespace Lexiweave;

namespace {
struct CoinTest : ::testing::Test {
    // Members are built in the order they are declared, so the world comes before all scene
    // objects and each parent before its children.
    World world;
    TestSupport::RecordingSound sound;
    SceneObject& canvas = SceneObject::Create("canvas");
    SceneObject& board = SceneObject::Create("board", &canvas);
    SceneObject& cell = SceneObject::Create("cell_coin", &board);
    SceneObject& topBar = SceneObject::Create("top_bar", &canvas);
    SceneObject& icon = SceneObject::Create("coin_icon", &topBar);
    SceneObject& layer = SceneObject::Create("flying_coins", &canvas);
    SceneObject& coinTemplate = SceneObject::Create("coin_template", &canvas);
    Text& label = SceneObject::Create("coins_text", &topBar).AddComponent<Text>();
    CoinController& coins = SceneObject::Create("coins", &topBar).AddComponent<CoinController>();

    CoinTest() {
        canvas.Transform().SetCentered({1080, 1920}, {540, 960});
        layer.Transform().StretchToParent();
        board.Transform().SetCentered({600, 600}, {0, -200});
        cell.Transform().SetCentered({40, 40}, {100, 50});
        cell.Transform().SetLocalScale({0.5f, 0.5f, 1});
        topBar.Transform().SetCentered({1080, 150}, {0, 885});
        icon.Transform().SetCentered({80, 80}, {-400, 0});
        coinTemplate.AddComponent<Image>();
        coinTemplate.SetActive(false);
        coins.coinsText = &label;
        coins.animateTo = &icon;
        coins.animationContainer = &layer;
        coins.coinTemplate = &coinTemplate;
        coins.animationDuration = 0.5f;
        coins.delayBetweenCoins = 0.1f;
        world.Step(0.05f);  // the counter starts and makes its pool
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.05f);
    }
    // Landed coins stay in the pool switched off, so the active ones are those in flight or still
    // waiting for their delay.
    std::vector<SceneObject*> FlyingCoins() {
        std::vector<SceneObject*> out;
        for (auto& h : coins.CoinPool().InstantiatedObjects())
            if (h.Get() && h.Get()->ActiveSelf()) out.push_back(h.Get());
        return out;
    }
};
}  // namespace

TEST_F(CoinTest, TextStepsUpAsEachCoinLands) {
    // Three coins 0.1 s apart, 0.5 s each: the total changes at 0.5, 0.6 and 0.7 s.
    coins.SetCoinsText(100);
    std::vector<RectTransform*> from(3, &cell.Transform());
    coins.AnimateCoins(100, 103, from);
    // The sound belongs to the award, so three coins still play it once.
    EXPECT_EQ(sound.Count("coins-awarded"), 1);
    EXPECT_EQ(FlyingCoins().size(), 3u);
    const char* expected[] = {"100", "101", "102", "103"};
    // Each look is a frame away from the nearest landing, so small rounding in the summed steps
    // does not matter.
    for (int i = 0; i < 4; ++i) {
        Frames(i == 0 ? 9 : 2);  // 0.45 s, then 0.55, 0.65, 0.75
        EXPECT_EQ(label.GetText(), expected[i]) << "at step " << i;
    }
    Frames(2);
    EXPECT_TRUE(FlyingCoins().empty());  // every coin went back when its flight ended
}

TEST_F(CoinTest, CoinStartsOnItsSourceAndEndsOnTheIcon) {
    std::vector<RectTransform*> from{&cell.Transform()};
    coins.AnimateCoins(7, 8, from);
    ASSERT_EQ(FlyingCoins().size(), 1u);
    // Still usable after the landing, because the pool switches the coin off and keeps it.
    RectTransform& coin = FlyingCoins()[0]->Transform();
    EXPECT_EQ(&FlyingCoins()[0]->Transform().Owner(), FlyingCoins()[0]);
    EXPECT_EQ(FlyingCoins()[0]->Parent(), &layer);
    Vec2 start = coin.WorldPosition(), cellWorld = cell.Transform().WorldPosition();
    EXPECT_NEAR(start.x, cellWorld.x, 1e-3);
    EXPECT_NEAR(start.y, cellWorld.y, 1e-3);
    EXPECT_NEAR(coin.LossyScale().x * coin.Width(), 20, 1e-3);  // 40 wide at half scale

    Frames(9);  // 0.45 s: still flying
    Vec2 almost = coin.WorldPosition();
    Frames(1);  // lands (last frame of its flight) and goes back to the pool
    EXPECT_EQ(label.GetText(), "8");
    // Cell and icon are about 1149 units apart, so at even speed a coin with a tenth of its flight
    // left would be some 115 away. Being within 5 asks for a flight that slows towards its end.
    EXPECT_LT(Vec2::Distance(almost, icon.Transform().WorldPosition()), 5);
    EXPECT_FALSE(coin.Owner().ActiveSelf());
}

TEST_F(CoinTest, OverlappingFlightsEachGetTheirOwnImage) {
    std::vector<RectTransform*> one{&cell.Transform()};
    coins.AnimateCoins(0, 1, one);
    Frames(5);
    // Starts on frame 5, so the first coin lands on frame 10 and these two on 15 and 17; the
    // checks below stop on those frames.
    coins.AnimateCoins(1, 3, {&cell.Transform(), &cell.Transform()});
    EXPECT_EQ(FlyingCoins().size(), 3u);
    Frames(5);
    EXPECT_EQ(label.GetText(), "1");
    Frames(5);
    EXPECT_EQ(label.GetText(), "2");
    Frames(2);
    EXPECT_EQ(label.GetText(), "3");
    EXPECT_EQ(coins.CoinPool().InstantiatedObjects().size(), 3u);
    // Reused images start clean from their new source.
    coins.AnimateCoins(3, 4, one);
    Frames(1);
    ASSERT_EQ(FlyingCoins().size(), 1u);
    // Three idle images were in the pool, so a fourth would mean that landed ones are not reused.
    EXPECT_EQ(coins.CoinPool().InstantiatedObjects().size(), 3u);
    Frames(10);
    EXPECT_EQ(label.GetText(), "4");
}

TEST_F(CoinTest, TextIsPlainDigits) {
    coins.SetCoinsText(1234);
    EXPECT_EQ(label.GetText(), "1234");
}

TEST(ExtraWordsBadge, ShowsTheCountAndShakesAroundWhereItStood) {
    World world;
    SceneObject& badgeObject = SceneObject::Create("extra_words");
    Text& text = SceneObject::Create("count", &badgeObject).AddComponent<Text>();
    ExtraWords& badge = badgeObject.AddComponent<ExtraWords>();
    badge.extraWordsText = &text;
    badge.SetNumExtraWordsFound(0);
    EXPECT_EQ(text.GetText(), "0");

    // The badge moves after the component was added, so the shake has to centre on 300, where it
    // stands when Shake is called. It swings 10 to each side and ends on 300 again.
    badgeObject.Transform().SetAnchoredPosition({300, 40});
    badge.Shake();
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        world.Step(0.05f);
        xs.push_back(badgeObject.Transform().AnchoredPosition().x);
    }
    std::vector<float> expected{310, 290, 310, 290, 300};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(xs[size_t(i)], expected[size_t(i)], 1e-3) << i;
    EXPECT_FLOAT_EQ(badgeObject.Transform().AnchoredPosition().y, 40);
}

TEST_F(CoinTest, ATotalSetDuringAFlightIsNotSteppedBack) {
    // Five coins share 50, so each would step the text by 10. They land on frames 10 to 18, all
    // after the total is set on frame 3 and before the check on frame 23.
    coins.AnimateCoins(100, 150, std::vector<RectTransform*>(5, &cell.Transform()));
    Frames(3);
    coins.SetCoinsText(200);  // e.g. the popup closed early on the final balance
    Frames(20);
    EXPECT_EQ(label.GetText(), "200");
}

TEST_F(CoinTest, OverlappingAwardsEndOnTheNewestBalance) {
    // A long flight of ten, then a short one on top of its balance before the first has landed.
    coins.SetCoinsText(100);
    // These ten coins land on frames 10 to 28 in steps of 10, and the two below on frames 14 and
    // 16. Once 202 is shown, a later coin of the first flight, worth 140 on frame 16, must not
    // pull the text back.
    coins.AnimateCoins(100, 200, std::vector<RectTransform*>(10, &cell.Transform()));
    Frames(4);
    coins.AnimateCoins(200, 204, std::vector<RectTransform*>(2, &cell.Transform()));
    std::vector<int> shown;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        int v = std::stoi(label.GetText());
        // Keeps a value only when it changes, so the sorted check covers every step the player
        // would see.
        if (shown.empty() || shown.back() != v) shown.push_back(v);
    }
    EXPECT_EQ(shown.back(), 204);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(CoinTest, AFlightAcrossTheWholeRangeStepsWithoutWrapping) {
    // The difference is 4294967295, which a 32-bit int cannot hold, so plain int subtraction would
    // overflow. The second coin lands on frame 12, before the check on frame 14.
    coins.AnimateCoins(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                       std::vector<RectTransform*>(2, &cell.Transform()));
    Frames(14);
    EXPECT_EQ(label.GetText(), "2147483647");
}
