#include "word/menus/RewardAdButton.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "platform/AdvertsService.h"
#include "platform/PopupService.h"
#include "word/model/WordGame.h"

namespace Lexiweave {

void RewardAdButton::Awake() {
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

// Hidden from the first frame on, unless in test mode or an advert loaded
// since the button woke; one that loaded before it existed does not count,
// the next one will. Decided here rather than on waking, so settings given
// right after the component was added still apply.
void RewardAdButton::Start() { SetShown(testMode || loadedSinceAwake_); }

void RewardAdButton::OnDestroy() {
    if (subscribed_)
        if (auto* adverts = Platform::AdvertsService::Instance()) adverts->OnRewardAdLoaded.RemoveListener(loadedToken_);
    subscribed_ = false;
}

void RewardAdButton::OnRewardAdLoaded() {
    loadedSinceAwake_ = true;
    SetShown(true);
}
void RewardAdButton::OnRewardAdClosed() { SetShown(false); }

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
    adverts->ShowRewardAd(
        [self] {
            if (RewardAdButton* b = self.Get()) b->OnRewardAdClosed();
        },
        [self](const std::string& rewardId, double rewardAmount) {
            if (RewardAdButton* b = self.Get()) b->OnRewardAdGranted(rewardId, rewardAmount);
        });
}

void RewardAdButton::OnRewardAdGranted(const std::string& /*rewardId*/, double /*rewardAmount*/) {
    WordGame* game = WordGame::Instance();
    if (!game) return;
    int before = game->Coins();
    game->GiveCoins(coinsToReward, false);
    int after = game->Coins();
    if (auto* popups = Platform::PopupService::Instance())
        popups->Show("reward_ad_granted", {coinsToReward, before, after});
}

}  // namespace Lexiweave
