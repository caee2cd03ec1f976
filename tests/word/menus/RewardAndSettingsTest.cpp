/*
 * Checks the rewarded-advert button, the popup that hands over the coins and the settings popup. A
 * scripted advert service replaces the real one: the test sets its state, announces a load and
 * calls the stored callbacks itself, so the button sees load, reward and close in whatever order
 * the test picks. A granted reward goes from the service to the button, on to the game's balance
 * and then to the popup. Claiming in the popup sends coins to the counter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "platform/AdvertsService.h"
#include "platform/PopupManager.h"
#include "support/LogCapture.h"
#include "word/field/CoinController.h"
#include "word/menus/RewardAdButton.h"
#include "word/menus/RewardAdGrantedPopup.h"
#include "word/menus/SettingsPopup.h"
#include "word/game/GameController.h"
#include "word/support/BoardFixture.h"
#include "word/support/RecordingSound.h"
#include "support/RegisteredService.h"

using namespace Engine;
using namespace Lexiweave;

namespace {
// A rewarded advert whose load, close and reward the test decides.
class ScriptedAdverts : public Platform::AdvertsService {
public:
    // Registers this object as the advert service, so the button reaches it through the normal
    // lookup.
    TestSupport::RegisteredService<Platform::AdvertsService> registration{this};
    bool ShowInterstitialAd(const Platform::InterstitialPlacement&) override { return false; }
    Platform::RewardAdState GetRewardAdState() const override { return state; }
    bool ShowRewardAd(Closed onClosed, Granted onGranted) override {
        ++shown;
        // The callbacks are kept instead of run, which leaves the moment of reward and close to
        // the test. They are empty until an advert has been shown, so a test calls them after a
        // press.
        closed = std::move(onClosed);
        granted = std::move(onGranted);
        return true;
    }
    void Load() {
        // The state changes before the event goes out, so a listener that asks for the state on
        // hearing it finds Loaded.
        state = Platform::RewardAdState::Loaded;
        OnRewardAdLoaded.Invoke();
    }
    Platform::RewardAdState state = Platform::RewardAdState::None;
    int shown = 0;
    Closed closed;
    Granted granted;
};

struct RewardTest : TestSupport::CanvasScene, ::testing::Test {
    TestSupport::RecordingSound sound;
    // The sound and advert services are declared ahead of the scene objects below, so they exist
    // when those components are created.
    ScriptedAdverts adverts;
    GameController& game = SceneObject::Create("game").AddComponent<GameController>();
    SceneObject& popups = SceneObject::Create("popups", &canvas);
    Platform::PopupManager& manager = popups.AddComponent<Platform::PopupManager>();
    SceneObject& popupObject = SceneObject::Create("reward_ad_granted", &popups);
    RewardAdGrantedPopup& popup = popupObject.AddComponent<RewardAdGrantedPopup>();
    Text& amount = SceneObject::Create("amount", &popupObject).AddComponent<Text>();
    SceneObject& marker = SceneObject::Create("marker", &popupObject);
    Text& coinsLabel = SceneObject::Create("coins_text", &canvas).AddComponent<Text>();
    SceneObject& layer = SceneObject::Create("flying_coins", &canvas);
    SceneObject& coinImage = SceneObject::Create("coin", &canvas);
    CoinController& coins = SceneObject::Create("coins", &canvas).AddComponent<CoinController>();

    RewardTest() {
        popup.popupId = "reward_ad_granted";
        popup.coinsRewardedText = &amount;
        popup.coinMarker = &marker;
        manager.AddPopup(popup);
        // The template is hidden so that it does not appear as a coin lying on the canvas.
        coinImage.SetActive(false);
        coins.coinsText = &coinsLabel;
        coins.animationContainer = &layer;
        coins.animateTo = &coinsLabel.Owner();
        coins.coinTemplate = &coinImage;
        Frames(1);
    }
    // Built as scene code does: the component wakes when added, its settings come after.
    RewardAdButton& MakeButton(bool testMode) {
        SceneObject& o = SceneObject::Create("reward_button", &canvas);
        o.AddComponent<Button>();
        RewardAdButton& b = o.AddComponent<RewardAdButton>();
        b.wordGame = WordGameRef(game);
        b.coinsToReward = 25;
        b.testMode = testMode;
        // The frame lets the button act on settings that arrived after it woke, testMode among
        // them.
        Frames(1);
        return b;
    }
    int ActiveCoins() {
        int n = 0;
        for (auto& h : coins.CoinPool().InstantiatedObjects()) n += h.Get() && h.Get()->ActiveSelf();
        return n;
    }
};
}  // namespace

TEST_F(RewardTest, ButtonShowsForAnAdvertLoadedBeforeItAndForTheNextOne) {
    adverts.state = Platform::RewardAdState::Loaded;  // loaded before the button existed
    RewardAdButton& button = MakeButton(false);
    EXPECT_TRUE(button.Owner().ActiveSelf());
    // Closing while the next advert is still loading must hide the button; the load event below
    // then brings it back.
    adverts.state = Platform::RewardAdState::Loading;
    button.OnRewardAdClosed();
    EXPECT_FALSE(button.Owner().ActiveSelf());
    adverts.Load();
    EXPECT_TRUE(button.Owner().ActiveSelf());
    // Two more frames make sure that the button's own updates do not undo what the event did.
    Frames(2);
    EXPECT_TRUE(button.Owner().ActiveSelf());

    button.Owner().GetComponent<Button>()->Press();
    EXPECT_EQ(adverts.shown, 1);
    const int before = game.Coins();
    // Reward first, then close. The scripted state still reads Loaded at this point, yet the
    // button has to end up hidden.
    adverts.granted("reward", 1);
    adverts.closed();
    EXPECT_FALSE(button.Owner().ActiveSelf());
    EXPECT_EQ(game.Coins(), before + 25);  // no multiplier on an advert's reward
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_EQ(amount.GetText(), "x 25");
    // The popup receives the balance before and after the reward, so its counter can run over
    // exactly the 25 coins that were given.
    EXPECT_EQ(popup.animateFromCoins, before);
    EXPECT_EQ(popup.animateToCoins, before + 25);
}

TEST_F(RewardTest, PressWithNothingLoadedHidesTheButtonAndLogs) {
    RewardAdButton& button = MakeButton(false);
    adverts.Load();
    // The button is visible from the load, but the state has moved on, which is the case where a
    // press finds nothing to show.
    adverts.state = Platform::RewardAdState::Showing;
    // Capturing starts right before the click, so the message found can only come from it.
    TestSupport::LogCapture log;
    button.OnClick();
    EXPECT_FALSE(button.Owner().ActiveSelf());
    EXPECT_EQ(adverts.shown, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[RewardAdButton] The reward button was clicked but there is no ad loaded to show."));
    adverts.Load();
    EXPECT_TRUE(button.Owner().ActiveSelf());
}

TEST_F(RewardTest, AnAdvertLoadedBeforeTheFirstFrameShowsTheButton) {
    SceneObject& o = SceneObject::Create("reward_button", &canvas);
    RewardAdButton& button = o.AddComponent<RewardAdButton>();
    button.wordGame = WordGameRef(game);
    // The load arrives between the component being added and its first frame. The work done in
    // that frame must not hide a button that the event has already shown.
    adverts.Load();
    Frames(1);
    EXPECT_TRUE(button.Owner().ActiveSelf());
}

TEST_F(RewardTest, ClosedWithoutRewardGivesNothing) {
    RewardAdButton& button = MakeButton(false);
    adverts.Load();
    const int before = game.Coins();
    button.OnClick();
    // The close comes without a reward before it, so the balance and the popup stay untouched and
    // the button still goes away.
    adverts.closed();
    EXPECT_EQ(game.Coins(), before);
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_FALSE(button.Owner().ActiveSelf());
}

TEST_F(RewardTest, TestModeShowsAtOnceAndGrantsWithoutAnAdvert) {
    RewardAdButton& button = MakeButton(true);
    EXPECT_TRUE(button.Owner().ActiveSelf());
    const int before = game.Coins();
    button.OnClick();
    // In test mode the service is not asked for an advert, although its state is None and the
    // reward is paid all the same.
    EXPECT_EQ(adverts.shown, 0);
    EXPECT_EQ(game.Coins(), before + 25);
    EXPECT_TRUE(popup.IsShowing());
}

TEST_F(RewardTest, ClaimingSendsFiveCoinsWhateverTheAmount) {
    // Puts the counter at the balance before the reward, matching the 100 passed below, so that
    // the final 125 is the result of the claim.
    coins.SetCoinsText(100);
    // The values are the amount, the balance to count from and the balance to reach.
    manager.Show("reward_ad_granted", {25, 100, 125});
    EXPECT_EQ(amount.GetText(), "x 25");
    EXPECT_TRUE(marker.ActiveSelf());
    popup.OnClaimButtonClicked();
    // The number of coins in flight is fixed: 25 coins are awarded and five fly, with one sound
    // for the group.
    EXPECT_EQ(ActiveCoins(), 5);
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_EQ(sound.Count("coins-awarded"), 1);
    Frames(30);
    EXPECT_EQ(coinsLabel.GetText(), "125");
}

TEST(SettingsPopup, SwitchesFollowAndSetTheSoundServiceAndThePolicyOpens) {
    TestSupport::CanvasScene scene;
    TestSupport::RecordingSound sound;
    sound.music = false;
    sound.effects = true;
    SceneObject& o = SceneObject::Create("settings", &scene.canvas);
    SettingsPopup& settings = o.AddComponent<SettingsPopup>();
    Toggle& music = SceneObject::Create("music", &o).AddComponent<Toggle>();
    Toggle& effects = SceneObject::Create("sounds", &o).AddComponent<Toggle>();
    // Set to the opposite of the service's value, so the switch has to be corrected in the first
    // frame for the check to pass.
    music.SetIsOnWithoutNotify(true);
    settings.musicToggle = &music;
    settings.soundToggle = &effects;
    settings.privacyPolicyUrl = "https://example.org/privacy";
    scene.Frames(1);
    EXPECT_FALSE(music.IsOn());
    EXPECT_TRUE(effects.IsOn());
    EXPECT_FALSE(music.IsSwitching());  // set without the switch animation

    // Unlike the preset above, SetIsOn notifies listeners, and that is how the change reaches the
    // sound service.
    music.SetIsOn(true);
    effects.SetIsOn(false);
    EXPECT_TRUE(sound.music);
    EXPECT_FALSE(sound.effects);

    // The recorder must exist before the click in order to catch the address that is opened.
    UrlRecorder urls;
    settings.OnPrivacyPolicyClicked();
    EXPECT_EQ(urls.Last(), "https://example.org/privacy");
}
