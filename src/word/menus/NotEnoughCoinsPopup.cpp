/*
 * Closes the popup from either button and decides at each opening whether the advert is offered.
 * That decision sets the advert button's visibility and the OK button's place together.
 */
#include "word/menus/NotEnoughCoinsPopup.h"

#include "engine/core/SceneObject.h"
#include "platform/AdvertsService.h"

namespace Lexiweave {

void NotEnoughCoinsPopup::Start() {
    // The listeners hold a handle instead of a bare pointer, so a press can check that the popup
    // still exists and is showing.
    Engine::Handle<NotEnoughCoinsPopup> self(this);
    if (Engine::Button* ok = okButton.Get())
        ok->onClick.AddListener([self] {
            if (NotEnoughCoinsPopup* p = self.Get(); p && p->IsShowing()) p->Hide(false);
        });
    // The advert button's own listener (added when it woke) starts the advert; this one makes way for it.
    if (Engine::Button* advert = advertButton.Get())
        advert->onClick.AddListener([self] {
            if (NotEnoughCoinsPopup* p = self.Get(); p && p->IsShowing()) p->Hide(false);
        });
}

void NotEnoughCoinsPopup::OnShowing(const Platform::PopupValues& inData) {
    Popup::OnShowing(inData);
    auto* adverts = Platform::AdvertsService::Instance();
    // The state is read once per opening; an advert that loads later does not appear until the
    // next one.
    const bool offer = adverts && adverts->GetRewardAdState() == Platform::RewardAdState::Loaded;
    if (Engine::Button* advert = advertButton.Get()) advert->Owner().SetActive(offer);
    if (Engine::Button* ok = okButton.Get()) {
        Engine::RectTransform& t = ok->Owner().Transform();
        // OK moves aside only when an advert is loaded and the button for it exists.
        t.SetAnchoredPosition({offer && advertButton ? okBesideX : okAloneX, t.AnchoredPosition().y});
    }
}

bool NotEnoughCoinsPopup::OffersAdvert() const {
    const Engine::Button* advert = advertButton.Get();
    return advert && advert->Owner().ActiveSelf();
}

}  // namespace Lexiweave
