// Reduced motion in the word game, switched on in its settings popup and read
// back from the settings file: a wrong word and an already-found one do not
// shake, a won level throws no confetti and awarded coins do not fly; each
// becomes a short fade. The same moves with the switch off show the motion,
// so the checks below can tell the two apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MainGridPlaying.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "platform/Comfort.h"
#include "platform/PopupService.h"
#include "word/field/CoinController.h"
#include "word/field/LevelCelebration.h"
#include "word/field/SelectedLetters.h"

namespace Lexiweave::App {
namespace {

struct Motion {
    float lettersMoved = 0;   // how far the selected letters left their place
    float cellsMoved = 0;     // how far a board cell left its place
    float lettersDimmed = 1;  // the lowest opacity of the selected letters
    int confetti = 0;         // the most confetti pieces showing at once
    int coinsFlying = 0;      // the most flying coins at once
};

struct ReducedMotionPlay : MainGridPlaying, ::testing::WithParamInterface<bool> {
    Motion seen;

    void OpenWithSwitch(bool reduced) {
        SceneOptions options;
        options.advertsAvailable = false;
        Open(options);
        if (reduced) {
            Tap("Canvas/Screens/home/SettingsButton");
            Wait(0.4f);
            Tap("PopupCanvas/Popups/SettingsPopup/ReducedMotion/Track");
            Tap("PopupCanvas/Popups/SettingsPopup/CloseButton");
            Wait(0.4f);
        }
        // A restart reads the switch from the settings file.
        Engine::SettingsStore::ResetInstance();
        ASSERT_EQ(Platform::Comfort::ReducedMotion(), reduced);
    }
    // Steps `seconds` of frames, noting the motion on screen.
    void Watch(float seconds) {
        auto* letters = world.FindObjectOfType<SelectedLetters>();
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) {
            Frames(1);
            if (letters && letters->container) {
                Engine::SceneObject& box = *letters->container.Get();
                seen.lettersMoved = std::max(seen.lettersMoved, std::abs(box.Transform().AnchoredPosition().x));
                if (auto* group = box.GetComponent<Engine::CanvasGroup>())
                    seen.lettersDimmed = std::min(seen.lettersDimmed, group->alpha);
            }
            for (WordBoardCell* cell : FirstWordCells())
                seen.cellsMoved = std::max(seen.cellsMoved, cell->RectT().AnchoredPosition().Length());
            int confetti = 0;
            if (auto* celebration = world.FindObjectOfType<LevelCelebration>())
                for (const auto& piece : celebration->confetti)
                    confetti += piece && piece->Owner().ActiveInHierarchy() && piece->GetColor().a > 0;
            seen.confetti = std::max(seen.confetti, confetti);
            int coins = 0;
            if (CoinController* counter = CoinController::Instance())
                for (const auto& coin : counter->CoinPool().InstantiatedObjects())
                    coins += coin && coin->ActiveInHierarchy();
            seen.coinsFlying = std::max(seen.coinsFlying, coins);
        }
    }
    std::vector<WordBoardCell*> FirstWordCells() {
        auto* grid = world.FindObjectOfType<WordBoardGrid>();
        const ActiveLevel* level = GameController::Instance()->CurrentActiveLevel().get();
        if (!grid || !level) return {};
        return grid->GetWordGridCells(level->levelData->Words().front());
    }
    // Letters on the wheel that spell neither a word of the level nor an extra word.
    std::string WrongWord(const std::vector<WordData>& words) {
        std::string letters = words.front().Word();
        std::vector<std::string> split = Platform::Utf8::Split(letters);
        std::sort(split.begin(), split.end());
        do {
            std::string candidate;
            for (const std::string& letter : split) candidate += letter;
            bool levelWord = std::any_of(words.begin(), words.end(), [&](const WordData& w) { return w.Word() == candidate; });
            if (!levelWord && !GameController::Instance()->IsExtraWord(candidate)) return candidate;
        } while (std::next_permutation(split.begin(), split.end()));
        return {};
    }
};

TEST_P(ReducedMotionPlay, ShakesConfettiAndCoinFlightsGiveWayToFades) {
    const bool reduced = GetParam();
    OpenWithSwitch(reduced);
    PlayNextFromHome();
    ASSERT_TRUE(WaitForDictionary());
    const std::vector<WordData> words = GameController::Instance()->CurrentActiveLevel()->levelData->Words();
    const std::string wrong = WrongWord(words);
    ASSERT_FALSE(wrong.empty());

    Play(Spell(wrong));
    Watch(0.6f);
    const Motion wrongWord = std::exchange(seen, {});
    Play(Spell(words.front().Word()));
    Wait(0.6f);
    Play(Spell(words.front().Word()));  // already found: the board's word is pointed out
    Watch(0.6f);
    const Motion alreadyFound = std::exchange(seen, {});
    // Coins awarded on the board fly from the cell to the counter.
    CoinController::Instance()->AnimateCoins(500, 503, std::vector<Engine::RectTransform*>(3, &FirstWordCells().front()->RectT()));
    Watch(0.4f);
    const Motion coins = std::exchange(seen, {});
    SpellRemainingWords();
    Watch(1.1f);
    const Motion won = seen;
    ASSERT_TRUE(Platform::PopupService::Instance()->IsAnyPopupShowing()) << "the level is complete";

    if (reduced) {
        EXPECT_EQ(wrongWord.lettersMoved, 0);
        EXPECT_LT(wrongWord.lettersDimmed, 0.5f) << "the wrong word fades";
        EXPECT_EQ(alreadyFound.cellsMoved, 0);
        EXPECT_EQ(coins.coinsFlying, 0);
        EXPECT_EQ(CoinController::Instance()->coinsText->GetText(), "503");
        EXPECT_EQ(won.confetti, 0);
    } else {
        EXPECT_GT(wrongWord.lettersMoved, 5);
        EXPECT_GT(alreadyFound.cellsMoved, 5);
        EXPECT_GT(coins.coinsFlying, 0);
        EXPECT_GT(won.confetti, 0);
    }
    EXPECT_EQ(data.Read("settings.json").find("\"ReducedMotion\":{\"i\":1}") != std::string::npos, reduced);
}

INSTANTIATE_TEST_SUITE_P(Switch, ReducedMotionPlay, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

}  // namespace
}  // namespace Lexiweave::App
