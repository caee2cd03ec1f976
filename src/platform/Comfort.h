#pragma once
// The player's comfort switches, kept in the settings store like the
// vibration switch, so they hold across runs and for every scene:
// - reduced motion ("ReducedMotion"): shakes, confetti and coin flights give
//   way to short fades;
// - a relaxed quiz ("RelaxedQuiz"): the quiz's question timer runs at half
//   speed (the score and the stars are earned as ever, by correct answers);
// - the text size ("TextSize"): 100, 125 or 150 percent of the size every
//   text is authored at (Engine::TextScale), the screens making room for it.
// The switches are off and the text 100% unless chosen. Main thread.

namespace Platform {

class Comfort {
public:
    static bool ReducedMotion();
    static void SetReducedMotion(bool on);  // writes the settings store at once

    static bool RelaxedQuiz();
    static void SetRelaxedQuiz(bool on);  // writes the settings store at once
    // How fast the quiz's timer runs: 1, or 0.5 for a relaxed quiz.
    static float QuizTimerSpeed();

    // The text size in percent: one of TextSizes. A saved value that is not
    // one of them is logged and read as 100.
    static int TextSize();
    // Writes the settings store at once and sets the world's text scale, so
    // the open screen lays itself out again at the new size; a size that is
    // not one of TextSizes is logged and ignored.
    static void SetTextSize(int percent);
    // The size after `percent` in the order a settings row steps through
    // them (150 goes back to 100).
    static int NextTextSize(int percent);
    // Sets the world's text scale from the saved size: once a world's
    // settings are in place, and again after they were replaced.
    static void ApplyTextSize();
    static constexpr int TextSizes[] = {100, 125, 150};

    // How long the fade lasts that stands in for a motion.
    static constexpr float FadeSeconds = 0.25f;

    static constexpr const char* ReducedMotionKey = "ReducedMotion";
    static constexpr const char* RelaxedQuizKey = "RelaxedQuiz";
    static constexpr const char* TextSizeKey = "TextSize";
};

}  // namespace Platform
