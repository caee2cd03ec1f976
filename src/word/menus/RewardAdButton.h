#pragma once
// The button that offers a rewarded advert for coins. It stays hidden until
// an advert has loaded (or always shows in test mode), grants the coins when
// the advert network reports the reward, and shows "reward_ad_granted" with
// (coins granted, balance before, balance after). It hides again when the
// advert closes or when a press finds nothing loaded.

#include <string>

#include "common/UIComponent.h"
#include "engine/core/Event.h"

namespace Lexiweave {

class RewardAdButton : public UIComponent {
public:
    std::string_view TypeName() const override { return "Lexiweave.RewardAdButton"; }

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
    void OnDestroy() override;

private:
    void SetShown(bool shown) { Owner().SetActive(shown); }

    unsigned clickToken_ = 0;
    unsigned loadedToken_ = 0;
    bool subscribed_ = false;
    bool loadedSinceAwake_ = false;
};

}  // namespace Lexiweave
