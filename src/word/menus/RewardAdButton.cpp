#include "word/menus/RewardAdButton.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdvertsService.h"
#include "platform/PopupService.h"
#include "word/model/WordGame.h"

namespace Lexiweave {

namespace {

// The video mark: a dark disc with a play triangle over the button's top right corner.
constexpr float kMarkSize = 66;
constexpr float kMarkInset = 12;  // its centre this far inside the corner, so it overlaps the edge
constexpr int kMarkFont = 36;  // as small as a text may be: 12 CSS px on a 360-px phone

}  // namespace

void RewardAdButton::AddVideoMark() {
    if (Owner().Find(kVideoMarkName)) return;
    Engine::SceneObject& mark = Engine::SceneObject::Create(kVideoMarkName, &Owner());
    Engine::RectTransform& at = mark.Transform();
    at.SetAnchors({1, 1}, {1, 1});
    at.SetPivot({0.5f, 0.5f});
    at.SetSizeDelta({kMarkSize, kMarkSize});
    at.SetAnchoredPosition({-kMarkInset, -kMarkInset});
    Engine::Image& disc = mark.AddComponent<Engine::Image>();
    disc.SetShape(Engine::Image::Shape::Circle);
    disc.SetColor({0.13f, 0.12f, 0.18f, 1});
    disc.SetRaycastTarget(false);  // a press on the mark is the button's
    Engine::SceneObject& play = Engine::SceneObject::Create("Play", &mark);
    play.Transform().SetCentered({kMarkSize, kMarkSize}, {3, 0});  // the triangle's weight sits left of its box's centre
    Engine::Text& symbol = play.AddComponent<Engine::Text>();
    symbol.SetText("▶");
    symbol.SetFontSize(kMarkFont);
    symbol.SetColor({1, 1, 1, 1});
    symbol.SetAlignment(Engine::TextAnchor::MiddleCenter);
}

void RewardAdButton::Awake() {
    AddVideoMark();
    Engine::Handle<RewardAdButton> self(this);
    if (auto* button = Owner().GetComponent<Engine::Button>())
        clickToken_ = button->onClick.AddListener([self] {
            if (RewardAdButton* b = self.Get()) b->OnClick();
        });
    if (auto* adverts = Platform::AdvertsService::Instance()) {
        loadedToken_ = adverts->OnRewardAdLoaded.AddListener([self] {
            if (RewardAdButton* b = self.Get()) b->OnRewardAdLoaded();
        });
        subscribed_ = true;
    }
}

bool RewardAdButton::AdvertLoaded() {
    auto* adverts = Platform::AdvertsService::Instance();
    return adverts && adverts->GetRewardAdState() == Platform::RewardAdState::Loaded;
}

// Shown from the first frame on when in test mode or an advert is loaded,
// whether it loaded before the button existed or since. Decided here rather
// than on waking, so settings given right after the component was added
// still apply.
void RewardAdButton::Start() { SetShown(testMode || loadedSinceAwake_ || AdvertLoaded()); }

// The screen holding the button shows again: an advert may have loaded meanwhile.
void RewardAdButton::OnEnable() {
    if (AdvertLoaded()) SetShown(true);
}

void RewardAdButton::OnDestroy() {
    if (subscribed_)
        if (auto* adverts = Platform::AdvertsService::Instance()) adverts->OnRewardAdLoaded.RemoveListener(loadedToken_);
    subscribed_ = false;
}

void RewardAdButton::OnRewardAdLoaded() {
    loadedSinceAwake_ = true;
    SetShown(true);
}
void RewardAdButton::OnRewardAdClosed() {
    advertOpen_ = false;
    SetShown(false);
    if (std::exchange(grantedPopupDue_, false)) ShowGrantedPopup();
}

void RewardAdButton::OnClick() {
    if (testMode) {
        OnRewardAdGranted("", 0);
        return;
    }
    auto* adverts = Platform::AdvertsService::Instance();
    if (!adverts || adverts->GetRewardAdState() != Platform::RewardAdState::Loaded) {
        SetShown(false);
        Engine::Log::Error("[RewardAdButton] The reward button was clicked but there is no ad loaded to show.");
        return;
    }
    Engine::Handle<RewardAdButton> self(this);
    advertOpen_ = true;
    bool shown = adverts->ShowRewardAd(
        [self] {
            if (RewardAdButton* b = self.Get()) b->OnRewardAdClosed();
        },
        [self](const std::string& rewardId, double rewardAmount) {
            if (RewardAdButton* b = self.Get()) b->OnRewardAdGranted(rewardId, rewardAmount);
        });
    if (!shown) advertOpen_ = false;
}

void RewardAdButton::OnRewardAdGranted(const std::string& /*rewardId*/, double /*rewardAmount*/) {
    WordGame* game = wordGame.Get();
    if (!game) return;
    grantedCoins_ = coinsToReward;
    coinsBefore_ = game->Coins();
    game->GiveCoins(coinsToReward, false);
    coinsAfter_ = game->Coins();
    // The advert still covers the screen: the popup waits for it to close.
    if (advertOpen_ && !testMode)
        grantedPopupDue_ = true;
    else
        ShowGrantedPopup();
}

void RewardAdButton::ShowGrantedPopup() {
    if (auto* popups = Platform::PopupService::Instance())
        popups->Show("reward_ad_granted", {grantedCoins_, coinsBefore_, coinsAfter_});
}

}  // namespace Lexiweave
