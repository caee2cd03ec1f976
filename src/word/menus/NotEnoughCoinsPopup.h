#pragma once
// "not_enough_coins": tells the player a hint costs more than they have and,
// when a rewarded advert is loaded as the popup opens, offers it beside the
// OK button (the offer is a RewardAdButton, which plays the advert and
// grants its coins; the popup closes as the advert starts). Without an
// advert the OK button stands alone in the middle.

#include "engine/ui/Button.h"
#include "platform/PopupService.h"

namespace Lexiweave {

class NotEnoughCoinsPopup : public Platform::Popup {
public:
    std::string_view TypeName() const override { return "Lexiweave.NotEnoughCoinsPopup"; }

    Engine::Handle<Engine::Button> okButton;
    Engine::Handle<Engine::Button> advertButton;  // carries a RewardAdButton
    float okAloneX = 0;                           // the OK button's x without the offer
    float okBesideX = 0;                          // and beside it

    void OnShowing(const Platform::PopupValues& inData) override;
    bool OffersAdvert() const;

protected:
    void Start() override;
};

}  // namespace Lexiweave
