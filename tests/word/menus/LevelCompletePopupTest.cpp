/*
 * Drives a level-complete popup through its manager and reads back captions, the point count, the
 * progress bar and the flying coins at chosen moments. The fixture wires the popup, a coin
 * controller and hand-made level data; Values builds the positional argument list, and Show passes
 * it on and records what the popup closes with. Time moves when a test moves it, so a stage of the
 * animation is found by counting 50 ms ticks. The stages follow one another as fade, pause,
 * points, bar, category coins and extra-word coins, and the tick counts rest on that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/ui/Slider.h"
#include "platform/PopupManager.h"
#include "word/field/CoinController.h"
#include "word/menus/LevelCompletePopup.h"
#include "word/game/GameController.h"
#include "word/support/BoardFixture.h"
#include "word/support/RecordingSound.h"

using namespace Engine;
using namespace Lexiweave;

namespace {
// Reference members bind in declaration order, so an object has to stand after the one it is
// created under: popups before popupObject, popupObject before the labels, slider before bar.
// Label uses popupObject and therefore cannot serve a member declared above it.
struct LevelCompletePopupTest : TestSupport::CanvasScene, ::testing::Test {
    ManualClock clock;
    TestSupport::RecordingSound sound;
    GameController& game = SceneObject::Create("game").AddComponent<GameController>();
    SceneObject& popups = SceneObject::Create("popups", &canvas);
    Platform::PopupManager& manager = popups.AddComponent<Platform::PopupManager>();
    SceneObject& popupObject = SceneObject::Create("level_complete", &popups);
    LevelCompletePopup& popup = popupObject.AddComponent<LevelCompletePopup>();
    Text& packName = Label("pack_name");
    Text& level = Label("level");
    Text& category = Label("category");
    Text& extraWords = Label("extra_words");
    Text& nextButton = Label("next_level");
    Text& points = Label("points");
    Slider& slider = SceneObject::Create("progress", &popupObject).AddComponent<Slider>();
    Image& bar = SceneObject::Create("fill", &slider.Owner()).AddComponent<Image>();
    SceneObject& prize = SceneObject::Create("prize", &popupObject);
    SceneObject& extraMarker = SceneObject::Create("extra_marker", &popupObject);
    Text& coinsLabel = Label("coins");
    SceneObject& layer = SceneObject::Create("flying_coins", &canvas);
    SceneObject& coinImage = SceneObject::Create("coin", &canvas);
    CoinController& coins = SceneObject::Create("coins", &canvas).AddComponent<CoinController>();

    PackInfo pack;
    CategoryInfo animale;
    std::unique_ptr<LevelData> data = std::make_unique<LevelData>(R"({"id":"a3","letters":"CAL","words":[{"word":"CAL"}]})");
    std::shared_ptr<ActiveLevel> active = std::make_shared<ActiveLevel>();
    std::vector<std::string> closedWith;

    Text& Label(const char* name) { return SceneObject::Create(name, &popupObject).AddComponent<Text>(); }

    LevelCompletePopupTest() {
        popup.popupId = "level_complete";
        popup.wordGame = WordGameRef(game);
        popup.packNameText = &packName;
        popup.levelText = &level;
        popup.categoryText = &category;
        popup.extraWordsText = &extraWords;
        popup.nextLevelButtonText = &nextButton;
        popup.gamePointsText = &points;
        popup.categoryProgressSlider = &slider;
        popup.categoryProgressBar = &bar;
        popup.categoryCoinPrizeIcon = &prize;
        popup.extraWordsCoinMarker = &extraMarker;
        coinImage.SetActive(false);
        coins.coinsText = &coinsLabel;
        coins.animationContainer = &layer;
        coins.animateTo = &coinsLabel.Owner();
        coins.coinTemplate = &coinImage;
        manager.AddPopup(popup);

        pack.packName = "Lumea";
        pack.color = {0.8f, 0.3f, 0.3f, 1};
        animale.displayName = "Animale";
        // Ten default-made entries are enough, because it is their number that gives the "3 / 10"
        // caption and the bar its scale.
        animale.levelFiles.resize(10);
        data->GameLevelNumber = 7;
        data->CategoryLevelNumber = 3;
        // The active level holds plain pointers into the fixture, which keeps ownership: pack and
        // animale are members and data owns the level. They have to live as long as the popup may
        // read them.
        active->packInfo = &pack;
        active->categoryInfo = &animale;
        active->levelData = data.get();
        Frames(1);
    }
    // Level 7, third of Animale's ten, first completion: 12 points from 340.
    Platform::PopupValues Values(bool replay = false, int categoryCoins = 0, int coinsBefore = 100,
                                 int coinsAfterCategory = 100, int extra = 0, int coinsAfterExtra = 100,
                                 bool lastLevel = false) {
        // Values are told apart by position, so the order here must match what the popup expects.
        // coinsAfterCategory stands twice, as the end of the category flight and the start of the
        // extra-word flight: with 50, 100, 200, 2, 204 the balance goes from 100 to 200 and then
        // from 200 to 204.
        return {active, replay, 340, 12, categoryCoins, coinsBefore, coinsAfterCategory, extra, coinsAfterCategory,
                coinsAfterExtra, lastLevel};
    }
    void Show(Platform::PopupValues values) {
        manager.Show("level_complete", std::move(values), [this](bool, const Platform::PopupValues& out) {
            // The first close value must hold a std::string, since any_cast throws on another
            // type. A close without values is recorded as an empty string, so closedWith still
            // gains an entry.
            closedWith.push_back(out.empty() ? "" : std::any_cast<std::string>(out[0]));
        });
    }
    // One frame of 50 ms on both the frame clock and the wall clock.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            // Both clocks must move by the same amount; otherwise parts timed by one would drift
            // from parts timed by the other, and a tick count would no longer name a stage.
            clock.Advance(50);
            world.Step(0.05f);
        }
    }
    int ActiveCoins() {
        int n = 0;
        // The pool's list can hold inactive coins, so the active ones are picked out; a handle
        // that yields null adds nothing.
        for (auto& h : coins.CoinPool().InstantiatedObjects()) n += h.Get() && h.Get()->ActiveSelf();
        return n;
    }
};
}  // namespace

TEST_F(LevelCompletePopupTest, FirstCompletionCaptionsAndCountUp) {
    Show(Values());
    EXPECT_EQ(packName.GetText(), "Lumea");
    EXPECT_EQ(level.GetText(), "NIVEL 7 COMPLET");
    EXPECT_EQ(nextButton.GetText(), "JOACĂ NIVEL 8");
    EXPECT_EQ(category.GetText(), "Animale 3 / 10");
    EXPECT_EQ(points.GetText(), "340");
    EXPECT_NEAR(slider.Value(), 0.276f, 1e-5);
    EXPECT_EQ(bar.GetColor(), pack.color);
    EXPECT_TRUE(category.Owner().ActiveSelf());
    EXPECT_FALSE(extraWords.Owner().ActiveSelf());  // no extra words this time

    // The show fade (0.25 s) and a 0.25 s pause, then the points run 341 … 352 in 0.5 s.
    std::vector<int> shown;
    // Twenty ticks make 1.0 s, the length of fade, pause and count together. Repeated readings are
    // dropped, so shown holds the distinct steps beginning with 340; at i == 8 nine ticks, or 0.45
    // s, have passed.
    for (int i = 0; i < 20; ++i) {
        Tick();
        int value = std::stoi(points.GetText());
        if (shown.empty() || shown.back() != value) shown.push_back(value);
        if (i == 8) {
            EXPECT_EQ(value, 340) << "still waiting at 0.45 s";
        }
    }
    ASSERT_GE(shown.size(), 3u);
    // Twelve points in about ten ticks means a tick may skip a number, so the first step, the last
    // one and the rising order are checked instead of the full run.
    EXPECT_EQ(shown[1], 341);
    EXPECT_EQ(shown.back(), 352);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(points.GetText(), "352");

    // Then the bar runs from this level's start to its end.
    float last = slider.Value();
    for (int i = 0; i < 12; ++i) {
        Tick();
        // The small tolerance allows for float rounding while still catching a bar that moves
        // backwards.
        EXPECT_GE(slider.Value(), last - 1e-6f);
        last = slider.Value();
    }
    EXPECT_NEAR(slider.Value(), 0.3665f, 1e-5);
}

TEST_F(LevelCompletePopupTest, ReplayShowsTheUnchangedTotalAndNoProgress) {
    Show(Values(/*replay=*/true));
    // Three seconds is well past the moment a first completion would have finished counting, so an
    // unchanged 340 means that no count ran.
    Tick(60);
    EXPECT_EQ(points.GetText(), "340");
    EXPECT_FALSE(category.Owner().ActiveSelf());
    EXPECT_FALSE(extraWords.Owner().ActiveSelf());
    EXPECT_FALSE(slider.Owner().ActiveSelf());
    EXPECT_FALSE(popup.IsAnimating());
    EXPECT_EQ(level.GetText(), "NIVEL 7 COMPLET");
}

// Romanian counts of 20 and more whose last two digits are 00 or 20–99 take "DE".
TEST_F(LevelCompletePopupTest, TheExtraWordsLineAgreesWithItsCount) {
    struct Case {
        int words;
        const char* line;
    };
    // 101 ends in 01 and takes no "DE" although it is above 20, while 120 ends in 20 and does; 19
    // and 20 sit on either side of the limit.
    const Case cases[] = {{1, "+ 1 CUVÂNT EXTRA"},        {19, "+ 19 CUVINTE EXTRA"},
                          {20, "+ 20 DE CUVINTE EXTRA"},  {101, "+ 101 CUVINTE EXTRA"},
                          {120, "+ 120 DE CUVINTE EXTRA"}};
    for (const Case& c : cases) {
        Show(Values(false, 0, 100, 100, c.words, 100 + c.words));
        EXPECT_EQ(extraWords.GetText(), c.line);
    }
}

TEST_F(LevelCompletePopupTest, LastLevelOffersTheWayHome) {
    Show(Values(false, 0, 100, 100, 0, 100, /*lastLevel=*/true));
    EXPECT_EQ(nextButton.GetText(), "ACASĂ");
}

TEST_F(LevelCompletePopupTest, CategoryAndExtraWordCoinsFlyOneByOne) {
    // The category's 50 coins doubled by the multiplier, then 2 extra words doubled.
    Show(Values(false, 50, 100, 200, 2, 204));
    EXPECT_TRUE(extraWords.Owner().ActiveSelf());
    EXPECT_EQ(extraWords.GetText(), "+ 2 CUVINTE EXTRA");
    // 31 ticks are 1.55 s. The category coins are out by then, while the marker that is still
    // visible shows that the extra-word flight has not begun.
    Tick(31);  // wait, points, bar
    EXPECT_EQ(ActiveCoins(), 50);  // one coin per category coin, before the multiplier
    EXPECT_FALSE(prize.ActiveSelf());
    EXPECT_TRUE(extraMarker.ActiveSelf());
    Tick(10);
    EXPECT_FALSE(extraMarker.ActiveSelf());
    Tick(150);
    EXPECT_EQ(coinsLabel.GetText(), "204");
    // The sound belongs to a flight, not to a coin: two flights give two sounds.
    EXPECT_EQ(sound.Count("coins-awarded"), 2);
}

TEST_F(LevelCompletePopupTest, PlayNextDuringTheCountStopsItAndShowsTheBalance) {
    // Adding the difference sets the balance to 700 whatever it was. That is far from the popup's
    // own 100, 200 and 204, so the label shows which source was used.
    game.GiveCoins(700 - game.Coins(), false);
    Show(Values(false, 50, 100, 200, 2, 204));
    // 14 ticks are 0.7 s, which falls inside the count that runs from 0.5 s to 1.0 s.
    Tick(14);  // counting the points
    EXPECT_TRUE(popup.IsAnimating());
    std::string during = points.GetText();
    popup.OnPlayNextClicked();
    EXPECT_EQ(closedWith, (std::vector<std::string>{"play_next"}));
    EXPECT_EQ(coinsLabel.GetText(), "700");
    // Two more seconds would have reached the coin flights had the sequence gone on.
    Tick(40);
    EXPECT_EQ(points.GetText(), during);  // stopped where it was
    EXPECT_EQ(ActiveCoins(), 0);          // no coin was sent
    EXPECT_EQ(coinsLabel.GetText(), "700");
}

TEST_F(LevelCompletePopupTest, BackClosesWithBack) {
    Show(Values(true));
    popup.OnBackClicked();
    EXPECT_EQ(closedWith, (std::vector<std::string>{"back"}));
}

TEST_F(LevelCompletePopupTest, ShownWithoutALevelStaysPlain) {
    manager.Show("level_complete", {});
    Tick(30);
    EXPECT_FALSE(popup.IsAnimating());
}

TEST_F(LevelCompletePopupTest, ACountNoPlayReachesFliesAFewCoinsAndEndsOnTheBalance) {
    // A save can claim two billion extra words; the coins shown flying stay a handful.
    Show(Values(false, 0, 100, 100, 2147483647, 2147483647));
    Tick(41);
    EXPECT_GT(ActiveCoins(), 0);
    EXPECT_LE(ActiveCoins(), popup.mostCoinsToFly);
    Tick(200);
    // The label has to end on the exact balance even though the few coins in flight cannot stand
    // for one word apiece.
    EXPECT_EQ(coinsLabel.GetText(), "2147483647");
}
