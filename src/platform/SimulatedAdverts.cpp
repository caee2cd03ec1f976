/*
 * Shows interstitial and rewarded adverts as an opaque overlay with a caption and a countdown, and
 * plays through their loading, watching and closing by timers. A show request is checked, sets
 * showing_ and opens the overlay; from then on Update() advances its clock, grants the reward when
 * its time is reached and passes key presses and taps to CloseOverlay(). That restores keyboard
 * navigation and, after a rewarded advert, starts the wait for the next one. One overlay shows at
 * a time, and both show methods answer false while it is open.
 */
#include "platform/SimulatedAdverts.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/AdvertFrequency.h"
#include "platform/Captions.h"

namespace Platform {

namespace {

// The texts keep this far from the screen's sides (reference units).
constexpr float kSideMargin = 100;

}  // namespace

void SimulatedAdverts::Awake() {
    Owner().GetWorld().Services().Set<AdvertsService>(this);
    frequency_ = &AdvertFrequency::For(Owner().GetWorld());
    BuildOverlay();
}

// An empty language leaves the choice to Captions; otherwise the text is taken in the language set
// here.
std::string SimulatedAdverts::Caption(std::string_view name, std::initializer_list<std::string> values) const {
    const std::string key = "hub.advert." + std::string(name);
    return language.empty() ? Captions::Text(key, values) : Captions::TextIn(language, key, values);
}

void SimulatedAdverts::OnDestroy() {
    // Gone with its scene while showing: the keys go back to the screens that follow.
    if (IsOverlayShowing())
        if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->sendNavigationEvents = navigationWas_;
    // Unregister() rather than Release(), so the count as it stands now is kept for the registry's
    // later writes.
    if (SaveRegistry* registry = SaveRegistry::Instance()) registry->Unregister(*this);
    Owner().GetWorld().Services().Clear<AdvertsService>(this);
}

Record SimulatedAdverts::Save() {
    Record r = Record::MakeDictionary();
    r.Add("interstitials_shown", interstitialsShown_);
    return r;
}

void SimulatedAdverts::BuildOverlay() {
    // Its own canvas, drawn over everything else of the scene.
    Engine::SceneObject& root = Engine::SceneObject::Create("advert_overlay", &Owner());
    Engine::Canvas& canvas = root.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = 1000;
    Engine::SceneObject& shade = Engine::SceneObject::Create("shade", &root);
    shade.Transform().StretchToParent();
    shade.Transform().SetSizeDelta({4000, 4000});
    shade.AddComponent<Engine::Graphic>().SetColor({0.05f, 0.05f, 0.08f, 1});  // opaque: nothing of the game shows through

    Engine::SceneObject& title = Engine::SceneObject::Create("caption", &root);
    // 1080 less the margin of 100 on both sides leaves the text 880 wide; longer captions wrap.
    title.Transform().SetCentered({1080 - 2 * kSideMargin, 200}, {0, 140});
    Engine::Text& titleText = title.AddComponent<Engine::Text>();
    titleText.SetFontSize(72);
    titleText.SetBold(true);
    titleText.SetWrap(true);
    caption_ = &titleText;

    Engine::SceneObject& count = Engine::SceneObject::Create("countdown", &root);
    count.Transform().SetCentered({1080 - 2 * kSideMargin, 160}, {0, -60});
    Engine::Text& countText = count.AddComponent<Engine::Text>();
    countText.SetFontSize(48);
    countText.SetWrap(true);
    countText.SetColor({0.8f, 0.8f, 0.85f, 1});
    countdown_ = &countText;

    // Built once and switched off; ShowOverlay() and CloseOverlay() only toggle it.
    root.SetActive(false);
    overlay_ = &root;
}

void SimulatedAdverts::Start() {
    if (SaveRegistry* registry = SaveRegistry::Instance()) {
        registry->Register(*this);
        // Without a saved record the count is left as it is.
        if (auto saved = registry->GetSaveData(SaveId())) interstitialsShown_ = int((*saved)["interstitials_shown"].Int());
    }
    // Only this availability starts the loading here; Update() then counts timer_ down until the
    // advert is Loaded.
    if (availability == Availability::Always) {
        rewardState_ = RewardAdState::Loading;
        timer_ = rewardLoadDelay;
    }
}

bool SimulatedAdverts::IsOverlayShowing() const { return showing_ != Showing::None; }

bool SimulatedAdverts::CanClose() const {
    switch (showing_) {
        case Showing::Interstitial: return overlayElapsed_ >= interstitialCloseDelay;
        case Showing::Rewarded: return true;  // closing early forfeits the reward
        case Showing::None: return false;
    }
    return false;
}

// showing_ must be set before this is called, because RefreshCaption() at the end picks the
// countdown's text by it.
void SimulatedAdverts::ShowOverlay(const std::string& title) {
    overlayElapsed_ = 0;
    openedFrame_ = Owner().GetWorld().Time().frameCount;
    if (caption_) caption_->SetText(title);
    if (overlay_) {
        overlay_->SetActive(true);
        overlay_->SetAsLastSibling();
    }
    // The keys are the advert's while it shows: Enter must not also press the
    // button selected underneath (a result panel's "next level").
    if (Engine::EventSystem* events = Engine::EventSystem::Current()) {
        // Remembered once per opening. Opening again over an open overlay would store false here
        // and leave navigation off after closing, which the IsOverlayShowing() checks of the show
        // methods prevent.
        navigationWas_ = events->sendNavigationEvents;
        events->sendNavigationEvents = false;
    }
    RefreshCaption();
}

bool SimulatedAdverts::ShowInterstitialAd(const InterstitialPlacement& placement) {
    if (availability == Availability::Never || IsOverlayShowing()) return false;
    const double now = Owner().GetWorld().Time().unscaledTime;
    AdvertFrequency* frequency = frequency_.Get();
    // With frequencyRules off nothing is refused, yet the showing is still reported to the
    // frequency below, so its record stays complete.
    if (frequency && frequencyRules)
        if (std::optional<std::string> refusal = frequency->Refusal(placement, now)) {
            Engine::Log::Info("[Adverts] No interstitial (" + *refusal + ")");
            return false;
        }
    if (frequency) frequency->Shown(now);
    showing_ = Showing::Interstitial;
    ++interstitialsShown_;
    ShowOverlay(Caption("interstitial"));
    return true;
}

void SimulatedAdverts::ReportMilestone(AdvertMilestone milestone) {
    if (AdvertFrequency* frequency = frequency_.Get()) frequency->Count(milestone);
}

// A false answer means neither callback will be called. After true, onGranted is called only if
// the advert is watched to its length, and onClosed when the overlay is closed, with or without
// the reward.
bool SimulatedAdverts::ShowRewardAd(Closed onClosed, Granted onGranted) {
    if (rewardState_ != RewardAdState::Loaded || IsOverlayShowing()) return false;
    rewardState_ = RewardAdState::Showing;
    showing_ = Showing::Rewarded;
    rewardWatched_ = false;
    rewardClosed_ = std::move(onClosed);
    rewardGranted_ = std::move(onGranted);
    ShowOverlay(Caption("rewarded"));
    return true;
}

void SimulatedAdverts::RefreshCaption() {
    if (!countdown_) return;
    std::string text;
    if (showing_ == Showing::Interstitial) {
        float left = interstitialCloseDelay - overlayElapsed_;
        // Rounded up, so 2.3 seconds left reads 3, and 1 stays until the time has run out; 0 is
        // never shown.
        text = left > 0 ? Caption("closeIn", {std::to_string(int(std::ceil(left)))}) : Caption("tapToClose");
    } else if (showing_ == Showing::Rewarded) {
        float left = rewardLength - overlayElapsed_;
        text = left > 0 ? Caption("rewardIn", {std::to_string(int(std::ceil(left)))}) : Caption("rewardEarned");
    }
    // Called every frame while showing, but the text changes about once a second, so it is set
    // only when it differs.
    if (countdown_->GetText() != text) countdown_->SetText(text);
}

bool SimulatedAdverts::BackKeyConsumedThisFrame() const {
    if (!Owner().GetWorld().GetInput().GetKeyDown(Engine::Key::Back)) return false;
    // The closing frame counts too: whether another component asks before or after this one's
    // Update() closed the overlay, the answer is the same and the key is not used twice.
    return IsOverlayShowing() || closedFrame_ == Owner().GetWorld().Time().frameCount;
}

// Does nothing while CanClose() refuses, so an early tap on an interstitial is simply ignored.
void SimulatedAdverts::CloseOverlay() {
    if (!CanClose()) return;
    Showing was = showing_;
    showing_ = Showing::None;
    closedFrame_ = Owner().GetWorld().Time().frameCount;
    if (overlay_) overlay_->SetActive(false);
    if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->sendNavigationEvents = navigationWas_;
    if (was == Showing::Rewarded) {
        if (rewardState_ == RewardAdState::Showing) rewardState_ = RewardAdState::Shown;
        // Taken out, and all state reset, before it is called, because the callback may ask for an
        // advert itself: an interstitial can then open, while another rewarded one is refused
        // until it has loaded again. Clearing the grant callback as well means an advert closed
        // early cannot pay out later.
        Closed closed = std::move(rewardClosed_);
        rewardClosed_ = nullptr;
        rewardGranted_ = nullptr;
        rewardState_ = RewardAdState::Wait;
        timer_ = rewardReloadDelay;
        if (closed) closed();
    }
}

void SimulatedAdverts::Update() {
    float dt = Engine::Time::UnscaledDeltaTime();
    // The cycle runs whether or not an overlay shows: Wait counts down rewardReloadDelay, Loading
    // then counts rewardLoadDelay, and Loaded stays until the advert is shown.
    if (rewardState_ == RewardAdState::Loading || rewardState_ == RewardAdState::Wait) {
        timer_ -= dt;
        if (timer_ <= 0) {
            if (rewardState_ == RewardAdState::Wait) {
                rewardState_ = RewardAdState::Loading;
                timer_ = rewardLoadDelay;
            } else {
                rewardState_ = RewardAdState::Loaded;
                OnRewardAdLoaded();
            }
        }
    }
    if (showing_ == Showing::None) return;
    overlayElapsed_ += dt;
    // The reward comes while the overlay is still open, not on closing, and rewardWatched_ keeps
    // the frames after it from granting again. With a length of 5 seconds, closing at 4.9 gives
    // nothing.
    if (showing_ == Showing::Rewarded && !rewardWatched_ && overlayElapsed_ >= rewardLength) {
        rewardWatched_ = true;
        rewardState_ = RewardAdState::Shown;
        // Called through a copy, which stays alive while it runs even if the member is cleared
        // meanwhile.
        if (Granted granted = rewardGranted_) granted("coins", 1);
    }
    RefreshCaption();
    Engine::Input& input = Owner().GetWorld().GetInput();
    bool pressed = input.GetKeyDown(Engine::Key::Back) || input.GetKeyDown(Engine::Key::Submit);
    // A tap counts on release and anywhere on the screen, as the position is not looked at.
    for (const Engine::PointerEvent& e : input.PointerEvents())
        if (e.kind == Engine::PointerEvent::Kind::Up) pressed = true;
    // The tap that opened the advert (a button's click comes on the release) is not one that closes it.
    if (pressed && Owner().GetWorld().Time().frameCount != openedFrame_) CloseOverlay();
}

}  // namespace Platform
