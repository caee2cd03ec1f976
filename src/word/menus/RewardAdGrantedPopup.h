#pragma once
// Confirms a rewarded advert's coins ("x 25"); when it closes, five coins fly
// from its coin marker while the counter runs from the old balance to the
// new. Shown with (coins granted, balance before, balance after).

#include "engine/ui/Text.h"
#include "platform/PopupService.h"

namespace Lexiweave {

class RewardAdGrantedPopup : public Platform::Popup {
public:
    std::string_view TypeName() const override { return "Lexiweave.RewardAdGrantedPopup"; }

    Engine::Handle<Engine::Text> coinsRewardedText;
    Engine::Handle<Engine::SceneObject> coinMarker;  // where the coins start
    int coinsRewarded = 0;
    int animateFromCoins = 0;
    int animateToCoins = 0;

    static constexpr int CoinsToFly = 5;

    void OnShowing(const Platform::PopupValues& inData) override;
    void OnClaimButtonClicked();
    void OnHiding() override;
};

}  // namespace Lexiweave
