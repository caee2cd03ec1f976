/*
 * Runs a quiz round as a chain of routines: loading leads to AskQuestion, a correct answer, a last
 * wrong try or a timeout leads to ResetQuestion, and that starts AskQuestion again until the round
 * ends. The round's state sits in round_, while display, seatRow, sounds and roundEnd carry out
 * what this class decides. Score and life updates act on the current seat, so a lost life has to
 * be shown before the turn passes. The clock starts only once a question is on display, and
 * ChooseAnswer refuses presses until then.
 */
#include "quiz/BRFGameController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "quiz/QuestionOrdering.h"
#include "platform/Comfort.h"
#include "quiz/QuizStatistics.h"
#include "platform/Vibration.h"

namespace Brainfair {

// Null when there is no question list, before the first question (a negative index) and past the
// last one, so callers must test it. The pointer reaches into the list itself and does not survive
// a reallocation of it.
const Types::Question* BRFGameController::CurrentQuestion() const {
    const int index = CurrentQuestionIndex();
    if (!questions || index < 0 || index >= int(questions->size())) return nullptr;
    return &(*questions)[size_t(index)];
}

// ---------------------------------------------------------------- start-up

void BRFGameController::Start() {
    Engine::World& world = Owner().GetWorld();
    roundEnd.LevelBookkeeping(world.Scenes().ActiveBuildIndex());
    if (seatRow.numhearts) seatRow.numhearts->SetText("2");

    if (BRFGameController* other = GetQuestionsFromOtherQuiz.Get(); other && other != this) questions = other->questions;
    world.GetInput().SetMultiTouchEnabled(false);

    for (auto* panel : {roundEnd.gameOverCanvas.Get(), roundEnd.victoryCanvas.Get(), display.largerImageCanvas.Get(),
                        source.xmlLoadErrorCanvas.Get()})
        if (panel) panel->SetActive(false);
    source.RememberErrorLabel();
    roundEnd.ReadHighScore();

    display.FindTimer(world);
    timerSpeed = Platform::Comfort::QuizTimerSpeed();
    seatRow.FindRow(world);
    round_.KeepAuthoredGroupSize();
    SetNumberOfPlayers(float(numberOfPlayers));
    sounds.FindSource(world, soundSourceTag);
    display.Clear();

    if (seatRow.startCanvas) seatRow.startCanvas->SetActive(true);
    // The handle is kept so that RetryLoad can tell whether a load is still running.
    loading_ = StartRoutine(StartGame());
}

// ---------------------------------------------------------------- seats

void BRFGameController::SetNumberOfPlayers(float setValue) {
    round_.SetNumberOfPlayers(setValue);
    seatRow.ShowSeatCount(numberOfPlayers);
    UpdatePlayers();
}

// Gives the seats in play full lives again, but resets scores only when there is a seat row.
// ClampSeats goes first because the loop indexes players by numberOfPlayers.
void BRFGameController::UpdatePlayers() {
    round_.ClampSeats();
    if (seatRow.HasRow()) {
        round_.ResetScores();
        seatRow.ShowInPlay(numberOfPlayers, int(players.size()));
    }
    if (players.empty()) {
        Engine::Log::Error("You cannot play the game without setting up at least one player in the Player Options list");
        return;
    }
    // Counts down so that the first seat is the last one selected; SeatAt comes first in each pass
    // because UpdateScore and Updatelives work on the current seat.
    for (int i = numberOfPlayers - 1; i >= 0; --i) {
        round_.SeatAt(i);
        UpdateScore();
        Types::Player& seat = players[size_t(i)];
        seat.lives = lives;
        Updatelives();
        seatRow.ShowName(seat);
    }
    const Types::Player& first = players.front();
    // Width of one life in the bar: 90 units at 3 lives gives 30. With zero lives the division is
    // skipped and the old width stays.
    if (first.livesBar && first.lives > 0) livesBarWidth = first.livesBar->Transform().Width() / first.lives;
}

// ---------------------------------------------------------------- every frame

void BRFGameController::Update() {
    const float dt = Engine::Time::DeltaTime();
    if (const Types::Player* seat = round_.CurrentSeat()) {
        if (round_.CountUpScore(dt)) UpdateScore();
        seatRow.Slide(*seat, numberOfPlayers, livesBarWidth, dt);
        seatRow.ShowTurn(players, CurrentPlayer(), numberOfPlayers);
    }
    // The score count-up and the sliding above go on after the round has ended; input and the
    // clock stop.
    if (IsGameOver()) return;
    FollowInputMode();
    // timerSpeed scales the clock alone: at 0.5, a frame of 0.02 seconds advances it by 0.01,
    // while the score and bars use the unscaled step.
    round_.Tick(dt * timerSpeed);
    UpdateTime();
}

// Arrow keys (or a pad) switch to keyboard play; the mouse or a touch switch back.
void BRFGameController::FollowInputMode() {
    const Engine::Input& input = Owner().GetWorld().GetInput();
    if (!keyboardControls_ && (input.GetAxis("Horizontal") != 0 || input.GetAxis("Vertical") != 0)) {
        keyboardControls_ = true;
        Engine::SceneObject* first = display.Button(0);
        if (Engine::EventSystem* selection = QuestionDisplay::Selection(); selection && !selection->firstSelectedGameObject && first)
            selection->SetSelectedGameObject(first);
    }
    if (input.GetAxisRaw("Mouse X") != 0 || input.GetAxisRaw("Mouse Y") != 0 || input.GetMouseButtonDown(0) ||
        input.TouchCount() > 0)
        keyboardControls_ = false;
}

void BRFGameController::UpdateTime() {
    if (!display.HasTimer()) return;
    const Types::Question* q = CurrentQuestion();
    // The bar gets the remaining share, 5 of 20 seconds being 0.25, and 0 where the question has
    // no time of its own.
    display.ShowTimer(TimerRunning(), q && q->time > 0 ? timeLeft / q->time : 0, timeLeft);
    if (round_.TimedOut()) TimeOut();
}

void BRFGameController::TimeOut() {
    round_.LoseLife();
    Updatelives();
    if (playInTurns) round_.PassTurn();
    display.ShowTimeUp();
    sounds.PlayOnce(sounds.soundTimeUp);
    // Passing false keeps ResetQuestion from passing the turn a second time.
    StartRoutine(ResetQuestion(0.5f, false));
}

void BRFGameController::UpdateScore() {
    if (const Types::Player* seat = round_.CurrentSeat()) seatRow.ShowScore(*seat);
}

// TimeOut and ChooseAnswer call this before PassTurn, so NextSeat still means the seat about to
// play.
void BRFGameController::Updatelives() {
    const Types::Player* seat = round_.CurrentSeat();
    if (!seat) return;
    seatRow.ShowLives(*seat, lives);
    // One end per round: a second empty seat must not count a second round end.
    // The panels show the seat the turn goes to with this lost life.
    if (round_.SeatOut() && !IsGameOver()) EndRound(playInTurns ? round_.NextSeat() : CurrentPlayer());
}

void BRFGameController::EndRound(int shownSeat) {
    // Taken now rather than after the one-second delay, because the callers may pass the turn in
    // between.
    RoundResult result = round_.Result(shownSeat);
    if (round_.EndsInVictory())
        StartRoutine(roundEnd.Victory(std::move(result), 1.0f));
    else
        StartRoutine(roundEnd.GameOver(std::move(result), 1.0f));
}

// ---------------------------------------------------------------- questions

Engine::Routine BRFGameController::StartGame() {
    return source.Load(Reading(), [this] { StartRoutine(AskQuestion()); });
}

void BRFGameController::RetryLoad() {
    // An index of 0 or more means play has begun; loading again would start a second chain of
    // questions beside the first.
    if (IsRoutineRunning(loading_) || IsGameOver() || CurrentQuestionIndex() >= 0) return;
    if (source.xmlLoadErrorCanvas) source.xmlLoadErrorCanvas->SetActive(false);
    loading_ = StartRoutine(StartGame());
}

bool BRFGameController::LoadXml(const std::string& xmlPath) { return source.LoadXml(xmlPath, Reading()); }

Engine::Routine BRFGameController::AskQuestion() {
    if (IsGameOver()) co_return;
    round_.BeginAsking();
    const bool newTier = round_.AdvanceQuestion(*questions);
    if (display.animationQuestion) co_await Engine::WaitSeconds(display.PutUp());
    if (newTier) round_.StartTier();
    // Other code runs during the wait above and may have ended the round, so the test at the top
    // is repeated.
    if (IsGameOver()) co_return;

    const int index = CurrentQuestionIndex();
    Types::Question* q = index < int(questions->size()) ? &(*questions)[size_t(index)] : nullptr;
    if (!q) {
        display.Hide();
        StartRoutine(Victory(0));
        co_return;
    }

    display.ShowQuestion(*q);
    round_.Ask(*q);
    display.ClearAnswerLabels();
    // Shuffled before ShowAnswers so that a button's number and the answer's place in the list
    // agree; ChooseAnswer uses one index for both.
    ShuffleAnswers(q->answers, display.answerObjects.size());
    display.ShowAnswers(*q);
    display.PlayBonus(-1);
    display.ShowBonus(Bonus());

    round_.StartTimer();
    display.SelectFirstAnswer(keyboardControls_);
    sounds.PlayOnce(sounds.soundQuestion);
}

void BRFGameController::ChooseAnswer(int answerIndex) {
    // Answers count only while the question is on display: during its entry
    // animation the buttons still show the previous question's answers.
    if (!AskingQuestion() || !TimerRunning()) return;
    const Types::Question* q = CurrentQuestion();
    // Needs both an answer and a button at that index: with 4 answers and 3 buttons, index 3 is
    // refused.
    if (!q || answerIndex < 0 || answerIndex >= int(q->answers.size()) || answerIndex >= int(display.answerObjects.size()))
        return;

    QuizStatistics::CountAnswer(q->answers[size_t(answerIndex)].isCorrect);
    if (q->answers[size_t(answerIndex)].isCorrect) {
        round_.Correct();
        Engine::Log::Info("Counter " + std::to_string(Counter()));
        display.MarkCorrect(answerIndex);
        display.PlayBonus(1);
        sounds.PlayOnce(sounds.soundCorrect);
        StartRoutine(ResetQuestion(0.5f, true));
        return;
    }

    display.MarkWrong(answerIndex);
    Platform::Vibration::Pulse(Platform::Buzz::WrongAnswer);
    const bool lastTry = round_.Wrong();
    display.ShowBonus(Bonus());
    // With tries left the question stays open, for the next seat when playing in turns; the last
    // try updates the lives and moves on.
    if (lastTry) {
        Updatelives();
        StartRoutine(ResetQuestion(0.5f, false));
    }
    if (playInTurns) round_.PassTurn();
    sounds.PlayOnce(sounds.soundWrong);
}

Engine::Routine BRFGameController::ResetQuestion(float delay, bool isCorrectAnswer) {
    round_.Close();
    display.Close();
    std::vector<Types::Answer> answers;
    // A copy, so the reveal, which may last several frames, does not depend on the list staying
    // unchanged.
    if (const Types::Question* q = CurrentQuestion()) answers = q->answers;
    co_await display.Reveal(std::move(answers), isCorrectAnswer);

    co_await Engine::WaitSeconds(delay);
    // A correct answer passes the turn only here, after the reveal; wrong answers and timeouts
    // have already passed it.
    if (isCorrectAnswer && playInTurns) round_.PassTurn();
    if (Engine::EventSystem* selection = QuestionDisplay::Selection()) selection->SetSelectedGameObject(nullptr);
    StartRoutine(AskQuestion());
}

void BRFGameController::ShowLargerImage() { display.ShowLargerImage(CurrentQuestion()); }

// ---------------------------------------------------------------- end of round (see RoundEnd)

Engine::Routine BRFGameController::GameOver(float delay) { return roundEnd.GameOver(round_.Result(CurrentPlayer()), delay); }
Engine::Routine BRFGameController::Victory(float delay) { return roundEnd.Victory(round_.Result(CurrentPlayer()), delay); }
void BRFGameController::EarnStar(const std::string& name) { roundEnd.EarnStar(name); }
void BRFGameController::EarnMedal(const std::string& name) { roundEnd.EarnMedal(name); }
void BRFGameController::MarkLevelCompleted() { roundEnd.MarkLevelCompleted(); }

void BRFGameController::LoadNextLevel() {
    Engine::SceneManager& scenes = Owner().GetWorld().Scenes();
    // Index 12 loads 13 and 99 loads 100, while 100 or more goes back to 0.
    const int index = scenes.ActiveBuildIndex();
    // Build indices past 99 are outside the quiz (the hub, the word game).
    scenes.Load(index <= 99 ? index + 1 : 0);
}

void BRFGameController::Restart() {
    Engine::SceneManager& scenes = Owner().GetWorld().Scenes();
    scenes.Load(scenes.ActiveName());
}

void BRFGameController::MainMenu() { Owner().GetWorld().Scenes().Load(mainMenuLevelName); }

}  // namespace Brainfair
