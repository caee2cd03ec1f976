/*
 * Counts extra words up to a capacity, draws the fill and pays coins for a full jar. Awake
 * restores the count from the save and Start subscribes to the game controller's event, which then
 * runs AddWord. Open empties the jar only after the payment has changed the balance. Show redraws
 * the ring and marker from count_, so code that changes the count calls it afterwards.
 */
#include "word/game/ExtraWordJar.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "platform/Record.h"
#include "platform/SoundService.h"
#include "word/field/CoinController.h"
#include "word/game/GameController.h"

namespace Lexiweave {

void ExtraWordJar::Awake() {
    if (Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance()) {
        registry->Register(*this);
        if (auto saved = registry->GetSaveData(saveId)) {
            const int64_t count = (*saved)["count"].Int();
            if (!saved->IsObject())
                Engine::Log::Warning("[ExtraWordJar] The saved jar is not a record; the jar starts empty");
            else if (count < 0)
                Engine::Log::Warning("[ExtraWordJar] A negative count in the save reads as an empty jar");
            else if (count > std::max(capacity, 0))
                Engine::Log::Warning("[ExtraWordJar] The saved count " + (*saved)["count"].Text() +
                                     " is more than a full jar holds; the jar reads as full");
            // The clamp works in 64 bits, before the cast, so a huge saved number cannot wrap.
            // With a capacity of 10, 25 reads as 10 and -3 as 0.
            count_ = int(std::clamp<int64_t>(count, 0, std::max(capacity, 0)));
        }
    }
    Show();
}

void ExtraWordJar::Start() {
    // The controller wakes first; listening here also finds one made later.
    if (GameController* game = GameController::Instance()) {
        listener_ = game->onExtraWordFound.AddListener([this](const std::string&) { AddWord(); });
        listening_ = true;
    }
}

void ExtraWordJar::OnDestroy() {
    // listener_ means something only once Start has subscribed, hence the flag.
    if (listening_)
        if (GameController* game = GameController::Instance()) game->onExtraWordFound.RemoveListener(listener_);
    if (Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance()) registry->Unregister(*this);
}

void ExtraWordJar::AddWord() {
    if (count_ < capacity) {
        ++count_;
        Platform::SaveRegistry::RequestSavePoint();
    }
    Show();
}

void ExtraWordJar::Open() {
    GameController* game = GameController::Instance();
    if (!IsFull() || !game) return;
    const int before = game->Coins();
    game->GiveCoins(coinsPerJar, false);
    const int after = game->Coins();
    // A partial payment still empties the jar; only an unchanged balance counts as refused.
    if (after == before && coinsPerJar > 0) return;  // a balance at the top takes nothing: the jar stays full
    count_ = 0;
    Platform::SaveRegistry::RequestSavePoint();
    Show();
    CoinController* coins = CoinController::Instance();
    Engine::SceneObject* from = coinsFrom.Get();
    // Every coin starts from the same transform, so the vector repeats one pointer, at least once.
    if (coins && from)
        coins->AnimateCoins(before, after, std::vector<Engine::RectTransform*>(size_t(std::max(1, coinsToFly)), &from->Transform()));
    else if (coins)
        coins->SetCoinsText(after);
}

void ExtraWordJar::Show() {
    // Four words of ten fill 0.4 of the ring; the casts keep integer division from giving 0.
    const float share = capacity > 0 ? float(std::min(count_, capacity)) / float(capacity) : 0.f;
    if (Engine::Image* image = ring.Get()) image->SetFillAmount(share);
    if (Engine::SceneObject* marker = fullMarker.Get()) marker->SetActive(IsFull());
}

Platform::Record ExtraWordJar::Save() {
    Platform::Record root;
    root.Add("count", count_);
    return root;
}

}  // namespace Lexiweave
