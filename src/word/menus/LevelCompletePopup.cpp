/*
 * Fills the level-complete popup and plays its reward sequence. OnShowing reads the input values,
 * sets the captions and, on a first completion, starts Animate as a routine whose id is kept in
 * animationEnumerator_. Animate counts up the points, moves the bar and hands the coin rewards to
 * FlyCoins. Both buttons end in Close, which stops a running sequence before it hides the popup
 * with the chosen action.
 */
#include "word/menus/LevelCompletePopup.h"

#include <algorithm>
#include <vector>

#include "common/Utilities.h"
#include "engine/core/Log.h"
#include "word/field/CoinController.h"
#include "platform/CaptionFormat.h"
#include "word/menus/PopupValueReader.h"
#include "word/model/CatalogueRecords.h"
#include "word/model/LevelCompleteValues.h"
#include "word/model/LevelData.h"
#include "word/model/WordGame.h"

namespace Lexiweave {

using Platform::FormatCaption;

namespace {
void SetText(const Engine::Handle<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}
// For components: the object that owns the part is switched, not the component itself.
template <class T>
void Show(const Engine::Handle<T>& part, bool show) {
    if (T* p = part.Get()) p->Owner().SetActive(show);
}
// Scene objects have no owner to go through, so this overload, preferred over the template,
// switches the object directly.
void Show(const Engine::Handle<Engine::SceneObject>& part, bool show) {
    if (Engine::SceneObject* p = part.Get()) p->SetActive(show);
}
// The share of the bar after `levels` of `total` levels, after the stub.
float Progress(int levels, int total) {
    // Level 5 of 25 gives 0.095 + 0.905 * 5 / 25 = 0.276. A total of 0 is divided as 1, and the
    // clamp then keeps the result within the bar.
    float t = LevelCompletePopup::ProgressStub +
              (1 - LevelCompletePopup::ProgressStub) * float(levels) / float(std::max(total, 1));
    return std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

void LevelCompletePopup::OnShowing(const Platform::PopupValues& inData) {
    Popup::OnShowing(inData);
    // Stops a sequence left from an earlier showing before the early returns below, so that it
    // cannot go on writing into the new contents.
    if (animationEnumerator_) StopRoutine(animationEnumerator_);
    animationEnumerator_ = {};

    using V = LevelCompleteValues;
    PopupValueReader in(inData);
    const ActiveLevel* level = in.Get<ActiveLevel>(V::kLevel);
    if (!level || !level->levelData || !level->packInfo) {
        Engine::Log::Error("[LevelCompletePopup] Shown without the completed level");
        return;
    }
    PackInfo& pack = *level->packInfo;
    LevelData& levelData = *level->levelData;
    const bool alreadyCompleted = in.Bool(V::kAlreadyCompleted);
    const int gamePointsBefore = in.Int(V::kGamePointsBefore);
    const int extraWords = in.Int(V::kExtraWords);

    if (Engine::Image* background = backgroundImage.Get()) background->SetSprite(pack.Background());
    SetText(packNameText, pack.packName);
    SetText(levelText, FormatCaption(levelTextFormat, {std::to_string(levelData.GameLevelNumber), levelTextString, completText}));
    SetText(gamePointsText, std::to_string(gamePointsBefore));
    // "Play next" passes over levels that cannot be played, so the caption names the one it starts.
    WordGame* game = wordGame.Get();
    // 0 stands for "no next level" and selects homeText below. Without a game the number is simply
    // the current one plus 1.
    const int nextNumber = in.Bool(V::kLastLevel) ? 0 : game ? game->NextLevelNumberAfter(*level) : levelData.GameLevelNumber + 1;
    SetText(nextLevelButtonText,
            nextNumber == 0 ? homeText
                            : FormatCaption(nextLevelFormat, {std::to_string(nextNumber), levelTextString, playText}));
    // Animate hides these two once their coins have flown, so a popup shown again needs them back.
    Show(categoryCoinPrizeIcon, true);
    Show(extraWordsCoinMarker, true);

    // A replay ends here: the points text already holds the unchanged total, and no routine is
    // started.
    if (alreadyCompleted) {
        Show(categoryText, false);
        Show(extraWordsText, false);
        Show(categoryProgressSlider, false);
        return;
    }
    Show(categoryText, true);
    Show(categoryProgressSlider, true);
    Show(extraWordsText, extraWords > 0);

    const int n = levelData.CategoryLevelNumber;
    const int total = level->categoryInfo ? int(level->categoryInfo->levelFiles.size()) : 0;
    const std::string categoryName = level->categoryInfo ? level->categoryInfo->displayName : "";
    SetText(categoryText, FormatCaption(categoryTextFormat, {categoryName, std::to_string(n), std::to_string(total)}));
    SetText(extraWordsText, extraWordsCaption.Format(extraWords));

    // The bar runs from the share before this level to the share with it: for level 5 of 25, from
    // about 0.24 to 0.276.
    const float from = Progress(n - 1, total), to = Progress(n, total);
    // Puts the bar at its start now, as Animate waits before it first moves it.
    if (Engine::Slider* slider = categoryProgressSlider.Get()) slider->SetValueWithoutNotify(from);
    if (Engine::Image* bar = categoryProgressBar.Get()) bar->SetColor(pack.color);

    // Animate takes its parameters by value, so the routine does not depend on `inData` or `level`
    // after this call returns.
    animationEnumerator_ = StartRoutine(Animate(*level, gamePointsBefore, in.Int(V::kGamePointsAwarded), from, to,
                                                in.Int(V::kCategoryCoins), in.Int(V::kCategoryCoinsFrom),
                                                in.Int(V::kCategoryCoinsTo), extraWords, in.Int(V::kExtraCoinsFrom),
                                                in.Int(V::kExtraCoinsTo)));
}

// Runs in a fixed order: wait for the popup's own animation, points, bar, category coins, a pause,
// extra-word coins. A reward of 0 skips its count-up or flight, but the bar and the pauses run
// regardless.
Engine::Routine LevelCompletePopup::Animate(ActiveLevel /*level*/, int currentGamePoints, int awardedGamePoints,
                                            float categoryProgressFromValue, float categoryProgressToValue,
                                            int categoryCoinsAwarded, int categoryCoinsAmountFrom,
                                            int categoryCoinsAmountTo, int extraWordsCoinsAwarded,
                                            int extraWordsCoinsAmountFrom, int extraWordsCoinsAmountTo) {
    co_await Engine::WaitSeconds(animationDuration + BetweenDelay);

    // Both count-ups run on the wall clock, so a slow frame never stretches them.
    auto progress = [](double timeEnd) {
        // The share of the count-up that has passed: with 125 ms of the 500 left, t is 1 - 125 /
        // 500 = 0.75.
        double t = 1 - (timeEnd - Utilities::SystemTimeInMilliseconds()) / CountDurationMs;
        return std::clamp(t, 0.0, 1.0);
    };

    if (awardedGamePoints > 0) {
        const double timeEnd = Utilities::SystemTimeInMilliseconds() + CountDurationMs;
        for (;;) {
            double t = progress(timeEnd);
            // Starts one point up and reaches the full award at t = 1: for 10 points it adds 1 at
            // t = 0, int(5.5) = 5 at t = 0.5 and 10 at the end.
            int shown = currentGamePoints + int(1 + (awardedGamePoints - 1) * t);
            SetText(gamePointsText, std::to_string(shown));
            if (Utilities::SystemTimeInMilliseconds() >= timeEnd) break;
            co_await Engine::NextFrame();
        }
    }

    {
        // The end time is taken afresh, so the bar gets its full duration after the points.
        const double timeEnd = Utilities::SystemTimeInMilliseconds() + CountDurationMs;
        for (;;) {
            float t = float(progress(timeEnd));
            if (Engine::Slider* slider = categoryProgressSlider.Get())
                slider->SetValueWithoutNotify(categoryProgressFromValue +
                                              (categoryProgressToValue - categoryProgressFromValue) * t);
            if (Utilities::SystemTimeInMilliseconds() >= timeEnd) break;
            co_await Engine::NextFrame();
        }
    }
    if (categoryCoinsAwarded > 0) {
        FlyCoins(categoryCoinPrizeIcon, categoryCoinsAwarded, categoryCoinsAmountFrom, categoryCoinsAmountTo);
        Show(categoryCoinPrizeIcon, false);
    }
    co_await Engine::WaitSeconds(2 * BetweenDelay);

    if (extraWordsCoinsAwarded >= 1) {
        FlyCoins(extraWordsCoinMarker, extraWordsCoinsAwarded, extraWordsCoinsAmountFrom, extraWordsCoinsAmountTo);
        Show(extraWordsCoinMarker, false);
    }
    // Clears the id of the finished routine, so that Close has nothing to stop.
    animationEnumerator_ = {};
}

// Without a coin controller nothing happens. Without a start object no coin can fly, so the
// counter is set straight to `amountTo`.
void LevelCompletePopup::FlyCoins(const Engine::Handle<Engine::SceneObject>& from, int count, int amountFrom,
                                  int amountTo) {
    CoinController* coins = CoinController::Instance();
    Engine::SceneObject* source = from.Get();
    if (!coins) return;
    if (!source) {
        coins->SetCoinsText(amountTo);
        return;
    }
    // One coin per coin earned before the multiplier, up to a few; the counter runs to the multiplied balance.
    std::vector<Engine::RectTransform*> rects(size_t(std::clamp(count, 1, std::max(1, mostCoinsToFly))), &source->Transform());
    // `rects` repeats the same start once per coin: a count of 80 with a limit of 50 gives 50
    // entries. The inner max keeps the upper bound at 1 or more, since std::clamp needs its bounds
    // in order.
    coins->AnimateCoins(amountFrom, amountTo, rects);
}

void LevelCompletePopup::OnPlayNextClicked() { Close(PlayNextAction); }
void LevelCompletePopup::OnBackClicked() { Close(BackAction); }

void LevelCompletePopup::Close(const char* action) {
    // The routine is stopped before the counter is written, so it cannot start another flight
    // after the final balance is set.
    if (animationEnumerator_) {
        StopRoutine(animationEnumerator_);
        animationEnumerator_ = {};
    }
    // The counter shows the final balance even when the coin flights were cut short.
    if (CoinController* coins = CoinController::Instance())
        if (WordGame* game = wordGame.Get()) coins->SetCoinsText(game->Coins());
    Hide(false, {std::string(action)});
}

}  // namespace Lexiweave
