/*
 * Turns a Back press into a scene change, but only after a chain of early returns has ruled out
 * every other use of that press. Start subscribes to screen switches and stores the frame of the
 * latest one; Update compares it with the current frame before it calls Leave.
 */
#include "app/LeaveToHub.h"

#include "engine/core/World.h"
#include "platform/AdvertsService.h"
#include "platform/PopupService.h"
#include "platform/ScreenService.h"

namespace Lexiweave::App {

void LeaveToHub::Leave() {
    Engine::World& world = Owner().GetWorld();
    if (world.Scenes().HasScene(hubScene)) world.Scenes().Load(hubScene);
}

void LeaveToHub::Start() {
    if (auto* screens = Platform::ScreenService::Instance())
        screens->OnSwitchingScreens.AddListener([self = Engine::Handle<LeaveToHub>(this)](const std::string&,
                                                                                          const std::string&) {
            // The listener holds a handle instead of a bare pointer, so a switch raised after this
            // component is gone does nothing.
            if (!self) return;
            self->switched_ = true;
            self->switchedFrame_ = self->Owner().GetWorld().Time().frameCount;
        });
}

void LeaveToHub::Update() {
    if (!Owner().GetWorld().GetInput().GetKeyDown(Engine::Key::Back)) return;
    if (auto* popups = Platform::PopupService::Instance())
        if (popups->IsAnyPopupShowing() || popups->BackKeyConsumedThisFrame()) return;
    if (auto* adverts = Platform::AdvertsService::Instance(); adverts && adverts->BackKeyConsumedThisFrame()) return;
    auto* screens = Platform::ScreenService::Instance();
    if (!screens || screens->CurrentScreenId() != screens->HomeScreenId()) return;
    // switched_ is needed because switchedFrame_ starts at 0, which would otherwise match frame 0
    // with no switch made.
    if (switched_ && switchedFrame_ == Owner().GetWorld().Time().frameCount) return;
    Leave();
}

}  // namespace Lexiweave::App
