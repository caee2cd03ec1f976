#pragma once
// Adverts. An interstitial is shown on request, answering whether one was
// shown. A rewarded advert loads in the background (OnRewardAdLoaded when it
// is ready) and is shown with a closed callback and a reward callback; the
// reward comes only when the advert was watched to the end.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "platform/ServiceSlot.h"

namespace Platform {

enum class RewardAdState { None = 0, Loading = 1, Loaded = 2, Showing = 3, Shown = 4, Wait = 5 };

class AdvertsService {
public:
    virtual ~AdvertsService() = default;
    static AdvertsService* Instance() { return ServiceSlot<AdvertsService>::Get(); }

    virtual bool ShowInterstitialAd() = 0;
    virtual RewardAdState GetRewardAdState() const = 0;
    using Closed = std::function<void()>;
    using Granted = std::function<void(const std::string& rewardId, double rewardAmount)>;
    virtual bool ShowRewardAd(Closed onClosed, Granted onGranted) = 0;
    // An advert covering the screen took the back key this frame (screens then leave it alone).
    virtual bool BackKeyConsumedThisFrame() const { return false; }

    Engine::Event<> OnRewardAdLoaded;
};

}  // namespace Platform
