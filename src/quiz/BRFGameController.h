#pragma once
// One quiz round in a quiz scene. At start it does the level bookkeeping,
// hides the result panels, seats the players and starts StartGame, which gets
// the question list (see QuestionSource), orders it by bonus tier and asks the
// first question.
//
// The round's rules and state are a value of their own (Round): this
// component asks it what an answer, a time-out or the next question does and
// shows the outcome through the parts of the scene it is authored with: the
// question display (QuestionDisplay), the seats (SeatRow), the sounds
// (RoundSounds), the question source and its load-error panel
// (QuestionSource) and the end of the round (RoundEnd), which is given the
// round's result when a seat runs out of lives (a game over with fewer than
// 10 correct answers, else a victory) or the list is used up (a victory).
//
// Everything waits on scaled time, so a time scale of 0 freezes the round.
// Missing optional scene elements skip their step. The settings below are
// authored with the scene; the round's own state is read through the accessors.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "quiz/Player.h"
#include "quiz/Question.h"
#include "quiz/QuestionDisplay.h"
#include "quiz/QuestionSource.h"
#include "quiz/Round.h"
#include "quiz/RoundEnd.h"
#include "quiz/RoundSounds.h"
#include "quiz/SeatRow.h"

namespace Brainfair {

class BRFGameController : public Engine::Component {
    Round round_;  // first: the settings below are its own, under their authored names

public:
    std::string_view TypeName() const override { return "Brainfair.BRFGameController"; }

    // Seats and rules (see Round).
    std::vector<Types::Player>& players = round_.players;
    int& numberOfPlayers = round_.numberOfPlayers;  // clamped to the seats authored
    bool& playInTurns = round_.playInTurns;
    float& lives = round_.lives;
    // Correct answers per bonus tier before the rest of the tier is skipped;
    // multiplied by the seat count when the seats are set.
    int& questionsPerGroup = round_.questionsPerGroup;
    int& maximumMistakes = round_.maximumMistakes;
    float& bonusLoss = round_.bonusLoss;
    float& timeLeft = round_.timeLeft;
    // How fast the question's time runs out: 1, or 0.5 when the player asked
    // for a relaxed quiz (read from the comfort settings at start-up).
    float timerSpeed = 1;
    // Width of the lives bar per life; measured from seat 0's bar when seating.
    float livesBarWidth = 128;
    std::string mainMenuLevelName = "CS_StartMenu";
    // Tag of the object whose audio source plays the round's sounds.
    std::string soundSourceTag = "GameController";

    // Where the questions come from. A list object may be shared with another
    // controller or with the download cache: shuffles reorder it for all.
    std::shared_ptr<QuestionList> questions = std::make_shared<QuestionList>();
    Engine::Handle<BRFGameController> GetQuestionsFromOtherQuiz;
    // The last non-empty list downloaded in this process, whatever the address;
    // reused by every later round instead of downloading again.
    static inline std::shared_ptr<QuestionList>& questionsFromWeb = QuestionSource::questionsFromWeb;

    // The parts of the scene the round shows itself in, authored with it.
    QuestionDisplay display;
    SeatRow seatRow;
    RoundSounds sounds;
    QuestionSource source{questions};
    RoundEnd roundEnd{sounds};

    // The start panel's seat-count slider.
    void SetNumberOfPlayers(float setValue);
    void UpdatePlayers();
    Engine::Routine AskQuestion();
    // An answer button was pressed; the index picks both the answer and the button.
    void ChooseAnswer(int answerIndex);
    Engine::Routine ResetQuestion(float delay, bool isCorrectAnswer);
    void UpdateTime();
    void UpdateScore();
    void Updatelives();
    void ShowLargerImage();

    Engine::Routine StartGame();
    // The load-error panel's retry: hides the panel and gets the questions again.
    void RetryLoad();
    // Reads a question file's text (not a path) into `questions`; false when it
    // could not be read, and the round does not start.
    bool LoadXml(const std::string& xmlPath);

    Engine::Routine GameOver(float delay);
    Engine::Routine Victory(float delay);
    void EarnStar(const std::string& name);
    void EarnMedal(const std::string& name);
    void MarkLevelCompleted();
    // Result panel buttons.
    void LoadNextLevel();
    void Restart();
    void MainMenu();

    // The question being asked, or null before the first and past the end.
    const Types::Question* CurrentQuestion() const;

    // The round's state.
    int CurrentPlayer() const { return round_.CurrentPlayer(); }  // seat whose turn it is
    int CurrentQuestionIndex() const { return round_.CurrentQuestionIndex(); }  // -1 before the first
    bool AskingQuestion() const { return round_.AskingQuestion(); }  // answers are taken
    int QuestionCount() const { return round_.QuestionCount(); }  // correct answers in the current tier
    int DefaultQuestionsPerGroup() const { return round_.DefaultQuestionsPerGroup(); }
    int MistakeCount() const { return round_.MistakeCount(); }  // wrong answers on this question
    bool TimerRunning() const { return round_.TimerRunning(); }
    float Bonus() const { return round_.Bonus(); }  // what is left of this question's bonus
    int Counter() const { return round_.Counter(); }  // correct answers in the round, all seats
    bool IsGameOver() const { return roundEnd.Ended(); }
    bool KeyboardControls() const { return keyboardControls_; }
    int LevelIndex() const { return roundEnd.LevelIndex(); }
    int LastLevel() const { return roundEnd.LastLevel(); }
    float HighScore() const { return roundEnd.HighScore(); }

protected:
    void Start() override;
    void Update() override;

private:
    friend struct RoundStateForTests;  // lets a test start from a given count of correct answers

    void FollowInputMode();
    void TimeOut();
    // Ends the round with the panels showing `shownSeat`'s score.
    void EndRound(int shownSeat);
    QuestionReading Reading() const { return {int(display.answerObjects.size()), display.imageFolder}; }

    bool keyboardControls_ = false;
    Engine::RoutineId loading_{};
};

}  // namespace Brainfair
