// A won level celebrates before its popup: a burst of confetti from the
// board and the "word-correct" chime, lasting about a second, and the popup
// opens once the burst is over, not on top of it. With reduced motion the
// burst is a short fade of its ring with no confetti, and the popup follows
// it as soon.

#include <gtest/gtest.h>

#include "MainGridPlaying.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/Image.h"
#include "platform/Comfort.h"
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
    bool RingShown() {
        const auto& ring = world.FindObjectOfType<LevelCelebration>()->ring;
        return ring && ring->Owner().ActiveInHierarchy() && ring->GetColor().a > 0;
    }
    // Plays the level on the home screen's button up to its last word, which it leaves unspelt.
    std::string PlayAllButTheLastWord() {
        PlayNextFromHome();
        const std::vector<WordData> words = GameController::Instance()->CurrentActiveLevel()->levelData->Words();
        for (size_t i = 0; i + 1 < words.size(); ++i) {
            Play(Spell(words[i].Word()));
            Wait(0.3f);
        }
        return words.back().Word();
    }
};

TEST_F(MainGridCelebration, ABurstOfAboutASecondAndAChimeComeBeforeThePopup) {
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    const std::string last = PlayAllButTheLastWord();
    auto* celebration = world.FindObjectOfType<LevelCelebration>();
    ASSERT_NE(celebration, nullptr);
    EXPECT_FALSE(celebration->IsPlaying());
    EXPECT_EQ(Confetti().first, 0);

    AudioDevice::Current().ClearHistory();
    Play(Spell(last));  // the level is won as the finger lifts
    EXPECT_TRUE(celebration->IsPlaying());
    EXPECT_EQ(Chimes(), 1);  // the word's own
    Wait(0.25f);
    auto [shown, farthest] = Confetti();
    EXPECT_EQ(shown, int(celebration->confetti.size()));
    EXPECT_GT(farthest, 100) << "the confetti has not left the board's middle";
    EXPECT_EQ(Chimes(), 2);  // and the celebration's
    auto* popups = Platform::PopupService::Instance();

    // Still flying where the popup used to cover it, at half a second, and later.
    Wait(0.6f);
    EXPECT_GT(Confetti().first, 0);
    EXPECT_FALSE(popups->IsAnyPopupShowing()) << "the popup covers the burst";
    // The popup opens as the burst ends, a second after the last word.
    Wait(0.15f);
    ASSERT_TRUE(popups->IsAnyPopupShowing());
    EXPECT_EQ(popups->TopPopup()->popupId, "level_complete");
    EXPECT_FALSE(celebration->IsPlaying());
    EXPECT_EQ(Confetti().first, 0);
}

TEST_F(MainGridCelebration, WithReducedMotionAShortFadeStandsInForTheConfetti) {
    Platform::Comfort::SetReducedMotion(true);
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    const std::string last = PlayAllButTheLastWord();
    auto* celebration = world.FindObjectOfType<LevelCelebration>();
    auto* popups = Platform::PopupService::Instance();
    Play(Spell(last));
    int most = 0;
    bool ringSeen = false;
    float popupAt = -1;
    for (int frame = 1; frame <= 90 && popupAt < 0; ++frame) {
        Frames(1);
        most = std::max(most, Confetti().first);
        ringSeen = ringSeen || RingShown();
        if (popups->IsAnyPopupShowing()) popupAt = float(frame) * kFrame;
    }
    EXPECT_EQ(most, 0);
    EXPECT_TRUE(ringSeen) << "no fade at all";
    EXPECT_FALSE(celebration->IsPlaying());
    ASSERT_GT(popupAt, 0) << "no popup within a second and a half";
    EXPECT_NEAR(popupAt, 0.5f, 0.1f);
}

}  // namespace
}  // namespace Lexiweave::App
