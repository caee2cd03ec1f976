/*
 * Unpacks the values a reward popup is shown with, fills its captions and, on hiding, hands the
 * old and new balance to the coin counter. OnShowing stores the balances that OnHiding reads, so
 * the animation runs only as the popup goes away.
 */
#include "word/menus/RewardAdGrantedPopup.h"

#include <string>
#include <vector>

#include "platform/CaptionFormat.h"
#include "word/field/CoinController.h"
#include "word/menus/PopupValueReader.h"

namespace Lexiweave {

void RewardAdGrantedPopup::OnShowing(const Platform::PopupValues& inData) {
    Popup::OnShowing(inData);
    PopupValueReader in(inData);
    coinsRewarded = in.Int(0);
    animateFromCoins = in.Int(1);
    animateToCoins = in.Int(2);
    if (Engine::Text* text = coinsRewardedText.Get()) text->SetText("x " + std::to_string(coinsRewarded));
    // OnHiding switches the marker off, so each showing has to switch it on again.
    if (Engine::SceneObject* marker = coinMarker.Get()) marker->SetActive(true);
    if (Engine::Text* line = runDayText.Get()) {
        // Shown with three values only, index 3 is missing and reads as 0, which hides the line.
        const int day = in.Int(kRunDay);
        line->Owner().SetActive(day > 0);
        if (day > 0) {
            std::string caption =
                Platform::FormatCaption(runDayFormat, {std::to_string(day), std::to_string(in.Int(kRunDayCoins))});
            if (const int extra = in.Int(kExtraWordCoins); extra > 0)
                caption += Platform::FormatCaption(extraCoinsFormat, {std::to_string(extra)});
            line->SetText(caption);
        }
    }
}

void RewardAdGrantedPopup::OnClaimButtonClicked() { Hide(false); }

void RewardAdGrantedPopup::OnHiding() {
    Popup::OnHiding();
    Engine::SceneObject* marker = coinMarker.Get();
    if (CoinController* coins = CoinController::Instance()) {
        // Five coins whatever the amount: the counter carries the real number.
        if (marker)
            coins->AnimateCoins(animateFromCoins, animateToCoins,
                                std::vector<Engine::RectTransform*>(CoinsToFly, &marker->Transform()));
        else
            coins->SetCoinsText(animateToCoins);
    }
    // The marker goes off last, after its transform has been passed on as the start of the coins.
    if (marker) marker->SetActive(false);
}

}  // namespace Lexiweave
