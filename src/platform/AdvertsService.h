#pragma once
// Adverts. An interstitial is shown on request, answering whether one was
// shown. A rewarded advert loads in the background (OnRewardAdLoaded when it
// is ready) and is shown with a closed callback and a reward callback; the
// reward comes only when the advert was watched to the end.
//
// An interstitial request says where in the game it comes from, and the
// games report the progress the network's frequency rules count, so the
// network may answer "none shown" (a new player, a level opened again, one
// shown a moment ago); the callers' own cadence goes on regardless.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace Platform {

enum class RewardAdState { None = 0, Loading = 1, Loaded = 2, Showing = 3, Shown = 4, Wait = 5 };

// Where an interstitial is asked for.
struct InterstitialPlacement {
    enum class Kind { WordLevelStart, QuizRoundEnd };
    Kind kind = Kind::WordLevelStart;
    // The word level starting is one the player began before (re-opened, or played again).
    bool levelAlreadyBegun = false;
};

// Progress of the player's that the frequency rules count.
enum class AdvertMilestone { WordLevelCompleted, QuizRoundFinished };

class AdvertsService {
public:
    virtual ~AdvertsService() = default;
    static AdvertsService* Instance() { return Engine::World::CurrentService<AdvertsService>(); }

    virtual bool ShowInterstitialAd(const InterstitialPlacement& placement) = 0;
    // A word level completed for the first time, a quiz round finished.
    virtual void ReportMilestone(AdvertMilestone milestone) { (void)milestone; }
    virtual RewardAdState GetRewardAdState() const = 0;
    using Closed = std::function<void()>;
    using Granted = std::function<void(const std::string& rewardId, double rewardAmount)>;
    virtual bool ShowRewardAd(Closed onClosed, Granted onGranted) = 0;
    // An advert covering the screen took the back key this frame (screens then leave it alone).
    virtual bool BackKeyConsumedThisFrame() const { return false; }

    Engine::Event<> OnRewardAdLoaded;
};

}  // namespace Platform
