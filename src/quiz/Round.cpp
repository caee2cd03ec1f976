#include "quiz/Round.h"

#include <algorithm>
#include <cmath>

namespace Brainfair {

void Round::SetNumberOfPlayers(float value) {
    numberOfPlayers = int(std::lround(value));
    // Taken before the count is clamped to the seats, so the tier size follows the slider.
    questionsPerGroup = numberOfPlayers * defaultQuestionsPerGroup_;
}

void Round::ClampSeats() {
    if (int(players.size()) < numberOfPlayers) numberOfPlayers = int(players.size());
}

void Round::ResetScores() {
    for (int i = 0; i < int(players.size()); ++i) players[size_t(i)].score = i < numberOfPlayers ? 0.0f : -1.0f;
}

bool Round::CountUpScore(float dt) {
    Types::Player* seat = CurrentSeat();
    if (!seat || seat->score >= seat->scoreCount) return false;
    const float t = std::clamp(dt * 10, 0.0f, 1.0f);
    seat->score = std::ceil(seat->score + (seat->scoreCount - seat->score) * t);
    return true;
}

bool Round::AdvanceQuestion(const std::vector<Types::Question>& questions) {
    const bool onAQuestion = currentQuestion_ >= 0 && currentQuestion_ < int(questions.size());
    if (questionCount_ < questionsPerGroup || !onAQuestion) {
        ++currentQuestion_;
        return false;
    }
    // Skip what is left of this tier: the first question with a higher bonus, or past the end.
    const float tierBonus = questions[size_t(currentQuestion_)].bonus;
    while (currentQuestion_ < int(questions.size()) && questions[size_t(currentQuestion_)].bonus <= tierBonus)
        ++currentQuestion_;
    return true;
}

void Round::Ask(const Types::Question& q) {
    timeLeft = q.time;
    // Coming down to a lower tier starts its count afresh.
    if (bonus_ > q.bonus) questionCount_ = 0;
    bonus_ = q.bonus;
}

void Round::Close() {
    askingQuestion_ = false;
    timerRunning_ = false;
    mistakeCount_ = 0;
}

void Round::Tick(float dt) {
    if (timeLeft > 0 && timerRunning_) timeLeft -= dt;
}

void Round::Correct() {
    ++questionCount_;
    ++counter_;
    if (Types::Player* seat = CurrentSeat()) seat->scoreCount += bonus_;
}

bool Round::Wrong() {
    bonus_ *= bonusLoss;
    ++mistakeCount_;
    if (mistakeCount_ < maximumMistakes) return false;
    bonus_ = 0;
    LoseLife();
    return true;
}

void Round::LoseLife() {
    if (Types::Player* seat = CurrentSeat()) seat->lives -= 1;
}

RoundResult Round::Result(int shownSeat) const {
    RoundResult result;
    result.correctAnswers = counter_;
    result.shownSeat = shownSeat;
    result.authoredSeats = int(players.size());
    for (int i = 0; i < numberOfPlayers && i < int(players.size()); ++i) {
        const Types::Player& seat = players[size_t(i)];
        // The shown score counts up to a whole number at or above what was earned.
        const float settled = seat.score < seat.scoreCount ? std::ceil(seat.scoreCount) : seat.score;
        result.seats.push_back({seat.name, seat.color, settled});
    }
    return result;
}

}  // namespace Brainfair
