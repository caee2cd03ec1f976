// Offers and popups of the word game that must appear when they should: the
// free-coins button whenever a rewarded advert is loaded, the reward popup
// after the advert has gone, the not-enough-coins popup's offer of an
// advert, and hint buttons that look out of reach but still answer.

#include <gtest/gtest.h>

#include "MainGridPlaying.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/PopupService.h"
#include "platform/SimulatedAdverts.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

struct MainGridOffers : MainGridPlaying {
    Platform::SimulatedAdverts* Adverts() { return world.FindObjectOfType<Platform::SimulatedAdverts>(); }
    std::string TopPopupId() {
        auto* popups = Platform::PopupService::Instance();
        return popups->IsAnyPopupShowing() ? popups->TopPopup()->popupId : "";
    }
};

TEST_F(MainGridOffers, TheFreeCoinsButtonShowsForAnAdvertThatLoadedBeforeTheGameScreen) {
    Open();
    Wait(2.0f);  // on the home screen while the rewarded advert loads
    ASSERT_EQ(Adverts()->GetRewardAdState(), Platform::RewardAdState::Loaded);
    Tap("Canvas/Screens/home/PlayButton");
    ASSERT_FALSE(Adverts()->IsOverlayShowing());  // a new player's first level opens without an interstitial
    EXPECT_NE(world.Find("Canvas/Screens/game/RewardAdButton"), nullptr);
}

}  // namespace
}  // namespace Lexiweave::App

namespace Lexiweave::App {
namespace {

TEST_F(MainGridOffers, TheRewardPopupOpensOnlyOnceTheAdvertHasClosed) {
    Open();
    Tap("Canvas/Screens/home/PlayButton");
    Wait(2.0f);  // the rewarded advert loads
    ASSERT_FALSE(Adverts()->IsOverlayShowing());
    Tap("Canvas/Screens/game/RewardAdButton");
    Wait(5.5f);  // watched to the end: the coins are granted, the advert still shows
    ASSERT_TRUE(Adverts()->IsOverlayShowing());
    EXPECT_EQ(TopPopupId(), "");
    Play("0 down 540 960\n1 up 540 960\n");
    ASSERT_FALSE(Adverts()->IsOverlayShowing());
    Wait(0.3f);
    EXPECT_EQ(TopPopupId(), "reward_ad_granted");
}

// A player with 5 coins presses the letter hint (price 10).
TEST_F(MainGridOffers, HintButtonsOutOfReachLookDisabledAndTheirPopupOffersTheAdvert) {
    SaveCompletedLevels(0, 5);
    Open();
    Tap("Canvas/Screens/home/PlayButton");
    Wait(0.2f);
    auto* hint = Get<Button>("Canvas/Screens/game/HintButton");
    EXPECT_EQ(hint->targetGraphic->GetColor(), (Color{0.42f, 0.44f, 0.50f, 1})) << "looks out of reach";
    EXPECT_TRUE(hint->IsInteractable());
    Wait(2.0f);  // the rewarded advert loads (the saved countdown puts off the interstitial)
    ASSERT_FALSE(Adverts()->IsOverlayShowing());
    ASSERT_EQ(Adverts()->GetRewardAdState(), Platform::RewardAdState::Loaded);

    Tap("Canvas/Screens/game/HintButton");
    Wait(0.3f);
    ASSERT_EQ(TopPopupId(), "not_enough_coins");
    EXPECT_EQ(GameController::Instance()->Coins(), 5);
    ASSERT_NE(world.Find("PopupCanvas/Popups/NotEnoughCoinsPopup/AdvertButton"), nullptr) << "no offer of the advert";
    Tap("PopupCanvas/Popups/NotEnoughCoinsPopup/AdvertButton");
    EXPECT_TRUE(Adverts()->IsOverlayShowing());
    Wait(5.5f);
    Play("0 down 540 960\n1 up 540 960\n");
    Wait(0.5f);
    EXPECT_EQ(TopPopupId(), "reward_ad_granted");
    EXPECT_EQ(GameController::Instance()->Coins(), 30);
    Tap("PopupCanvas/Popups/RewardAdGrantedPopup/ClaimButton");
    Wait(0.5f);
    // Affordable again: the button's own colour is back.
    EXPECT_NE(hint->targetGraphic->GetColor(), (Color{0.42f, 0.44f, 0.50f, 1}));
}

TEST_F(MainGridOffers, WithoutALoadedAdvertTheNotEnoughCoinsPopupOffersNone) {
    SaveCompletedLevels(0, 5);
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    Tap("Canvas/Screens/home/PlayButton");
    Wait(0.5f);
    Tap("Canvas/Screens/game/MultiHintButton");
    Wait(0.3f);
    ASSERT_EQ(TopPopupId(), "not_enough_coins");
    EXPECT_EQ(world.Find("PopupCanvas/Popups/NotEnoughCoinsPopup/AdvertButton"), nullptr);
    EXPECT_EQ(Get<Button>("PopupCanvas/Popups/NotEnoughCoinsPopup/OkButton")->Owner().Transform().AnchoredPosition().x, 0);
}

}  // namespace
}  // namespace Lexiweave::App
