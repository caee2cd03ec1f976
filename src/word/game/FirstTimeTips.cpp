/*
 * Decides in each frame whether a one-time tip opens, stays or closes. While showing_ is
 * kTipCount, Update looks for a tip that is due, and Show hangs the card on its anchor and stores
 * the tip as seen. Otherwise Update ages the tip and either dismisses it or pulses its target
 * through Beat.
 */
#include "word/game/FirstTimeTips.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/io/SettingsStore.h"
#include "platform/Comfort.h"
#include "platform/PopupService.h"
#include "platform/ScreenService.h"
#include "word/field/GuidingHand.h"
#include "word/game/ExtraWordJar.h"
#include "word/game/GameController.h"

namespace Lexiweave {

void FirstTimeTips::Awake() {
    if (Engine::SceneObject* card = bubble.Get()) card->SetActive(false);
}

bool FirstTimeTips::Seen(Tip tip) const {
    return Engine::SettingsStore::Instance().GetInt(places[tip].seenKey, 0) != 0;
}

bool FirstTimeTips::Due(Tip tip) const {
    const GameController* game = GameController::Instance();
    // A place without a target switches its tip off. In the cases below a balance equal to the
    // price is enough.
    if (!game || !places[tip].target || Seen(tip)) return false;
    switch (tip) {
    case kHint: return game->Coins() >= game->CoinCostPerHint();
    case kMultiHint: return game->Coins() >= game->CoinCostPerMultiHint();
    case kTargetHint: return game->Coins() >= game->CoinCostPerTargetHint();
    case kJar: return jar && jar->IsFull();
    default: return false;
    }
}

// On the game screen of a level being played, with nothing else asking for the player's eyes.
bool FirstTimeTips::MayShow() const {
    const GameController* game = GameController::Instance();
    const Platform::ScreenService* screens = Platform::ScreenService::Instance();
    const Platform::PopupService* popups = Platform::PopupService::Instance();
    if (!game || !game->CurrentActiveLevel() || game->PlayerSelectingHint()) return false;
    if (!screens || screens->CurrentScreenId() != "game") return false;
    if (popups && popups->IsAnyPopupShowing()) return false;
    return !(guide && guide->IsTeaching());
}

void FirstTimeTips::Update() {
    if (showing_ != kTipCount) {
        shownFor_ += Engine::Time::UnscaledDeltaTime();
        const Platform::ScreenService* screens = Platform::ScreenService::Instance();
        const GameController* game = GameController::Instance();
        const Platform::PopupService* popups = Platform::PopupService::Instance();
        // The stored address is only compared, never followed, so it need not keep the level
        // alive.
        const bool levelChanged = !game || game->CurrentActiveLevel().get() != shownInLevel_;
        const bool covered = popups && popups->IsAnyPopupShowing();
        if (shownFor_ >= showSeconds || levelChanged || covered || !screens || screens->CurrentScreenId() != "game")
            return Dismiss();
        // With beatSeconds at 0.8 and 1.0 seconds shown, phase is 0.25 and the scale about 1.057.
        // Half a sine wave per beat means the target grows and returns but never shrinks below its
        // own size.
        const float phase = beatSeconds > 0 ? std::fmod(shownFor_, beatSeconds) / beatSeconds : 0;
        Beat(Platform::Comfort::ReducedMotion() ? 1 : 1 + beatScale * std::sin(phase * 3.14159265f));
        return;
    }
    if (!MayShow()) return;
    // The jar comes before the limit of one hint tip a level, so it can follow a hint tip in the
    // same level.
    if (Due(kJar)) return Show(kJar);
    // MayShow has just confirmed the controller and an active level, so neither is tested again.
    const void* level = GameController::Instance()->CurrentActiveLevel().get();
    if (level == hintTipLevel_) return;
    for (Tip tip : {kHint, kMultiHint, kTargetHint})
        if (Due(tip)) {
            hintTipLevel_ = level;
            return Show(tip);
        }
}

void FirstTimeTips::Show(Tip tip) {
    Engine::SceneObject* card = bubble.Get();
    const Place& place = places[tip];
    Engine::SceneObject* anchor = place.anchor.Get();
    if (!card || !anchor) return;
    card->SetParent(anchor, false);
    const Engine::Vec2 size = card->Transform().SizeDelta();
    const Engine::Vec2 below = anchor->Transform().SizeDelta();
    // Half the difference in width lines up the edges: a card 400 wide over an anchor 100 wide
    // moves by 150 and spans -50 to 350 around the anchor's middle.
    const float reach = place.side * (size.x - below.x) / 2;
    card->Transform().SetAnchoredPosition({reach, below.y / 2 + gap + size.y / 2});
    // Its corner points down at the anchor's middle.
    if (Engine::SceneObject* corner = pointer.Get()) corner->Transform().SetAnchoredPosition({-reach, -size.y / 2});
    if (Engine::Text* text = bubbleText.Get()) text->SetText(place.caption);
    card->SetActive(true);
    showing_ = tip;
    shownFor_ = 0;
    shownInLevel_ = GameController::Instance()->CurrentActiveLevel().get();
    // Seen once shown: a tip the player was shown is never shown again, whatever they do next.
    Engine::SettingsStore& settings = Engine::SettingsStore::Instance();
    settings.SetInt(place.seenKey, 1);
    settings.Save();
}

void FirstTimeTips::Beat(float scale) {
    // kTipCount is one past the end of places, so this guard also lets Dismiss run with no tip
    // showing.
    if (showing_ == kTipCount) return;
    if (Engine::SceneObject* target = places[showing_].target.Get()) target->Transform().SetLocalScale({scale, scale, 1});
}

void FirstTimeTips::Dismiss() {
    // The scale goes back first, because Beat finds its target through showing_.
    Beat(1);
    showing_ = kTipCount;
    if (Engine::SceneObject* card = bubble.Get()) card->SetActive(false);
}

}  // namespace Lexiweave
