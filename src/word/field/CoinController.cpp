#include "word/field/CoinController.h"

#include <string>

#include "common/MotionFade.h"
#include "common/UIAnimation.h"
#include "common/Utilities.h"
#include "engine/core/Log.h"
#include "platform/Comfort.h"
#include "platform/SoundService.h"
#include "word/model/Counters.h"

namespace Lexiweave {

void CoinController::Start() { EnsurePool(); }

// Made on start; a flight asked for before the first frame makes it then.
void CoinController::EnsurePool() {
    if (poolMade_) return;
    Engine::SceneObject* container = animationContainer.Get();
    Engine::SceneObject* coin = coinTemplate.Get();
    if (!container || !coin) return;
    coinPool_ = ObjectPool(*coin, 1, *container);
    poolMade_ = true;
}

void CoinController::SetCoinsText(int coins) {
    // A total set from outside is the newest: coins still in flight must not
    // later step the counter back to the amounts they were sent with.
    StopAllRoutines();
    ShowCoins(coins);
}

void CoinController::ShowCoins(int coins) {
    if (Engine::Text* text = coinsText.Get()) text->SetText(std::to_string(coins));
}

void CoinController::AnimateCoins(int fromCoinAmount, int toCoinAmount,
                                  const std::vector<Engine::RectTransform*>& fromRects) {
    if (auto* sound = Platform::SoundService::Instance()) sound->Play("coins-awarded");
    EnsurePool();
    if (!poolMade_) {
        Engine::Log::Warning("[CoinController] No coin template or animation container; showing the total at once");
        ShowCoins(toCoinAmount);
        return;
    }
    if (Platform::Comfort::ReducedMotion()) {
        // No coins fly: the counter shows the new total at once and dims and
        // brightens once, which coins still in the air from before leave alone.
        newestFlightShown_ = ++flightNumber_;
        ShowCoins(toCoinAmount);
        if (Engine::Text* text = coinsText.Get()) StartRoutine(FadeDip({Engine::Handle<Engine::SceneObject>(&text->Owner())}));
        return;
    }
    const size_t count = fromRects.size();
    ++flightNumber_;
    for (size_t i = 0; i < count; ++i) {
        // Each landing coin shows its share of the climb; the last one always shows `to`.
        double t = double(i + 1) / double(count);
        int amount = int(fromCoinAmount + int64_t(double(int64_t(toCoinAmount) - fromCoinAmount) * t));
        if (fromRects[i]) AnimateCoin(*fromRects[i], delayBetweenCoins * float(i), amount);
    }
}

void CoinController::AnimateCoin(const Engine::RectTransform& source, float startDelay, int setCoinAmountTextTo) {
    Engine::SceneObject& container = *animationContainer.Get();
    Engine::SceneObject& coin = coinPool_.GetObject();
    UIAnimation::DestroyAllAnimations(coin);

    // Cover the source exactly, then move into the flight layer keeping the world placement.
    Engine::RectTransform& t = coin.Transform();
    coin.SetParent(source.Owner().Parent(), false);
    t.SetAnchors(source.AnchorMin(), source.AnchorMax());
    t.SetPivot(source.Pivot());
    t.SetSizeDelta(source.SizeDelta());
    t.SetLocalScale(source.LocalScale());
    t.SetAnchoredPosition(source.AnchoredPosition());
    coin.SetParent(&container, true);
    coin.SetAsLastSibling();
    // Anchor at the container's pivot so the anchored position is the local point the flight aims at.
    Engine::Vec2 size = t.Size();
    Engine::Vec2 local = t.LocalPosition();
    Engine::Vec2 containerPivot = container.Transform().Pivot();
    t.SetAnchors(containerPivot, containerPivot);
    t.SetSizeDelta(size);
    t.SetLocalPosition(local);

    Engine::Vec2 target = local;
    Engine::Vec2 targetSize = size;
    if (Engine::SceneObject* icon = animateTo.Get()) {
        target = Utilities::SwitchToRectTransform(icon->Transform(), container.Transform());
        targetSize = icon->Transform().Size();
    }
    PlayAnimation(UIAnimation::PositionX(t, target.x, animationDuration), startDelay);
    PlayAnimation(UIAnimation::PositionY(t, target.y, animationDuration), startDelay);
    PlayAnimation(UIAnimation::ScaleX(t, 1, animationDuration), startDelay);
    PlayAnimation(UIAnimation::ScaleY(t, 1, animationDuration), startDelay);
    PlayAnimation(UIAnimation::Width(t, targetSize.x, animationDuration), startDelay);
    PlayAnimation(UIAnimation::Height(t, targetSize.y, animationDuration), startDelay);

    StartRoutine(WaitThenSetCoinsText(setCoinAmountTextTo, animationDuration + startDelay, flightNumber_));
}

void CoinController::PlayAnimation(UIAnimation& anim, float startDelay) {
    anim.style = UIAnimation::Style::EaseOut;
    anim.startDelay = startDelay;
    // Shown at its start place at once, even while it waits its turn.
    anim.startOnFirstFrame = true;
    // All six animations end in the same frame; the first one hands the coin back.
    anim.OnAnimationFinished = [self = Engine::Handle<CoinController>(this)](Engine::SceneObject& coin) {
        if (CoinController* owner = self.Get(); owner && coin.ActiveSelf()) owner->coinPool_.ReturnObjectToPool(coin);
    };
    anim.Play();
}

Engine::Routine CoinController::WaitThenSetCoinsText(int coinAmount, float waitTime, uint64_t flight) {
    co_await Engine::WaitSeconds(waitTime);
    // Flights can overlap (a popup's category coins, then its extra-word
    // coins): once a later flight's coin has landed, the earlier flight's
    // remaining coins land without stepping the counter back to their lower amounts.
    if (flight < newestFlightShown_) co_return;
    newestFlightShown_ = flight;
    ShowCoins(coinAmount);
}

}  // namespace Lexiweave
