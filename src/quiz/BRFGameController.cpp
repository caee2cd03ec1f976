#include "quiz/BRFGameController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "engine/io/WebClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "platform/AdvertsService.h"
#include "platform/LevelMap.h"
#include "quiz/ClipPlayer.h"
#include "quiz/DownloadErrorText.h"
#include "quiz/NumberText.h"
#include "quiz/QuestionOrdering.h"
#include "quiz/QuestionXmlReader.h"

namespace Brainfair {

std::shared_ptr<QuestionList> BRFGameController::questionsFromWeb = std::make_shared<QuestionList>();

namespace {

using Engine::SceneObject;

constexpr const char* kLastLevelKey = "lastlevel";
constexpr const char* kHighScoreKey = "HighScore";
constexpr const char* kCountKey = "count";

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

Engine::Text* Label(SceneObject* object, std::string_view path = "Text") {
    if (!object) return nullptr;
    SceneObject* child = object->Find(path);
    return child ? child->GetComponent<Engine::Text>() : nullptr;
}

void SetLabel(SceneObject* object, std::string text, std::string_view path = "Text") {
    if (Engine::Text* label = Label(object, path)) label->SetText(std::move(text));
}

void SetChildActive(SceneObject* object, std::string_view path, bool active) {
    if (!object) return;
    if (SceneObject* child = object->Find(path)) child->SetActive(active);
}

void SetPressable(SceneObject* object, bool pressable) {
    if (!object) return;
    if (auto* button = object->GetComponent<Engine::Button>()) button->SetInteractable(pressable);
}

void SetWidth(Engine::RectTransform& rect, float width) { rect.SetSizeWithCurrentAnchors(0, width); }

// `pattern` with each "{i}" replaced by values[i]; other braces are kept.
std::string Fill(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const size_t close = pattern[i] == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close != std::string_view::npos && close == i + 2 && pattern[i + 1] >= '0' &&
            size_t(pattern[i + 1] - '0') < values.size()) {
            out += *(values.begin() + (pattern[i + 1] - '0'));
            i = close;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace

const Types::Question* BRFGameController::CurrentQuestion() const {
    if (!questions || currentQuestion < 0 || currentQuestion >= int(questions->size())) return nullptr;
    return &(*questions)[size_t(currentQuestion)];
}

Engine::EventSystem* BRFGameController::Selection() const { return Engine::EventSystem::Current(); }

// ---------------------------------------------------------------- start-up

void BRFGameController::Start() {
    LevelBookkeeping();
    if (numhearts) numhearts->SetText("2");
    counter = 0;

    if (BRFGameController* other = GetQuestionsFromOtherQuiz.Get(); other && other != this)
        questions = other->questions;

    Engine::World& world = Owner().GetWorld();
    world.GetInput().SetMultiTouchEnabled(false);

    for (auto* panel : {gameOverCanvas.Get(), victoryCanvas.Get(), largerImageCanvas.Get(), xmlLoadErrorCanvas.Get()})
        if (panel) panel->SetActive(false);
    if (Engine::Text* label = Label(xmlLoadErrorCanvas.Get())) errorLabelAuthored_ = label->GetText();

    highScore = Engine::SettingsStore::Instance().GetFloat(kHighScoreKey, 0);

    // Looked up by name anywhere, then below it: a level holds one timer per
    // language root and only the active root's is found.
    timerIcon_ = world.Find("TimerIcon");
    if (SceneObject* icon = timerIcon_.Get()) {
        if (SceneObject* circle = icon->Find("Circle")) timerCircle_ = circle->GetComponent<Engine::Image>();
        if (SceneObject* text = icon->Find("Text")) timerText_ = text->GetComponent<Engine::Text>();
    }
    playersObject_ = world.Find("PlayersObject");

    defaultQuestionsPerGroup = questionsPerGroup;
    SetNumberOfPlayers(float(numberOfPlayers));

    if (SceneObject* source = world.FindWithTag(soundSourceTag)) soundSource_ = source->GetComponent<Engine::AudioSource>();

    SetLabel(bonusObject.Get(), "");
    SetLabel(questionObject.Get(), "");
    SetChildActive(questionObject.Get(), "Image", false);
    SetChildActive(questionObject.Get(), "Video", false);
    SetPressable(questionObject.Get(), false);
    for (auto& answer : answerObjects) {
        if (!answer) continue;
        SetLabel(answer.Get(), "");
        SetChildActive(answer.Get(), wrongMarkName, false);
        answer->SetActive(false);
    }
    if (timeUpLabel) timeUpLabel->Owner().SetActive(false);

    if (startCanvas) startCanvas->SetActive(true);
    loading_ = StartRoutine(StartGame());
}

void BRFGameController::LevelBookkeeping() {
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    lastlevel = store.GetInt(kLastLevelKey, 0);
    if (lastlevel == 0) {
        store.SetInt(kLastLevelKey, 1);
        store.Save();
    }
    levelindex = Owner().GetWorld().Scenes().ActiveBuildIndex();
    if (leveltitle) leveltitle->SetText(levelTitleText + std::to_string(levelindex));
    // Reaching a level beyond the last one counts it as reached, one step at a time.
    if (levelindex > lastlevel) {
        store.SetInt(kLastLevelKey, lastlevel + 1);
        store.Save();
        lastlevel = lastlevel + 1;
    }
}

// ---------------------------------------------------------------- seats

void BRFGameController::SetNumberOfPlayers(float setValue) {
    numberOfPlayers = int(std::lround(setValue));
    // Taken before UpdatePlayers clamps the count, so the tier size follows the slider.
    questionsPerGroup = numberOfPlayers * defaultQuestionsPerGroup;
    if (startCanvas) SetLabel(startCanvas.Get(), NumberText(float(numberOfPlayers)), "NumberOfPlayers/HandleSlideArea/Handle/Text");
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
        currentPlayer = i;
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

void BRFGameController::PassTurn() {
    currentPlayer = currentPlayer + 1 > numberOfPlayers - 1 ? 0 : currentPlayer + 1;
}

// ---------------------------------------------------------------- every frame

void BRFGameController::Update() {
    const float dt = Engine::Time::DeltaTime();

    if (currentPlayer >= 0 && currentPlayer < int(players.size())) {
        Types::Player& seat = players[size_t(currentPlayer)];
        // Slide the seats' row so the seat whose turn it is sits under the bonus.
        if (seat.nameText && bonusObject && playersObject_ &&
            bonusObject->Transform().WorldPosition().x != seat.nameText->Transform().WorldPosition().x) {
            Engine::RectTransform& row = playersObject_->Transform();
            Engine::Vec2 at = row.AnchoredPosition();
            row.SetAnchoredPosition({Lerp(at.x, -200.0f * float(currentPlayer) - 100.0f, dt * 10), at.y});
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

    if (isGameOver) return;

    const Engine::Input& input = Owner().GetWorld().GetInput();
    if (!keyboardControls && (input.GetAxis("Horizontal") != 0 || input.GetAxis("Vertical") != 0)) {
        keyboardControls = true;
        if (Engine::EventSystem* selection = Selection(); selection && !selection->firstSelectedGameObject &&
                                                          !answerObjects.empty() && answerObjects.front())
            selection->SetSelectedGameObject(answerObjects.front().Get());
    }
    if (input.GetAxisRaw("Mouse X") != 0 || input.GetAxisRaw("Mouse Y") != 0 || input.GetMouseButtonDown(0) ||
        input.TouchCount() > 0)
        keyboardControls = false;

    if (timeLeft > 0 && timerRunning) timeLeft -= dt;
    UpdateTime();
}

void BRFGameController::UpdateTime() {
    if (!timerIcon_) return;

    if (Engine::Image* circle = timerCircle_.Get()) {
        if (timerRunning) {
            const Types::Question* q = CurrentQuestion();
            circle->SetFillAmount(q && q->time > 0 ? timeLeft / q->time : 0);
        } else {
            circle->SetFillAmount(Lerp(circle->FillAmount(), 1, Engine::Time::DeltaTime() * 10));
        }
    }
    if (Engine::Text* label = timerText_.Get())
        label->SetText(timerRunning ? std::to_string(std::lround(timeLeft)) : std::string());

    if (timeLeft <= 0 && timerRunning) {
        if (currentPlayer >= 0 && currentPlayer < int(players.size())) players[size_t(currentPlayer)].lives -= 1;
        Updatelives();
        if (playInTurns) PassTurn();
        ClipPlayer::PlayDefault(timerIcon_.Get(), 1);
        if (Engine::Text* label = timeUpLabel.Get()) {
            label->SetText(timeUpText);
            label->Owner().SetActive(true);
        }
        PlaySound(soundTimeUp);
        StartRoutine(ResetQuestion(0.5f, false));
    }
}

void BRFGameController::UpdateScore() {
    if (currentPlayer < 0 || currentPlayer >= int(players.size())) return;
    const Types::Player& seat = players[size_t(currentPlayer)];
    if (seat.scoreText) seat.scoreText->SetText(NumberText(seat.score));
}

void BRFGameController::Updatelives() {
    if (currentPlayer < 0 || currentPlayer >= int(players.size())) return;
    const Types::Player& seat = players[size_t(currentPlayer)];
    if (numhearts) numhearts->SetText(NumberText(seat.lives));
    // One end per round: a second empty seat must not count a second round end.
    if (seat.lives <= 0 && !isGameOver) {
        if (counter <= 9)
            StartRoutine(GameOver(1.0f));
        else
            StartRoutine(Victory(1.0f));
    }
}

// ---------------------------------------------------------------- questions

Engine::Routine BRFGameController::StartGame() {
    if (!xmlWebAddress.empty()) {
        if (questionsFromWeb->empty()) {
            Engine::WebRequestOptions options;
            // The client's own limit stays just beyond ours, so the wait ends here.
            if (xmlLoadTimeout > 0) options.timeoutSeconds = double(xmlLoadTimeout) + 1;
            Engine::WebRequest request = Engine::WebClient::Get(xmlWebAddress, options);
            // Runs whose frames outpace real time (headless, screenshots) hold
            // their frame loop for the answer, up to the same limit.
            request.HoldFrameLoop(xmlLoadTimeout > 0 ? double(xmlLoadTimeout) : options.timeoutSeconds);
            const double started = Engine::Time::UnscaledNow();
            bool timedOut = false;
            while (!request.IsDone()) {
                if (xmlLoadTimeout > 0 && Engine::Time::UnscaledNow() - started >= xmlLoadTimeout) {
                    timedOut = true;
                    break;
                }
                co_await Engine::NextFrame();
            }
            const std::string error = timedOut ? std::string("Timeout") : request.Error();
            if (!error.empty()) {
                Engine::Log::Warning("[BRFGameController] The question list " + Engine::Log::Echo(xmlWebAddress) +
                                     " could not be downloaded: " + Engine::Log::Echo(error));
                std::string sentence = errorOtherText;
                switch (timedOut ? DownloadProblem::TimedOut : ClassifyDownloadError(error)) {
                    case DownloadProblem::NotFound: sentence = errorNotFoundText; break;
                    case DownloadProblem::NoConnection: sentence = errorNoConnectionText; break;
                    case DownloadProblem::CannotFind: sentence = errorCannotFindText; break;
                    case DownloadProblem::TimedOut: sentence = errorTimeoutText; break;
                    case DownloadProblem::Other: break;
                }
                // An error page is no question list: the round waits for a retry.
                ShowLoadError(sentence);
                co_return;
            }
            // A file that arrived but cannot be played is as much a failure as one that did not.
            if (!LoadXml(request.Body()) || questions->empty()) {
                if (questions->empty()) Engine::Log::Warning("[BRFGameController] The question list " + Engine::Log::Echo(xmlWebAddress) +
                                                            " holds no question");
                ShowLoadError(errorUnreadableText);
                co_return;
            }
        } else {
            questions = questionsFromWeb;
        }
    }

    co_await Engine::NextFixedStep();
    SetQuestionList(*questions);
    StartRoutine(AskQuestion());
}

void BRFGameController::ShowLoadError(const std::string& sentence) {
    SceneObject* panel = xmlLoadErrorCanvas.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (Engine::Text* label = Label(panel)) label->SetText(errorLabelAuthored_ + sentence);
}

void BRFGameController::RetryLoad() {
    if (IsRoutineRunning(loading_) || isGameOver || currentQuestion >= 0) return;
    if (xmlLoadErrorCanvas) xmlLoadErrorCanvas->SetActive(false);
    loading_ = StartRoutine(StartGame());
}

bool BRFGameController::LoadXml(const std::string& xmlPath) {
    const std::string folder = imageFolder;
    QuestionXmlReader reader(int(answerObjects.size()),
                             [folder](const std::string& path) { return Engine::ImageResources::Exists(folder + path); });
    QuestionLoadResult result = reader.Read(xmlPath);
    if (result.questions) questions = std::make_shared<QuestionList>(std::move(*result.questions));
    if (!result.Succeeded()) {
        Engine::Log::Error(result.error);
        return false;
    }
    // An empty list is not kept, so the next round tries the download again.
    if (!xmlWebAddress.empty() && !questions->empty()) questionsFromWeb = questions;
    return true;
}

Engine::Routine BRFGameController::AskQuestion() {
    if (isGameOver) co_return;
    askingQuestion = true;

    bool newTier = false;
    if (questionCount < questionsPerGroup || !CurrentQuestion()) {
        ++currentQuestion;
    } else {
        // Skip what is left of this tier: the first question with a higher bonus, or past the end.
        const float tierBonus = CurrentQuestion()->bonus;
        while (currentQuestion < int(questions->size()) && (*questions)[size_t(currentQuestion)].bonus <= tierBonus)
            ++currentQuestion;
        newTier = true;
    }

    if (animationQuestion) {
        ClipPlayer::Play(questionObject.Get(), animationQuestion);
        co_await Engine::WaitSeconds(ClipPlayer::DefaultLength(questionObject.Get()) / 2);
    }
    if (newTier) questionCount = 0;
    if (isGameOver) co_return;

    Types::Question* q = currentQuestion < int(questions->size()) ? &(*questions)[size_t(currentQuestion)] : nullptr;
    if (!q) {
        if (questionObject) questionObject->SetActive(false);
        StartRoutine(Victory(0));
        co_return;
    }

    if (timeUpLabel) timeUpLabel->Owner().SetActive(false);
    SceneObject* display = questionObject.Get();
    SetLabel(display, q->question);
    if (!q->image.empty()) {
        SetChildActive(display, "Video", false);
        SetChildActive(display, "Image", true);
        if (SceneObject* image = display ? display->Find("Image") : nullptr)
            if (auto* picture = image->GetComponent<Engine::Image>()) picture->SetSprite(Engine::ImageResources::Load(imageFolder + q->image));
        SetPressable(display, true);
    } else {
        SetChildActive(display, "Image", false);
        SetChildActive(display, "Video", false);
    }

    timeLeft = q->time;
    for (auto& answer : answerObjects) SetLabel(answer.Get(), "");
    ShuffleAnswers(q->answers);

    for (int i = 0; i < int(answerObjects.size()); ++i) {
        SceneObject* button = answerObjects[size_t(i)].Get();
        if (!button) continue;
        if (!button->ActiveSelf()) button->SetActive(true);
        SetChildActive(button, wrongMarkName, false);
        ClipPlayer::Play(button, animationShow);
        SetPressable(button, true);
        if (i < int(q->answers.size()))
            SetLabel(button, q->answers[size_t(i)].answer);
        else
            button->SetActive(false);
    }

    // Coming down to a lower tier starts its count afresh.
    if (bonus > q->bonus) questionCount = 0;
    bonus = q->bonus;
    ClipPlayer::PlayDefault(bonusObject.Get(), -1);
    SetBonusLabel();

    timerRunning = true;
    if (Engine::EventSystem* selection = Selection())
        selection->SetSelectedGameObject(keyboardControls && !answerObjects.empty() ? answerObjects.front().Get() : nullptr);
    PlaySound(soundQuestion);
}

void BRFGameController::ChooseAnswer(int answerIndex) {
    // Answers count only while the question is on display: during its entry
    // animation the buttons still show the previous question's answers.
    if (!askingQuestion || !timerRunning) return;
    Types::Question* q = currentQuestion >= 0 && currentQuestion < int(questions->size())
                             ? &(*questions)[size_t(currentQuestion)]
                             : nullptr;
    if (!q || answerIndex < 0 || answerIndex >= int(q->answers.size()) || answerIndex >= int(answerObjects.size()))
        return;
    SceneObject* button = answerObjects[size_t(answerIndex)].Get();

    if (q->answers[size_t(answerIndex)].isCorrect) {
        ++questionCount;
        ++counter;
        Engine::Log::Info("Counter " + std::to_string(counter));
        ClipPlayer::Play(button, animationCorrect);
        ClipPlayer::PlayDefault(bonusObject.Get(), 1);
        if (currentPlayer >= 0 && currentPlayer < int(players.size())) players[size_t(currentPlayer)].scoreCount += bonus;
        PlaySound(soundCorrect);
        StartRoutine(ResetQuestion(0.5f, true));
        return;
    }

    ClipPlayer::Play(button, animationWrong);
    SetChildActive(button, wrongMarkName, true);
    SetPressable(button, false);
    bonus *= bonusLoss;
    SetBonusLabel();
    ++mistakeCount;
    if (mistakeCount >= maximumMistakes) {
        bonus = 0;
        SetBonusLabel();
        if (currentPlayer >= 0 && currentPlayer < int(players.size())) players[size_t(currentPlayer)].lives -= 1;
        Updatelives();
        StartRoutine(ResetQuestion(0.5f, false));
    }
    if (playInTurns) PassTurn();
    PlaySound(soundWrong);
}

Engine::Routine BRFGameController::ResetQuestion(float delay, bool isCorrectAnswer) {
    askingQuestion = false;
    timerRunning = false;
    mistakeCount = 0;
    if (largerImageCanvas) largerImageCanvas->SetActive(false);
    SetPressable(questionObject.Get(), false);

    // Held by value: the list may be replaced while the reveal waits.
    std::shared_ptr<QuestionList> list = questions;
    const int asked = currentQuestion;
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
    SetChildActive(panel, "Video", false);
    SetChildActive(panel, "Image", true);
    if (SceneObject* image = panel->Find("Image"))
        if (auto* picture = image->GetComponent<Engine::Image>()) picture->SetSprite(Engine::ImageResources::Load(imageFolder + q->image));
}

void BRFGameController::SetBonusLabel() const { SetLabel(bonusObject.Get(), NumberText(bonus)); }

void BRFGameController::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip) const {
    if (clip && soundSource_) soundSource_->PlayOneShot(*clip);
}

// ---------------------------------------------------------------- end of round

void BRFGameController::CountFinishedRound(int& previousCount) {
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    previousCount = store.GetInt(kCountKey, 0);
    store.SetInt(kCountKey, previousCount + 1);
    store.Save();
}

void BRFGameController::RequestAdvertWhenDue(int previousCount) {
    if (previousCount < 1) return;
    if (Platform::AdvertsService* adverts = Platform::AdvertsService::Instance()) adverts->ShowInterstitialAd();
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    store.SetInt(kCountKey, 0);
    store.Save();
}

void BRFGameController::EarnStars() {
    static constexpr const char* kStars[] = {"star_1", "star_2", "star_3"};
    for (int i = 0; i < 3; ++i) {
        if (counter < 8 + i) break;
        EarnStar(kStars[i]);
        MarkLevelCompleted();
    }
}

void BRFGameController::ShowScores(SceneObject& panel) {
    const float score =
        currentPlayer >= 0 && currentPlayer < int(players.size()) ? players[size_t(currentPlayer)].score : 0.0f;
    SetLabel(&panel, scoreText + NumberText(score), "TextScore");
    if (score > highScore) {
        highScore = score;
        // Saved at once: a best score is not left for some later save to write.
        Engine::SettingsStore& store = Engine::SettingsStore::Instance();
        store.SetFloat(kHighScoreKey, highScore);
        store.Save();
    }
    SetLabel(&panel, highScoreText + NumberText(highScore), "TextHighScore");
}

Engine::Routine BRFGameController::GameOver(float delay) {
    isGameOver = true;
    int previousCount = 0;
    CountFinishedRound(previousCount);
    co_await Engine::WaitSeconds(delay);

    RequestAdvertWhenDue(previousCount);
    EarnStars();
    if (SceneObject* panel = gameOverCanvas.Get()) {
        panel->SetActive(true);
        ShowScores(*panel);
        PlaySound(soundGameOver);
    }
}

Engine::Routine BRFGameController::Victory(float delay) {
    EarnStars();
    isGameOver = true;
    int previousCount = 0;
    CountFinishedRound(previousCount);
    if (levelindex >= lastlevel) {
        Engine::SettingsStore& store = Engine::SettingsStore::Instance();
        store.SetInt(kLastLevelKey, lastlevel + 1);
        store.Save();
        lastlevel = lastlevel + 1;
    }
    co_await Engine::WaitSeconds(delay);

    RequestAdvertWhenDue(previousCount);
    if (SceneObject* panel = victoryCanvas.Get()) {
        panel->SetActive(true);
        if (panel->Find("TextScore") && panel->Find("TextHighScore")) ShowScores(*panel);
        if (SceneObject* table = panel->Find("ScoreTexts/Players")) FillResultsTable(*table);
        PlaySound(soundVictory);
    }
}

void BRFGameController::FillResultsTable(SceneObject& table) {
    // Stable, so seats with equal scores keep their seat order and the draw text is the same every time.
    std::stable_sort(players.begin(), players.end(),
              [](const Types::Player& a, const Types::Player& b) { return a.score > b.score; });
    if (players.empty()) return;
    const int inPlay = std::min(numberOfPlayers, int(players.size()));
    const float best = players.front().score;

    int tied = 1;
    for (int i = 1; i < inPlay; ++i)
        if (players[size_t(i)].score == best) ++tied;

    for (int i = 0; i < inPlay && i < table.ChildCount(); ++i) {
        const Types::Player& seat = players[size_t(i)];
        SceneObject& row = table.Child(i);
        row.SetActive(true);
        SetChildActive(&row, "WinnerIcon", seat.score > 0 && i < tied);
        if (auto* name = row.GetComponent<Engine::Text>()) {
            name->SetText(seat.name);
            name->SetColor(seat.color);
        }
        if (row.ChildCount() > 0)
            if (auto* score = row.Child(0).GetComponent<Engine::Text>()) score->SetText(NumberText(seat.score));
    }
    for (int i = inPlay; i < int(players.size()) && i < table.ChildCount(); ++i) table.Child(i).SetActive(false);

    SceneObject* panel = victoryCanvas.Get();
    Engine::Text* result = Label(panel, "TextResult");
    if (!result) return;
    if (tied == 1) {
        result->SetText(Fill(winsText, {players.front().name, NumberText(best)}));
        return;
    }
    std::string others;
    for (int i = tied - 1; i >= 1; --i) others += players[size_t(i)].name + ", ";
    result->SetText(Fill(drawText, {others, players.front().name, NumberText(best)}));
}

void BRFGameController::EarnStar(const std::string& name) {
    Platform::LevelMap* map = Platform::LevelMap::Instance();
    if (!map) return;
    if (std::string level = map->CurrentLevelName(); !level.empty()) map->SetLevelBool(level, name, true);
}

void BRFGameController::EarnMedal(const std::string& name) {
    Platform::LevelMap* map = Platform::LevelMap::Instance();
    if (!map) return;
    if (std::string level = map->CurrentLevelName(); !level.empty()) map->SetLevelText(level, "medal", name);
}

void BRFGameController::MarkLevelCompleted() {
    Platform::LevelMap* map = Platform::LevelMap::Instance();
    if (!map) return;
    if (std::string level = map->CurrentLevelName(); !level.empty()) map->MarkLevelCompleted(level);
}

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
