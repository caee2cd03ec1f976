#pragma once
// The adverts service without an advert network: an interstitial is a
// full-screen overlay the player can close after a couple of seconds; the
// rewarded advert loads after a short delay (raising OnRewardAdLoaded), plays
// as an overlay with a countdown, grants its reward only when watched to the
// end, and loads again after it closes. Whether adverts are available at all
// is a setting (the app's --ads always|never), so both paths can be played.
// Interstitials obey the network's frequency rules (AdvertFrequency): a
// request they refuse is answered "none shown". The overlay speaks the
// language of the game it shows in.
// Timers run on real time: a paused game does not freeze an advert.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "platform/AdvertFrequency.h"
#include "platform/AdvertsService.h"
#include "platform/SaveRegistry.h"

namespace Engine {
class Text;
}

namespace Platform {

// Its member of the save file ("ads") keeps how many interstitials were shown.
class SimulatedAdverts : public Engine::Component, public AdvertsService, public Saveable {
public:
    enum class Availability { Always, Never };
    std::string_view TypeName() const override { return "Platform.SimulatedAdverts"; }

    Availability availability = Availability::Always;
    float interstitialCloseDelay = 2;  // seconds before an interstitial can be closed
    float rewardLoadDelay = 1.5f;
    float rewardLength = 5;            // seconds to watch for the reward
    float rewardReloadDelay = 1;
    // Off, every interstitial request shows one (a network's test device: for checks of the overlay itself).
    bool frequencyRules = true;
    // The overlay's language ("ro", "en", "es"): the game's that shows it;
    // empty, the device's. Its texts are the hub's captions "advert.*".
    std::string language;

    bool ShowInterstitialAd(const InterstitialPlacement& placement) override;
    void ReportMilestone(AdvertMilestone milestone) override;
    RewardAdState GetRewardAdState() const override { return rewardState_; }
    bool ShowRewardAd(Closed onClosed, Granted onGranted) override;
    // While an overlay shows, and in the frame it closes, the back key is the overlay's.
    bool BackKeyConsumedThisFrame() const override;

    bool IsOverlayShowing() const;
    bool CanClose() const;
    // The overlay's close control (also the back key): closes when allowed.
    void CloseOverlay();
    int InterstitialsShown() const { return interstitialsShown_; }

    std::string SaveId() const override { return "ads"; }
    Record Save() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Showing { None, Interstitial, Rewarded };
    void BuildOverlay();
    void ShowOverlay(const std::string& title);
    void RefreshCaption();
    std::string Caption(std::string_view name, std::initializer_list<std::string> values = {}) const;

    RewardAdState rewardState_ = RewardAdState::None;
    Showing showing_ = Showing::None;
    float timer_ = 0;          // loading / waiting countdown
    float overlayElapsed_ = 0;
    uint64_t openedFrame_ = 0;  // the frame the overlay opened in
    uint64_t closedFrame_ = UINT64_MAX;  // and the one it last closed in
    bool rewardWatched_ = false;
    bool navigationWas_ = true;  // the event system's key navigation before the overlay took the keys
    Closed rewardClosed_;
    Granted rewardGranted_;
    int interstitialsShown_ = 0;
    Engine::Handle<AdvertFrequency> frequency_;  // the run's, kept across scene loads
    Engine::Handle<Engine::SceneObject> overlay_;
    Engine::Handle<Engine::Text> caption_;
    Engine::Handle<Engine::Text> countdown_;
};

}  // namespace Platform
