#pragma once
// One quiz round's rules and state as plain values: the seats with their
// lives and scores and whose turn it is, the question being asked and the
// time left on it, the bonus it is worth and what wrong answers left of it,
// the bonus tiers and the count of correct answers. It changes nothing in
// the scene: BRFGameController asks it what an answer, a time-out or the next
// question does, and shows the outcome.
//
// A correct answer scores what is left of the bonus and counts toward the
// tier; a wrong one shrinks the bonus by bonusLoss and, at maximumMistakes,
// costs a life. After questionsPerGroup correct answers in a tier the rest of
// it is skipped. A seat out of lives ends the round: in a victory with 10 or
// more correct answers, else in a game over.

#include <vector>

#include "quiz/Player.h"
#include "quiz/Question.h"
#include "quiz/RoundEnd.h"

namespace Brainfair {

class Round {
public:
    // Authored with the scene (see BRFGameController).
    std::vector<Types::Player> players;
    int numberOfPlayers = 4;
    bool playInTurns = true;
    float lives = 3;
    int questionsPerGroup = 2;
    int maximumMistakes = 2;
    float bonusLoss = 0.5f;
    float timeLeft = 10;

    // Seats.
    // Keeps the authored tier size, which the seat count multiplies.
    void KeepAuthoredGroupSize() { defaultQuestionsPerGroup_ = questionsPerGroup; }
    // The start panel's slider: the seat count, and the tier size from it.
    void SetNumberOfPlayers(float value);
    // No more seats in play than authored.
    void ClampSeats();
    // Seats in play score 0, the others -1.
    void ResetScores();
    void SeatAt(int seat) { currentPlayer_ = seat; }
    bool SeatInPlay() const { return currentPlayer_ >= 0 && currentPlayer_ < int(players.size()); }
    // The seat whose turn it is; null when none is.
    Types::Player* CurrentSeat() { return SeatInPlay() ? &players[size_t(currentPlayer_)] : nullptr; }
    const Types::Player* CurrentSeat() const { return SeatInPlay() ? &players[size_t(currentPlayer_)] : nullptr; }
    int NextSeat() const { return currentPlayer_ + 1 > numberOfPlayers - 1 ? 0 : currentPlayer_ + 1; }
    void PassTurn() { currentPlayer_ = NextSeat(); }
    // The current seat's shown score counts up toward what it earned, over
    // `dt` seconds, to a whole number; true when it moved.
    bool CountUpScore(float dt);

    // Questions.
    // Moves to the next question of `questions`, or past what is left of the
    // tier once it has its correct answers; true when it skipped to a new tier.
    bool AdvanceQuestion(const std::vector<Types::Question>& questions);
    void StartTier() { questionCount_ = 0; }
    // Answers are taken from here on (the question is being put up).
    void BeginAsking() { askingQuestion_ = true; }
    // `q` is asked: its time and its bonus; a lower tier than the last starts its count afresh.
    void Ask(const Types::Question& q);
    void StartTimer() { timerRunning_ = true; }
    // The question closes: no more answers, the timer stops.
    void Close();
    void Tick(float dt);
    bool TimedOut() const { return timeLeft <= 0 && timerRunning_; }

    // Answers. A correct one counts and scores the bonus for the current seat.
    void Correct();
    // A wrong one shrinks the bonus; true when it was the last try, which cost a life.
    bool Wrong();
    // The current seat loses a life (its time ran out, or its last try missed).
    void LoseLife();
    // The current seat has no life left: the round ends.
    bool SeatOut() const { return SeatInPlay() && players[size_t(currentPlayer_)].lives <= 0; }
    bool EndsInVictory() const { return counter_ > 9; }
    // The round as it ends, with the panels showing `shownSeat`'s score.
    RoundResult Result(int shownSeat) const;

    int CurrentPlayer() const { return currentPlayer_; }
    int CurrentQuestionIndex() const { return currentQuestion_; }
    bool AskingQuestion() const { return askingQuestion_; }
    int QuestionCount() const { return questionCount_; }
    int DefaultQuestionsPerGroup() const { return defaultQuestionsPerGroup_; }
    int MistakeCount() const { return mistakeCount_; }
    bool TimerRunning() const { return timerRunning_; }
    float Bonus() const { return bonus_; }
    int Counter() const { return counter_; }
    // For a test that starts from a given count of correct answers.
    void SetCounter(int correctAnswers) { counter_ = correctAnswers; }

private:
    int currentPlayer_ = 0;
    int currentQuestion_ = -1;
    bool askingQuestion_ = false;
    int questionCount_ = 0;
    int defaultQuestionsPerGroup_ = 0;
    int mistakeCount_ = 0;
    bool timerRunning_ = false;
    float bonus_ = 0;
    int counter_ = 0;
};

}  // namespace Brainfair
