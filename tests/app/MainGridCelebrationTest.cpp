// A won level celebrates before its popup: a burst of confetti from the
// board and the "word-correct" chime, while the popup still opens half a
// second after the last word, as before.

#include <gtest/gtest.h>

#include "MainGridPlaying.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/Image.h"
#include "platform/PopupService.h"
#include "word/field/LevelCelebration.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

struct MainGridCelebration : MainGridPlaying {
    int Chimes() {
        int n = 0;
        for (const AudioDevice::Played& p : AudioDevice::Current().History())
            n += p.clip.find("word-correct") != std::string::npos;
        return n;
    }
    // Confetti pieces showing, and how far the farthest has flown from the board's middle.
    std::pair<int, float> Confetti() {
        int shown = 0;
        float farthest = 0;
        for (const auto& piece : world.FindObjectOfType<LevelCelebration>()->confetti)
            if (piece->Owner().ActiveInHierarchy() && piece->GetColor().a > 0) {
                ++shown;
                farthest = std::max(farthest, piece->Transform().AnchoredPosition().Length());
            }
        return {shown, farthest};
    }
};

TEST_F(MainGridCelebration, ABurstAndAChimeComeBeforeThePopupWhoseDelayStays) {
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    PlayNextFromHome();
    // Every word but the last.
    GameController* game = GameController::Instance();
    const std::vector<WordData> words = game->CurrentActiveLevel()->levelData->Words();
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        Play(Spell(words[i].Word()));
        Wait(0.3f);
    }
    auto* celebration = world.FindObjectOfType<LevelCelebration>();
    ASSERT_NE(celebration, nullptr);
    EXPECT_FALSE(celebration->IsPlaying());
    EXPECT_EQ(Confetti().first, 0);

    AudioDevice::Current().ClearHistory();
    Play(Spell(words.back().Word()));  // the level is won as the finger lifts
    EXPECT_TRUE(celebration->IsPlaying());
    EXPECT_EQ(Chimes(), 1);  // the word's own
    Wait(0.25f);
    auto [shown, farthest] = Confetti();
    EXPECT_EQ(shown, int(celebration->confetti.size()));
    EXPECT_GT(farthest, 100) << "the confetti has not left the board's middle";
    EXPECT_EQ(Chimes(), 2);  // and the celebration's
    auto* popups = Platform::PopupService::Instance();
    EXPECT_FALSE(popups->IsAnyPopupShowing());

    // The popup opens half a second after the last word (the replay's lift), not later.
    Wait(0.5f - 0.25f - 2 * kFrame);
    EXPECT_FALSE(popups->IsAnyPopupShowing());
    Frames(4);
    ASSERT_TRUE(popups->IsAnyPopupShowing());
    EXPECT_EQ(popups->TopPopup()->popupId, "level_complete");
    Wait(0.5f);
    EXPECT_FALSE(celebration->IsPlaying());
    EXPECT_EQ(Confetti().first, 0);
}

}  // namespace
}  // namespace Lexiweave::App
