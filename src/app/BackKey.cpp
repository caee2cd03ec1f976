/*
 * Calls `onBack` on a back press unless an advert or popup claims it; a missing service claims
 * nothing.
 */
#include "app/BackKey.h"

#include "engine/core/World.h"
#include "platform/AdvertsService.h"
#include "platform/PopupService.h"

namespace Lexiweave::App {

void BackKey::Update() {
    if (!onBack || !Owner().GetWorld().GetInput().GetKeyDown(Engine::Key::Back)) return;
    if (auto* adverts = Platform::AdvertsService::Instance(); adverts && adverts->BackKeyConsumedThisFrame()) return;
    // A popup that this press has already closed would no longer show, hence the second test.
    if (auto* popups = Platform::PopupService::Instance())
        if (popups->IsAnyPopupShowing() || popups->BackKeyConsumedThisFrame()) return;
    onBack();
}

}  // namespace Lexiweave::App
