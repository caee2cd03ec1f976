#include "quiz/BRFGameController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "quiz/ClipPlayer.h"
#include "quiz/NumberText.h"
#include "quiz/QuestionOrdering.h"
#include "quiz/SceneLookups.h"

namespace Brainfair {

namespace {

using Engine::SceneObject;

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

void SetWidth(Engine::RectTransform& rect, float width) { rect.SetSizeWithCurrentAnchors(0, width); }

}  // namespace

const Types::Question* BRFGameController::CurrentQuestion() const {
    if (!questions || currentQuestion_ < 0 || currentQuestion_ >= int(questions->size())) return nullptr;
    return &(*questions)[size_t(currentQuestion_)];
}

Engine::EventSystem* BRFGameController::Selection() const { return Engine::EventSystem::Current(); }

// ---------------------------------------------------------------- start-up

void BRFGameController::Start() {
    roundEnd_.LevelBookkeeping();
    if (numhearts) numhearts->SetText("2");
    counter_ = 0;

    questionSource_.TakeSharedList();

    Engine::World& world = Owner().GetWorld();
    world.GetInput().SetMultiTouchEnabled(false);

    for (auto* panel : {gameOverCanvas.Get(), victoryCanvas.Get(), largerImageCanvas.Get(), xmlLoadErrorCanvas.Get()})
        if (panel) panel->SetActive(false);
    questionSource_.RememberErrorLabel();

    roundEnd_.ReadHighScore();

    // Looked up by name anywhere, then below it: a level holds one timer per
    // language root and only the active root's is found.
    timerIcon_ = world.Find("TimerIcon");
    if (SceneObject* icon = timerIcon_.Get()) {
        if (SceneObject* circle = icon->Find("Circle")) timerCircle_ = circle->GetComponent<Engine::Image>();
        if (SceneObject* text = icon->Find("Text")) timerText_ = text->GetComponent<Engine::Text>();
    }
    playersObject_ = world.Find("PlayersObject");

    defaultQuestionsPerGroup_ = questionsPerGroup;
    SetNumberOfPlayers(float(numberOfPlayers));

    if (SceneObject* source = world.FindWithTag(soundSourceTag)) soundSource_ = source->GetComponent<Engine::AudioSource>();

    SetChildLabel(bonusObject.Get(), "");
    SetChildLabel(questionObject.Get(), "");
    SetChildActive(questionObject.Get(), "Image", false);
    SetChildActive(questionObject.Get(), "Video", false);
    SetPressable(questionObject.Get(), false);
    for (auto& answer : answerObjects) {
        if (!answer) continue;
        SetChildLabel(answer.Get(), "");
        SetChildActive(answer.Get(), wrongMarkName, false);
        answer->SetActive(false);
    }
    if (timeUpLabel) timeUpLabel->Owner().SetActive(false);

    if (startCanvas) startCanvas->SetActive(true);
    loading_ = StartRoutine(StartGame());
}

// ---------------------------------------------------------------- seats

void BRFGameController::SetNumberOfPlayers(float setValue) {
    numberOfPlayers = int(std::lround(setValue));
    // Taken before UpdatePlayers clamps the count, so the tier size follows the slider.
    questionsPerGroup = numberOfPlayers * defaultQuestionsPerGroup_;
    if (startCanvas)
        SetChildLabel(startCanvas.Get(), NumberText(float(numberOfPlayers)), "NumberOfPlayers/HandleSlideArea/Handle/Text");
    UpdatePlayers();
}

void BRFGameController::UpdatePlayers() {
    if (int(players.size()) < numberOfPlayers) numberOfPlayers = int(players.size());

    if (SceneObject* row = playersObject_.Get()) {
        for (int i = 0; i < int(players.size()); ++i) {
            const bool inPlay = i < numberOfPlayers;
            players[size_t(i)].score = inPlay ? 0.0f : -1.0f;
            if (i < row->ChildCount()) row->Child(i).SetActive(inPlay);
        }
    }

    if (players.empty()) {
        Engine::Log::Error("You cannot play the game without setting up at least one player in the Player Options list");
        return;
    }

    for (int i = numberOfPlayers - 1; i >= 0; --i) {
        currentPlayer_ = i;
        UpdateScore();
        Types::Player& seat = players[size_t(i)];
        seat.lives = lives;
        Updatelives();
        if (seat.nameText) {
            seat.nameText->SetText(seat.name);
            seat.nameText->SetColor(seat.color);
        }
    }

    const Types::Player& first = players.front();
    if (first.livesBar && first.lives > 0) livesBarWidth = first.livesBar->Transform().Width() / first.lives;
}

int BRFGameController::NextSeat() const { return currentPlayer_ + 1 > numberOfPlayers - 1 ? 0 : currentPlayer_ + 1; }

void BRFGameController::PassTurn() { currentPlayer_ = NextSeat(); }

RoundResult BRFGameController::Result(int shownSeat) const {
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

// ---------------------------------------------------------------- every frame

void BRFGameController::Update() {
    const float dt = Engine::Time::DeltaTime();
    if (SeatInPlay()) SlideSeats(dt);
    if (IsGameOver()) return;
    FollowInputMode();
    if (timeLeft > 0 && timerRunning_) timeLeft -= dt;
    UpdateTime();
}

// Where the seats' row goes: the current seat under the bonus, but never so far
// that a seat in play leaves the row's parent (the canvas); a row wider than
// the canvas is centred.
float BRFGameController::SeatRowTarget() const {
    SceneObject* row = playersObject_.Get();
    const SceneObject* canvas = row ? row->Parent() : nullptr;
    const float wanted = -200.0f * float(currentPlayer_) - 100.0f;
    if (!row || !canvas) return wanted;
    float left = 0, right = 0;
    bool any = false;
    for (int i = 0; i < numberOfPlayers && i < row->ChildCount(); ++i) {
        const Engine::RectTransform& seat = row->Child(i).Transform();
        const float x = seat.AnchoredPosition().x, half = seat.Width() / 2;
        left = any ? std::min(left, x - half) : x - half;
        right = any ? std::max(right, x + half) : x + half;
        any = true;
    }
    if (!any) return wanted;
    const float margin = 10;
    const float half = canvas->Transform().Width() / 2 - margin;
    const float lowest = -half - left, highest = half - right;
    if (lowest > highest) return -(left + right) / 2;
    return std::clamp(wanted, lowest, highest);
}

void BRFGameController::SlideSeats(float dt) {
    Types::Player& seat = players[size_t(currentPlayer_)];
    // Slide the seats' row towards its place for the seat whose turn it is.
    if (seat.nameText && bonusObject && playersObject_) {
        Engine::RectTransform& row = playersObject_->Transform();
        const Engine::Vec2 at = row.AnchoredPosition();
        const float target = SeatRowTarget();
        if (at.x != target) row.SetAnchoredPosition({std::abs(at.x - target) < 0.5f ? target : Lerp(at.x, target, dt * 10), at.y});
    }
    if (seat.score < seat.scoreCount) {
        seat.score = std::ceil(Lerp(seat.score, seat.scoreCount, dt * 10));
        UpdateScore();
    }
    if (seat.livesBar) {
        Engine::RectTransform& bar = seat.livesBar->Transform();
        SetWidth(bar, Lerp(bar.Width(), seat.lives * livesBarWidth, dt * 8));
    }
}

// Arrow keys (or a pad) switch to keyboard play; the mouse or a touch switch back.
void BRFGameController::FollowInputMode() {
    const Engine::Input& input = Owner().GetWorld().GetInput();
    if (!keyboardControls_ && (input.GetAxis("Horizontal") != 0 || input.GetAxis("Vertical") != 0)) {
        keyboardControls_ = true;
        if (Engine::EventSystem* selection = Selection(); selection && !selection->firstSelectedGameObject &&
                                                          !answerObjects.empty() && answerObjects.front())
            selection->SetSelectedGameObject(answerObjects.front().Get());
    }
    if (input.GetAxisRaw("Mouse X") != 0 || input.GetAxisRaw("Mouse Y") != 0 || input.GetMouseButtonDown(0) ||
        input.TouchCount() > 0)
        keyboardControls_ = false;
}

void BRFGameController::UpdateTime() {
    if (!timerIcon_) return;

    if (Engine::Image* circle = timerCircle_.Get()) {
        if (timerRunning_) {
            const Types::Question* q = CurrentQuestion();
            circle->SetFillAmount(q && q->time > 0 ? timeLeft / q->time : 0);
        } else {
            circle->SetFillAmount(Lerp(circle->FillAmount(), 1, Engine::Time::DeltaTime() * 10));
        }
    }
    if (Engine::Text* label = timerText_.Get())
        label->SetText(timerRunning_ ? std::to_string(std::lround(timeLeft)) : std::string());

    if (timeLeft <= 0 && timerRunning_) TimeOut();
}

void BRFGameController::TimeOut() {
    if (SeatInPlay()) players[size_t(currentPlayer_)].lives -= 1;
    Updatelives();
    if (playInTurns) PassTurn();
    ClipPlayer::PlayDefault(timerIcon_.Get(), 1);
    if (Engine::Text* label = timeUpLabel.Get()) {
        label->SetText(timeUpText);
        label->Owner().SetActive(true);
    }
    PlayOnce(soundTimeUp);
    StartRoutine(ResetQuestion(0.5f, false));
}

void BRFGameController::UpdateScore() {
    if (!SeatInPlay()) return;
    const Types::Player& seat = players[size_t(currentPlayer_)];
    if (seat.scoreText) seat.scoreText->SetText(NumberText(seat.score));
}

void BRFGameController::Updatelives() {
    if (!SeatInPlay()) return;
    const Types::Player& seat = players[size_t(currentPlayer_)];
    if (numhearts) numhearts->SetText(NumberText(seat.lives));
    // One end per round: a second empty seat must not count a second round end.
    // The panels show the seat the turn goes to with this lost life.
    if (seat.lives <= 0 && !IsGameOver()) {
        RoundResult result = Result(playInTurns ? NextSeat() : currentPlayer_);
        if (counter_ <= 9)
            StartRoutine(roundEnd_.GameOver(std::move(result), 1.0f));
        else
            StartRoutine(roundEnd_.Victory(std::move(result), 1.0f));
    }
}

// ---------------------------------------------------------------- questions

Engine::Routine BRFGameController::StartGame() {
    return questionSource_.Load([this] { StartRoutine(AskQuestion()); });
}

void BRFGameController::RetryLoad() {
    if (IsRoutineRunning(loading_) || IsGameOver() || currentQuestion_ >= 0) return;
    if (xmlLoadErrorCanvas) xmlLoadErrorCanvas->SetActive(false);
    loading_ = StartRoutine(StartGame());
}

bool BRFGameController::LoadXml(const std::string& xmlPath) { return questionSource_.LoadXml(xmlPath); }

bool BRFGameController::AdvanceQuestion() {
    if (questionCount_ < questionsPerGroup || !CurrentQuestion()) {
        ++currentQuestion_;
        return false;
    }
    // Skip what is left of this tier: the first question with a higher bonus, or past the end.
    const float tierBonus = CurrentQuestion()->bonus;
    while (currentQuestion_ < int(questions->size()) && (*questions)[size_t(currentQuestion_)].bonus <= tierBonus)
        ++currentQuestion_;
    return true;
}

Engine::Routine BRFGameController::AskQuestion() {
    if (IsGameOver()) co_return;
    askingQuestion_ = true;
    const bool newTier = AdvanceQuestion();

    if (animationQuestion) {
        ClipPlayer::Play(questionObject.Get(), animationQuestion);
        co_await Engine::WaitSeconds(ClipPlayer::DefaultLength(questionObject.Get()) / 2);
    }
    if (newTier) questionCount_ = 0;
    if (IsGameOver()) co_return;

    Types::Question* q = currentQuestion_ < int(questions->size()) ? &(*questions)[size_t(currentQuestion_)] : nullptr;
    if (!q) {
        if (questionObject) questionObject->SetActive(false);
        StartRoutine(Victory(0));
        co_return;
    }

    ShowQuestion(*q);
    timeLeft = q->time;
    for (auto& answer : answerObjects) SetChildLabel(answer.Get(), "");
    ShuffleAnswers(q->answers, answerObjects.size());
    ShowAnswers(*q);

    // Coming down to a lower tier starts its count afresh.
    if (bonus_ > q->bonus) questionCount_ = 0;
    bonus_ = q->bonus;
    ClipPlayer::PlayDefault(bonusObject.Get(), -1);
    SetBonusLabel();

    timerRunning_ = true;
    if (Engine::EventSystem* selection = Selection())
        selection->SetSelectedGameObject(keyboardControls_ && !answerObjects.empty() ? answerObjects.front().Get() : nullptr);
    PlayOnce(soundQuestion);
}

void BRFGameController::ShowQuestion(const Types::Question& q) {
    if (timeUpLabel) timeUpLabel->Owner().SetActive(false);
    SceneObject* display = questionObject.Get();
    SetChildLabel(display, q.question);
    if (!q.image.empty()) {
        ShowPicture(display, q);
        SetPressable(display, true);
    } else {
        SetChildActive(display, "Image", false);
        SetChildActive(display, "Video", false);
    }
}

void BRFGameController::ShowPicture(SceneObject* display, const Types::Question& q) {
    SetChildActive(display, "Video", false);
    SetChildActive(display, "Image", true);
    if (SceneObject* image = display ? display->Find("Image") : nullptr)
        if (auto* picture = image->GetComponent<Engine::Image>()) picture->SetSprite(Engine::ImageResources::Load(imageFolder + q.image));
}

void BRFGameController::ShowAnswers(const Types::Question& q) {
    for (int i = 0; i < int(answerObjects.size()); ++i) {
        SceneObject* button = answerObjects[size_t(i)].Get();
        if (!button) continue;
        if (!button->ActiveSelf()) button->SetActive(true);
        SetChildActive(button, wrongMarkName, false);
        ClipPlayer::Play(button, animationShow);
        SetPressable(button, true);
        if (i < int(q.answers.size()))
            SetChildLabel(button, q.answers[size_t(i)].answer);
        else
            button->SetActive(false);
    }
}

void BRFGameController::ChooseAnswer(int answerIndex) {
    // Answers count only while the question is on display: during its entry
    // animation the buttons still show the previous question's answers.
    if (!askingQuestion_ || !timerRunning_) return;
    Types::Question* q = currentQuestion_ >= 0 && currentQuestion_ < int(questions->size())
                             ? &(*questions)[size_t(currentQuestion_)]
                             : nullptr;
    if (!q || answerIndex < 0 || answerIndex >= int(q->answers.size()) || answerIndex >= int(answerObjects.size()))
        return;
    SceneObject* button = answerObjects[size_t(answerIndex)].Get();

    if (q->answers[size_t(answerIndex)].isCorrect) {
        ++questionCount_;
        ++counter_;
        Engine::Log::Info("Counter " + std::to_string(counter_));
        ClipPlayer::Play(button, animationCorrect);
        ClipPlayer::PlayDefault(bonusObject.Get(), 1);
        if (SeatInPlay()) players[size_t(currentPlayer_)].scoreCount += bonus_;
        PlayOnce(soundCorrect);
        StartRoutine(ResetQuestion(0.5f, true));
        return;
    }

    ClipPlayer::Play(button, animationWrong);
    SetChildActive(button, wrongMarkName, true);
    SetPressable(button, false);
    bonus_ *= bonusLoss;
    SetBonusLabel();
    ++mistakeCount_;
    if (mistakeCount_ >= maximumMistakes) {
        bonus_ = 0;
        SetBonusLabel();
        if (SeatInPlay()) players[size_t(currentPlayer_)].lives -= 1;
        Updatelives();
        StartRoutine(ResetQuestion(0.5f, false));
    }
    if (playInTurns) PassTurn();
    PlayOnce(soundWrong);
}

Engine::Routine BRFGameController::ResetQuestion(float delay, bool isCorrectAnswer) {
    askingQuestion_ = false;
    timerRunning_ = false;
    mistakeCount_ = 0;
    if (largerImageCanvas) largerImageCanvas->SetActive(false);
    SetPressable(questionObject.Get(), false);

    // Held by value: the list may be replaced while the reveal waits.
    std::shared_ptr<QuestionList> list = questions;
    const int asked = currentQuestion_;
    auto answerAt = [&](int i) -> const Types::Answer* {
        if (asked < 0 || asked >= int(list->size())) return nullptr;
        const auto& answers = (*list)[size_t(asked)].answers;
        return i < int(answers.size()) ? &answers[size_t(i)] : nullptr;
    };

    for (int i = 0; i < int(answerObjects.size()); ++i)
        if (const Types::Answer* a = answerAt(i); a && !a->isCorrect) ClipPlayer::PlayQueued(answerObjects[size_t(i)].Get(), animationHide);

    // Not found by the player (time ran out, or the last try missed): the
    // right answer takes the colour of a right answer while it shows.
    if (!isCorrectAnswer)
        for (int i = 0; i < int(answerObjects.size()); ++i)
            if (const Types::Answer* a = answerAt(i); a && a->isCorrect) ClipPlayer::Play(answerObjects[size_t(i)].Get(), animationCorrect);

    for (int i = 0; i < int(answerObjects.size()); ++i) {
        const Types::Answer* a = answerAt(i);
        if (!a || !a->isCorrect) continue;
        if (Engine::EventSystem* selection = Selection()) selection->SetSelectedGameObject(answerObjects[size_t(i)].Get());
        co_await Engine::WaitSeconds(1.5);
        ClipPlayer::Play(answerObjects[size_t(i)].Get(), animationHide);
    }

    co_await Engine::WaitSeconds(delay);
    if (isCorrectAnswer && playInTurns) PassTurn();
    if (Engine::EventSystem* selection = Selection()) selection->SetSelectedGameObject(nullptr);
    StartRoutine(AskQuestion());
}

void BRFGameController::ShowLargerImage() {
    SceneObject* panel = largerImageCanvas.Get();
    if (!panel) return;
    panel->SetActive(true);
    const Types::Question* q = CurrentQuestion();
    if (!q || q->image.empty()) return;
    ShowPicture(panel, *q);
}

void BRFGameController::SetBonusLabel() const { SetChildLabel(bonusObject.Get(), NumberText(bonus_)); }

void BRFGameController::PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip) const {
    if (clip && soundSource_) soundSource_->PlayOneShot(*clip);
}

// ---------------------------------------------------------------- end of round (see RoundEnd)

Engine::Routine BRFGameController::GameOver(float delay) { return roundEnd_.GameOver(Result(currentPlayer_), delay); }
Engine::Routine BRFGameController::Victory(float delay) { return roundEnd_.Victory(Result(currentPlayer_), delay); }
void BRFGameController::EarnStar(const std::string& name) { roundEnd_.EarnStar(name); }
void BRFGameController::EarnMedal(const std::string& name) { roundEnd_.EarnMedal(name); }
void BRFGameController::MarkLevelCompleted() { roundEnd_.MarkLevelCompleted(); }

void BRFGameController::LoadNextLevel() {
    Engine::SceneManager& scenes = Owner().GetWorld().Scenes();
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
