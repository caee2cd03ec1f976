#pragma once
// The coin total in the top bar, and the coin-flight effect: one coin image
// per awarded coin flies from where it was earned (a board cell, a popup) to
// the counter's icon, and the number steps up as each coin lands. The total
// itself belongs to the game controller; this only shows what it is given.

#include <cstdint>
#include <vector>

#include "common/ObjectPool.h"
#include "common/SingletonComponent.h"
#include "engine/ui/Text.h"

namespace Lexiweave {

class UIAnimation;

class CoinController : public SingletonComponent<CoinController> {
public:
    std::string_view TypeName() const override { return "Lexiweave.CoinController"; }

    // ---- authored in the scene ---------------------------------------------------
    Engine::Handle<Engine::Text> coinsText;
    // The coin icon beside the total: where every flying coin ends, and its final size.
    Engine::Handle<Engine::SceneObject> animateTo;
    // The layer the coins fly in; it must draw over the board and the popups that award coins.
    Engine::Handle<Engine::SceneObject> animationContainer;
    // The flying coin image, cloned by the pool.
    Engine::Handle<Engine::SceneObject> coinTemplate;
    float animationDuration = 0.5f;  // seconds of one coin's flight
    float delayBetweenCoins = 0.1f;  // seconds between consecutive coins' starts

    // Shows `coins` at once, as plain digits; coins still flying land without changing it.
    void SetCoinsText(int coins);
    // Flies one coin from each rectangle (the same one may appear several
    // times); the counter climbs from `fromCoinAmount` and shows
    // `toCoinAmount` when the last coin lands. The rectangles are read at once.
    void AnimateCoins(int fromCoinAmount, int toCoinAmount, const std::vector<Engine::RectTransform*>& fromRects);

    // The images made for flights so far (free ones are switched off).
    const ObjectPool& CoinPool() const { return coinPool_; }

protected:
    void Start() override;

private:
    void EnsurePool();
    void ShowCoins(int coins);
    void AnimateCoin(const Engine::RectTransform& source, float startDelay, int setCoinAmountTextTo);
    void PlayAnimation(UIAnimation& anim, float startDelay);
    Engine::Routine WaitThenSetCoinsText(int coinAmount, float waitTime, uint64_t flight);

    ObjectPool coinPool_;
    bool poolMade_ = false;
    uint64_t flightNumber_ = 0;       // one per AnimateCoins
    uint64_t newestFlightShown_ = 0;  // the latest flight whose coin has set the counter
};

}  // namespace Lexiweave
