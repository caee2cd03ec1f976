#pragma once
// Confirms a rewarded advert's coins ("x 25"); when it closes, five coins fly
// from its coin marker while the counter runs from the old balance to the
// new. Shown with (coins granted, balance before, balance after).
//
// The puzzle of the day's reward comes through the same popup with three
// values more: the day of the run, the coins for that day and the extra
// words' coins. Its line under the amount then splits them ("ZIUA 3 · 30 + 1");
// without them the line is hidden.

#include <string>

#include "engine/ui/Text.h"
#include "platform/Captions.h"
#include "platform/PopupService.h"

namespace Lexiweave {

class RewardAdGrantedPopup : public Platform::Popup {
public:
    std::string_view TypeName() const override { return "Lexiweave.RewardAdGrantedPopup"; }

    Engine::Handle<Engine::Text> coinsRewardedText;
    Engine::Handle<Engine::SceneObject> coinMarker;  // where the coins start
    Engine::Handle<Engine::Text> runDayText;          // the puzzle of the day's split, under the amount
    std::string runDayFormat = Platform::Caption("word.rewardGranted.runDay");  // the day of the run, its coins
    std::string extraCoinsFormat = " + {0}";          // the extra words' coins, when there are any
    int coinsRewarded = 0;
    int animateFromCoins = 0;
    int animateToCoins = 0;

    static constexpr int CoinsToFly = 5;
    // Where the puzzle of the day's values sit after the three above.
    enum RunValue : size_t { kRunDay = 3, kRunDayCoins = 4, kExtraWordCoins = 5 };

    void OnShowing(const Platform::PopupValues& inData) override;
    void OnClaimButtonClicked();
    void OnHiding() override;
};

}  // namespace Lexiweave
