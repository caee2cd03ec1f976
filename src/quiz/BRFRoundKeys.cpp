/*
 * Pause and Resume change the time scale, through BRFPause, together with the pause panel, whose
 * visibility is what the keys read as "paused". Update first tidies up after an ended round, then
 * turns a key press into at most one action.
 */
#include "quiz/BRFRoundKeys.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/AdvertsService.h"
#include "platform/PopupService.h"
#include "quiz/BRFGameController.h"
#include "quiz/BRFPause.h"

namespace Brainfair {

namespace {
bool Showing(const Engine::Handle<Engine::SceneObject>& panel) { return panel && panel->ActiveInHierarchy(); }
}  // namespace

bool BRFRoundKeys::CanPause() const {
    const BRFGameController* c = controller.Get();
    // An unset panel counts as not showing, so it does not block pausing.
    return c && !c->IsGameOver() && !Showing(c->seatRow.startCanvas) && !Showing(c->source.xmlLoadErrorCanvas) && !Showing(pausePanel);
}

void BRFRoundKeys::Pause() {
    if (!CanPause()) return;
    if (pause) pause->Pause();
    if (pausePanel) pausePanel->SetActive(true);
}

void BRFRoundKeys::Resume() {
    if (pause) pause->Resume();
    if (pausePanel) pausePanel->SetActive(false);
}

void BRFRoundKeys::OnPause(bool paused) {
    if (paused) Pause();
}

void BRFRoundKeys::Update() {
    BRFGameController* c = controller.Get();
    if (!c) return;
    if (c->IsGameOver()) {
        // The round can be over while the pause panel is open; Resume then closes it and unfreezes
        // time, which the end-of-round waits need.
        if (pauseButton && pauseButton->ActiveSelf()) pauseButton->SetActive(false);
        if (Showing(pausePanel)) Resume();
    }

    const Engine::Input& input = Owner().GetWorld().GetInput();
    const bool back = input.GetKeyDown(Engine::Key::Back);
    if (!back && !input.GetKeyDown(Engine::Key::Pause)) return;
    // Tested before the keys are told apart, so a back press used by an advert also drops a P
    // press in the same frame.
    if (auto* adverts = Platform::AdvertsService::Instance(); adverts && adverts->BackKeyConsumedThisFrame()) return;
    if (auto* popups = Platform::PopupService::Instance(); popups && (popups->IsAnyPopupShowing() || popups->BackKeyConsumedThisFrame())) return;

    if (!back) {
        // P toggles: it resumes from the pause panel as it paused into it.
        if (Showing(pausePanel)) Resume();
        else Pause();
        return;
    }
    // The order matters: CanPause ignores the enlarged image, so testing it sooner would pause the
    // round instead of closing the image.
    if (Showing(pausePanel)) {
        Resume();
    } else if (Showing(c->display.largerImageCanvas)) {
        c->display.largerImageCanvas->SetActive(false);
    } else if (CanPause()) {
        Pause();
    } else {
        // Before the round, after it, or when it could not load: back to the menu, unfrozen.
        Engine::Time::SetTimeScale(1);
        c->MainMenu();
    }
}

}  // namespace Brainfair
