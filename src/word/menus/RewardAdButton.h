#pragma once
// The button that offers a rewarded advert for coins. It shows whenever an
// advert is loaded: it reads the advert's state when it first shows and
// each time its screen shows, and listens for the next load (or it always
// shows, in test mode). It grants the coins when the advert network reports
// the reward and, once the advert has closed, shows "reward_ad_granted" with
// (coins granted, balance before, balance after), so the popup is never
// hidden behind the advert. It hides again when the advert closes or when a
// press finds nothing loaded. The button carries a video mark (a play
// triangle on a dark disc at its top right corner), so the player knows the
// offer plays a video before pressing it.

#include <string>

#include "common/UIComponent.h"
#include "engine/core/Event.h"
#include "word/model/WordGame.h"

namespace Lexiweave {

class RewardAdButton : public UIComponent {
public:
    std::string_view TypeName() const override { return "Lexiweave.RewardAdButton"; }
    // The word game, handed over when the scene builds this view.
    WordGameRef wordGame;

    static constexpr const char* kVideoMarkName = "VideoMark";

    int coinsToReward = 25;
    // Development: the button shows at once and grants without an advert.
    bool testMode = false;

    void OnClick();
    void OnRewardAdLoaded();
    void OnRewardAdClosed();
    void OnRewardAdGranted(const std::string& rewardId, double rewardAmount);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown) { Owner().SetActive(shown); }
    static bool AdvertLoaded();
    void AddVideoMark();
    void ShowGrantedPopup();

    unsigned clickToken_ = 0;
    unsigned loadedToken_ = 0;
    bool subscribed_ = false;
    bool loadedSinceAwake_ = false;
    bool advertOpen_ = false;      // between showing the advert and its closed callback
    bool grantedPopupDue_ = false; // the reward came while the advert was still open
    int grantedCoins_ = 0, coinsBefore_ = 0, coinsAfter_ = 0;
};

}  // namespace Lexiweave
