#pragma once
// The player's comfort switches, kept in the settings store like the
// vibration switch, so they hold across runs and for every scene:
// - reduced motion ("ReducedMotion"): shakes, confetti and coin flights give
//   way to short fades;
// - a relaxed quiz ("RelaxedQuiz"): the quiz's question timer runs at half
//   speed (the score and the stars are earned as ever, by correct answers).
// Both are off unless switched on. Main thread.

namespace Platform {

class Comfort {
public:
    static bool ReducedMotion();
    static void SetReducedMotion(bool on);  // writes the settings store at once

    static bool RelaxedQuiz();
    static void SetRelaxedQuiz(bool on);  // writes the settings store at once
    // How fast the quiz's timer runs: 1, or 0.5 for a relaxed quiz.
    static float QuizTimerSpeed();

    // How long the fade lasts that stands in for a motion.
    static constexpr float FadeSeconds = 0.25f;

    static constexpr const char* ReducedMotionKey = "ReducedMotion";
    static constexpr const char* RelaxedQuizKey = "RelaxedQuiz";
};

}  // namespace Platform
