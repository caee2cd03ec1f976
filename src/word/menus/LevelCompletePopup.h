#pragma once
// The popup that celebrates a finished level: the pack, the level's number,
// the category progress and the points and coins earned. On a first
// completion it counts the points up, runs the category bar on and sends
// the category and extra-word coins flying to the counter; a replayed
// level just shows the unchanged total. It closes with "play_next" or
// "back"; a press during the count-up cuts it short and shows the final
// coin balance.
//
// Shown with 11 values, by position: 0 the ActiveLevel, 1 already completed,
// 2 game points before, 3 points awarded, 4 category coins (coins to fly),
// 5 and 6 the coin balance before and after the category reward, 7 extra
// words found (coins to fly), 8 and 9 the balance before and after the
// extra-word reward, 10 the last level of the catalogue.

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/Captions.h"
#include "platform/PopupService.h"
#include "word/model/WordGame.h"

namespace Lexiweave {

struct ActiveLevel;

class LevelCompletePopup : public Platform::Popup {
public:
    std::string_view TypeName() const override { return "Lexiweave.LevelCompletePopup"; }
    // The word game, handed over when the scene builds this view.
    WordGameRef wordGame;

    // ---- authored in the scene ---------------------------------------------------
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Handle<Engine::Text> packNameText;
    Engine::Handle<Engine::Text> levelText;
    Engine::Handle<Engine::Text> categoryText;
    Engine::Handle<Engine::Text> extraWordsText;
    Engine::Handle<Engine::SceneObject> extraWordsCoinMarker;  // where the extra-word coins start
    Engine::Handle<Engine::Text> nextLevelButtonText;
    Engine::Handle<Engine::Text> gamePointsText;
    Engine::Handle<Engine::Slider> categoryProgressSlider;
    Engine::Handle<Engine::Image> categoryProgressBar;          // the bar's fill, in the pack colour
    Engine::Handle<Engine::SceneObject> categoryCoinPrizeIcon;  // where the category coins start
    // The captions, from the word game's captions (content/word/ro/captions.json).
    std::string levelTextString = Platform::Caption("word.level");
    std::string homeText = Platform::Caption("word.home");
    std::string playText = Platform::Caption("word.play");
    std::string completText = Platform::Caption("word.complete");
    // "+ 2 CUVINTE EXTRA", "+ 20 DE CUVINTE EXTRA": the words agree with the count.
    Platform::CountCaption extraWordsCaption = Platform::Captions::Template("word.levelComplete.extraWords");
    // Positional formats of the captions (see FormatCaption).
    std::string levelTextFormat = "{1} {0} {2}";      // number, levelTextString, completText
    std::string nextLevelFormat = "{2} {1} {0}";      // next number, levelTextString, playText
    std::string categoryTextFormat = "{0} {1} / {2}";  // category name, its level number, its level count
    // One coin flies per coin earned, up to this many: the count comes from
    // the save, which may claim more than any play earns.
    int mostCoinsToFly = 50;

    static constexpr const char* PlayNextAction = "play_next";
    static constexpr const char* BackAction = "back";
    static constexpr double CountDurationMs = 500;
    static constexpr float BetweenDelay = 0.25f;
    // The bar never looks empty: a level's share starts after this stub.
    static constexpr float ProgressStub = 0.095f;

    void OnShowing(const Platform::PopupValues& inData) override;
    void OnPlayNextClicked();
    void OnBackClicked();

    Engine::Routine Animate(ActiveLevel level, int currentGamePoints, int awardedGamePoints,
                            float categoryProgressFromValue, float categoryProgressToValue, int categoryCoinsAwarded,
                            int categoryCoinsAmountFrom, int categoryCoinsAmountTo, int extraWordsCoinsAwarded,
                            int extraWordsCoinsAmountFrom, int extraWordsCoinsAmountTo);
    bool IsAnimating() const { return bool(animationEnumerator_) && IsRoutineRunning(animationEnumerator_); }

private:
    void Close(const char* action);
    void FlyCoins(const Engine::Handle<Engine::SceneObject>& from, int count, int amountFrom, int amountTo);

    Engine::RoutineId animationEnumerator_;
};

}  // namespace Lexiweave
