// The result panels' stars: revealed one at a time, each with its sound, and
// a burst of confetti when the round is won.

#include <string>
#include <vector>

#include "QuizPlayFixture.h"
#include "engine/audio/AudioDevice.h"
#include "word/field/LevelCelebration.h"

using namespace QuizPlay;
using Lexiweave::App::QuizLevelName;

namespace {

class ResultStars : public QuizApp {
protected:
    int Lit(const std::string& panel) const {
        int lit = 0;
        for (int i = 0; i < 3; ++i) {
            Engine::SceneObject* star = Find(panel + "/Stars/Star" + std::to_string(i) + "/Earned");
            if (star && star->ActiveInHierarchy()) ++lit;
        }
        return lit;
    }
    static int StarSounds() {
        int n = 0;
        for (const Engine::AudioDevice::Played& p : Engine::AudioDevice::Current().History()) n += p.clip == "quiz-star";
        return n;
    }
    // Steps until `panel` shows, then for `seconds`, noting how many stars
    // were lit on each frame the count changed.
    std::vector<int> Watch(const std::string& panel, float seconds) {
        for (int i = 0; i < 300 && !Find(panel); ++i) Step();
        std::vector<int> seen{Lit(panel)};
        for (float t = 0; t < seconds; t += kFrame) {
            Step();
            if (Lit(panel) != seen.back()) seen.push_back(Lit(panel));
            Engine::SceneObject* burst = Find(panel + "/Celebration");
            auto* celebration = burst ? burst->GetComponent<Lexiweave::LevelCelebration>() : nullptr;
            celebrated = celebrated || (celebration && celebration->IsPlaying());
        }
        return seen;
    }
    bool celebrated = false;
};

}  // namespace

TEST_F(ResultStars, AWonRoundRevealsItsThreeStarsOneByOneAndCelebrates) {
    Launch("en", QuizLevelName(1));
    Press("StartCanvas/Start");
    while (WaitForQuestion()) Press(AnswerButton(true));
    Engine::AudioDevice::Current().ClearHistory();
    EXPECT_EQ(Watch("Victory", 4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(StarSounds(), 3);
    EXPECT_TRUE(celebrated);
}

TEST_F(ResultStars, ALostRoundWithoutStarsShowsNoneAndDoesNotCelebrate) {
    Launch("en", QuizLevelName(1));
    Press("StartCanvas/Start");
    while (WaitForQuestion()) Press(AnswerButton(false));
    Engine::AudioDevice::Current().ClearHistory();
    EXPECT_EQ(Watch("GameOver", 3), (std::vector<int>{0}));
    EXPECT_EQ(StarSounds(), 0);
    EXPECT_FALSE(celebrated);
}
