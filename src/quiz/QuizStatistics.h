#pragma once
// The quiz's statistics: rounds finished, and answers given and how many
// were right (each level's best score is the level's own, LevelBestScore).
// They are one member of the settings store, "QuizStatistics" (a text
// holding a small JSON record), beside the quiz's other keys; every change
// is written at its frame's end through the store's save points.
//
// A member that cannot be read (not a record, a figure that is not a whole
// number of at least 0, more right answers than answers) is logged and read
// as fresh statistics; the next change replaces it. Main thread only.

#include <optional>
#include <string>

namespace Brainfair {

struct QuizFigures {
    int rounds = 0;
    int answers = 0;
    int correctAnswers = 0;

    // The share of answers that were right, 0 to 1; 0 before the first answer.
    float CorrectShare() const { return answers > 0 ? float(correctAnswers) / float(answers) : 0.f; }
    // The figures of `json`; none when it is not what Json() writes.
    static std::optional<QuizFigures> Read(const std::string& json);
    std::string Json() const;
};

class QuizStatistics {
public:
    static constexpr const char* kKey = "QuizStatistics";

    static QuizFigures Figures();
    static void CountAnswer(bool correct);
    static void CountRound();

private:
    static void Keep(const QuizFigures& figures);
};

}  // namespace Brainfair
