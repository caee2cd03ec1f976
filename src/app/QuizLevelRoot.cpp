#include "app/QuizLevelRoot.h"

#include <string>

#include "app/QuizCaptions.h"
#include "app/QuizLayout.h"
#include "app/QuizSceneParts.h"
#include "app/SceneKit.h"
#include "app/StarGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "quiz/BRFGameController.h"
#include "quiz/BRFPause.h"
#include "quiz/BRFRoundKeys.h"
#include "quiz/BRFSelectButton.h"
#include "word/field/LevelCelebration.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;
using Brainfair::BRFGameController;

namespace {

const Color kSeatColors[] = {{1.0f, 0.82f, 0.25f, 1}, {0.45f, 0.85f, 1.0f, 1}, {1.0f, 0.5f, 0.6f, 1}, {0.6f, 1.0f, 0.55f, 1}};

// The round's sound source, tagged for the controller and the sound toggle,
// and the controller on it.
BRFGameController& BuildRound(SceneObject& root, const QuizCaptions& text, const QuizSceneOptions& options) {
    SceneObject& host = SceneObject::Create("GameController", &root);
    host.SetTag("GameController");
    host.AddComponent<AudioSource>();
    BRFGameController& c = host.AddComponent<BRFGameController>();
    c.numberOfPlayers = 1;
    c.source.xmlWebAddress = options.questionsUrl;
    AuthorRoundTexts(c, text);
    return c;
}

void BuildHud(BRFGameController& c, SceneObject& root) {
    using namespace QuizLayout;
    c.roundEnd.leveltitle = &Label("LevelTitle", root, "", kHudFont, kLevelTitle.size, kLevelTitle.at, Color::White(),
                          TextAnchor::MiddleCenter, true);
    Label("Heart", root, "♥", kHeartFont, kHeart.size, kHeart.at, Hex(kHeartColor));
    c.seatRow.numhearts = &Label("Hearts", root, "", kHudFont, kHearts.size, kHearts.at, Color::White(), TextAnchor::MiddleLeft, true);
}

// The question, its picture (pressed to see it larger), the time-up line,
// the bonus above it and the timer.
void BuildQuestion(BRFGameController& c, SceneObject& root) {
    using namespace QuizLayout;
    Image& face = Shape("Question", root, kQuestion.size, kQuestion.at, Color{1, 1, 1, 0.12f}, Image::Shape::RoundedRectangle,
                        kQuestionCorner);
    SceneObject& question = face.Owner();
    Button& button = question.AddComponent<Button>();
    button.targetGraphic = &face;
    button.onClick.AddListener([&c] { c.ShowLargerImage(); });
    question.AddComponent<Animation>().clip = Pulse("question-default", 0.5f, 1.04f);
    Label("Text", question, "", kQuestionFont, kQuestionText.size, kQuestionText.at, Color::White()).SetWrap(true);
    Image& picture = Box("Image", question, kQuestionPicture.size, kQuestionPicture.at).AddComponent<Image>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    Box("Video", question, kQuestionPicture.size, kQuestionPicture.at);
    c.display.questionObject = &question;
    c.display.timeUpLabel = &Label("TimeUp", root, "", kTimeUpFont, kTimeUp.size, kTimeUp.at, Hex(kTimeUpColor),
                           TextAnchor::MiddleCenter, true);

    Image& bonus = Shape("Bonus", root, kBonus.size, kBonus.at, Hex(kBonusColor), Image::Shape::RoundedRectangle, kBonus.size.y / 2);
    bonus.Owner().AddComponent<Animation>().clip = Pulse("bonus", 0.3f, 1.25f);
    Label("Text", bonus.Owner(), "", kBonusFont, kBonusText.size, kBonusText.at, Color::White(), TextAnchor::MiddleCenter, true);
    c.display.bonusObject = &bonus.Owner();

    Image& timer = Shape("TimerIcon", root, kTimer.size, kTimer.at, Color{0, 0, 0, 0.35f}, Image::Shape::Circle);
    timer.Owner().AddComponent<Animation>().clip = Pulse("time-up", 0.4f, 1.3f);
    Image& circle = Shape("Circle", timer.Owner(), kTimer.size, {}, Hex(kTimerColor), Image::Shape::Ring);
    circle.SetRingThickness(kTimerRing);
    circle.SetType(Image::Type::Filled);
    Label("Text", timer.Owner(), "", kHudFont, kTimerText.size, kTimerText.at, Color::White(), TextAnchor::MiddleCenter, true);
}

void BuildAnswers(BRFGameController& c, SceneObject& root) {
    using namespace QuizLayout;
    for (int i = 0; i < kAnswerCount; ++i) {
        Button& answer = PanelButton("Answer" + std::to_string(i), root, "", kAnswerSize, {0, kAnswerTop - kAnswerStep * float(i)},
                                     kAnswerColor, [&c, i] { c.ChooseAnswer(i); }, kAnswerFont);
        answer.Owner().AddComponent<CanvasGroup>();
        answer.Owner().AddComponent<Animation>();
        answer.Owner().Find("Text")->Transform().SetCentered(kAnswerTextSize, {});
        // A wrong answer is crossed out as well as turned red.
        Label("Mark", answer.Owner(), "✕", kWrongMarkFont, kWrongMark.size, kWrongMark.at, Color::White(),
              TextAnchor::MiddleCenter, true)
            .Owner()
            .SetActive(false);
        c.display.answerObjects.push_back(&answer.Owner());
    }
}

void BuildSeats(BRFGameController& c, SceneObject& root, const QuizCaptions& text) {
    using namespace QuizLayout;
    SceneObject& row = Box("PlayersObject", root, kSeatRow.size, kSeatRow.at);
    for (int i = 0; i < kSeatCount; ++i) {
        SceneObject& seat = Box("Seat" + std::to_string(i), row, kSeatSize, {kSeatStep * float(i) + kSeatStep / 2, 0});
        Brainfair::Types::Player p;
        Image& light = Shape("Light", seat, kSeatSize, {}, kSeatColors[i].WithAlpha(0.3f), Image::Shape::RoundedRectangle,
                             kSeatLightCorner);
        light.SetRaycastTarget(false);
        light.Owner().SetActive(false);
        p.turnLight = &light.Owner();
        p.name = text.seat + " " + std::to_string(i + 1);
        p.color = kSeatColors[i];
        p.nameText = &Label("Name", seat, "", kSeatNameFont, kSeatName.size, kSeatName.at, Color::White(),
                            TextAnchor::MiddleCenter, true);
        p.scoreText = &Label("Score", seat, "0", kSeatScoreFont, kSeatScore.size, kSeatScore.at, Color::White());
        p.livesBar = &Shape("LivesBar", seat, kLivesBar.size, kLivesBar.at, Hex(kHeartColor), Image::Shape::RoundedRectangle,
                            kLivesBarCorner);
        p.livesText = &Label("Lives", seat, "", kSeatHeartsFont, kSeatHearts.size, kSeatHearts.at, Hex(kHeartColor));
        c.players.push_back(p);
    }
    c.seatRow.turnLabel = &Label("TurnText", root, "", kTurnFont, kTurn.size, kTurn.at, Color::White(),
                                 TextAnchor::MiddleCenter, true);
}

void AuthorClipsAndSounds(BRFGameController& c) {
    c.display.animationShow = ColourClip("show", 0.25f, kAnswerColor, kAnswerColor, 0, 1, 0.85f, 1);
    c.display.animationHide = ColourClip("hide", 0.25f, kAnswerColor, kAnswerColor, 1, 0, 1, 0.85f);
    c.display.animationCorrect = ColourClip("correct", 0.3f, kAnswerColor, Hex(kGreen), 1, 1, 1.06f, 1);
    c.display.animationWrong = ColourClip("wrong", 0.3f, kAnswerColor, Hex("#C0392B"), 1, 1, 0.94f, 1);
    c.display.animationQuestion = Pulse("question", 0.5f, 1.04f);

    c.sounds.soundQuestion = Tone("quiz-question", {{0, 660, 660, 0.12f, 0.4f, 2}}, 0.15f);
    c.sounds.soundCorrect = Tone("quiz-correct", {{0, 660, 660, 0.1f, 0.5f, 2}, {0.1f, 990, 990, 0.25f, 0.5f, 3}}, 0.4f);
    c.sounds.soundWrong = Tone("quiz-wrong", {{0, 300, 200, 0.3f, 0.5f, 2}}, 0.35f);
    c.sounds.soundTimeUp = Tone("quiz-time-up", {{0, 440, 220, 0.5f, 0.5f, 1}}, 0.55f);
    c.roundEnd.soundGameOver = Tone("quiz-game-over", {{0, 392, 392, 0.3f, 0.5f, 2}, {0.3f, 330, 330, 0.3f, 0.5f, 2}, {0.6f, 262, 262, 0.6f, 0.5f, 2}}, 1.3f);
    c.roundEnd.soundStar = Tone("quiz-star", {{0, 880, 1320, 0.2f, 0.45f, 3}}, 0.3f);
    c.roundEnd.soundVictory = Tone("quiz-victory", {{0, 523, 523, 0.15f, 0.5f, 3}, {0.15f, 659, 659, 0.15f, 0.5f, 3}, {0.3f, 784, 784, 0.5f, 0.5f, 3}}, 0.9f);
}

void BuildLargerImagePanel(BRFGameController& c, SceneObject& root) {
    using namespace QuizLayout;
    SceneObject& larger = Panel("LargerImage", root, "");
    Image& picture = Box("Image", larger, kLargePicture.size, kLargePicture.at).AddComponent<Image>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    Box("Video", larger, kLargeVideo.size, kLargeVideo.at);
    PanelButton("Close", larger, "✕", kCloseButton.size, kCloseButton.at, Color{1, 1, 1, 0.2f}, [&larger] { larger.SetActive(false); },
                kCloseFont);
    c.display.largerImageCanvas = &larger;
}

// The three stars of a result panel: dim slots, each with the gold star the
// round lights in it.
void BuildResultStars(SceneObject& panel) {
    using namespace QuizLayout;
    SceneObject& row = Box("Stars", panel, {3 * kResultStarStep, kResultStar.y}, {0, kResultStarsY});
    for (int i = 0; i < 3; ++i) {
        SceneObject& slot = Box("Star" + std::to_string(i), row, kResultStar, {kResultStarStep * float(i - 1), 0});
        auto& dim = slot.AddComponent<StarGraphic>();
        dim.SetColor(Color{1, 1, 1, 0.18f});
        dim.centerColor = Color{1, 1, 1, 0.18f};
        dim.SetRaycastTarget(false);
        SceneObject& earned = Box("Earned", slot, kResultStar);
        auto& gold = earned.AddComponent<StarGraphic>();
        gold.SetColor(Hex(kBonusColor));
        gold.centerColor = Color{1, 0.95f, 0.7f, 1};
        gold.SetRaycastTarget(false);
        earned.SetActive(false);
    }
}

// The victory bursts into confetti as its panel shows.
void BuildCelebration(BRFGameController& c, SceneObject& panel) {
    using namespace QuizLayout;
    SceneObject& burst = Box("Celebration", panel, kBurstSize, {0, kBurstY});
    auto& celebration = burst.AddComponent<LevelCelebration>();
    Image& ring = Shape("Ring", burst, kBurstSize, {}, Color::White(), Image::Shape::Ring);
    ring.SetRingThickness(12);
    ring.SetRaycastTarget(false);
    celebration.ring = &ring;
    for (int i = 0; i < kConfettiPieces; ++i) {
        const bool round = i % 3 == 0;
        Image& piece = Shape("Confetti", burst, round ? kRoundConfetti : kStripConfetti, {}, Color::White(),
                             round ? Image::Shape::Circle : Image::Shape::RoundedRectangle, 4);
        piece.SetRaycastTarget(false);
        celebration.confetti.push_back(&piece);
    }
    Engine::Handle<LevelCelebration> handle = &celebration;
    c.roundEnd.onVictoryShown = [handle] {
        if (LevelCelebration* playing = handle.Get()) playing->Play(Hex(kBonusColor));
    };
}

// Every seat's line on a result panel, best first.
void BuildResultsTable(SceneObject& panel) {
    using namespace QuizLayout;
    SceneObject& table = Box("Players", Box("ScoreTexts", panel, kResultsTable.size, kResultsTable.at), kResultsTable.size);
    for (int i = 0; i < kSeatCount; ++i) {
        SceneObject& line = Box("Row" + std::to_string(i), table, kResultRow, {0, kResultRowTop - kResultRowStep * float(i)});
        Text& name = line.AddComponent<Text>();
        name.SetFontSize(kResultRowFont);
        name.SetAlignment(TextAnchor::MiddleLeft);
        Label("Score", line, "", kResultRowFont, kResultScore.size, kResultScore.at, Color::White(), TextAnchor::MiddleRight, true);
        Label("WinnerIcon", line, "★", kWinnerIconFont, kWinnerIcon.size, kWinnerIcon.at, Hex(kBonusColor));
    }
}

void BuildGameOverPanel(BRFGameController& c, SceneObject& root, const QuizCaptions& text) {
    using namespace QuizLayout;
    SceneObject& panel = Panel("GameOver", root, text.gameOver);
    Label("TextScore", panel, "", kScoreFont, kVictoryScore.size, kVictoryScore.at, Color::White(), TextAnchor::MiddleCenter, true);
    Label("TextHighScore", panel, "", kHighScoreFont, kVictoryHighScore.size, kVictoryHighScore.at, Hex(kBonusColor));
    BuildResultsTable(panel);
    BuildResultStars(panel);
    Button& retry = PanelButton("Restart", panel, text.restart, kWideButton, {0, kGameOverRestartY}, Hex(kGreen), [&c] { c.Restart(); });
    PanelButton("Menu", panel, text.menu, kWideButton, {0, kGameOverMenuY}, Hex(kSlate), [&c] { c.MainMenu(); });
    panel.AddComponent<Brainfair::BRFSelectButton>().selectedButton = &retry.Owner();
    c.roundEnd.gameOverCanvas = &panel;
}

void BuildVictoryPanel(BRFGameController& c, SceneObject& root, const QuizCaptions& text) {
    using namespace QuizLayout;
    SceneObject& panel = Panel("Victory", root, text.victory);
    Label("TextScore", panel, "", kScoreFont, kVictoryScore.size, kVictoryScore.at, Color::White(), TextAnchor::MiddleCenter, true);
    Label("TextHighScore", panel, "", kHighScoreFont, kVictoryHighScore.size, kVictoryHighScore.at, Hex(kBonusColor));
    Label("TextResult", panel, "", kResultFont, kVictoryResult.size, kVictoryResult.at, Color::White()).SetWrap(true);
    BuildResultsTable(panel);
    BuildResultStars(panel);
    BuildCelebration(c, panel);
    Button& next = PanelButton("Next", panel, text.next, kVictoryNext.size, kVictoryNext.at, Hex(kGreen), [&c] { c.LoadNextLevel(); });
    PanelButton("Restart", panel, text.restart, kVictoryRestart.size, kVictoryRestart.at, Hex("#2F6FD0"), [&c] { c.Restart(); });
    PanelButton("Menu", panel, text.menu, kVictoryMenu.size, kVictoryMenu.at, Hex(kSlate), [&c] { c.MainMenu(); });
    panel.AddComponent<Brainfair::BRFSelectButton>().selectedButton = &next.Owner();
    c.roundEnd.victoryCanvas = &panel;
}

SceneObject& BuildLoadErrorPanel(BRFGameController& c, SceneObject& root, const QuizCaptions& text) {
    using namespace QuizLayout;
    SceneObject& panel = Panel("XmlError", root, "");
    Label("Text", panel, "", kErrorFont, kErrorText.size, kErrorText.at, Hex(kTimeUpColor)).SetWrap(true);
    Button& retry = PanelButton("Retry", panel, text.retry, kWideButton, {0, kErrorRetryY}, Hex(kGreen), [&c] { c.RetryLoad(); });
    PanelButton("Menu", panel, text.menu, kWideButton, {0, kErrorMenuY}, Hex(kSlate), [&c] { c.MainMenu(); });
    panel.AddComponent<Brainfair::BRFSelectButton>().selectedButton = &retry.Owner();
    c.source.xmlLoadErrorCanvas = &panel;
    return panel;
}

// Pause: a small button, and a panel with resume and the menu; the keys drive it as well.
void BuildPause(BRFGameController& c, SceneObject& root, const QuizCaptions& text) {
    using namespace QuizLayout;
    SceneObject& panel = Panel("PausePanel", root, text.paused);
    auto& pause = panel.AddComponent<Brainfair::BRFPause>();
    pause.pauseOnStart = false;
    auto& keys = c.Owner().AddComponent<Brainfair::BRFRoundKeys>();
    keys.controller = &c;
    keys.pause = &pause;
    keys.pausePanel = &panel;
    Button& resume = PanelButton("Resume", panel, text.resume, kWideButton, {0, kPauseResumeY}, Hex(kGreen), [&keys] { keys.Resume(); });
    // Leaving for the menu ends the pause first, so the menu does not open frozen.
    PanelButton("Menu", panel, text.menu, kWideButton, {0, kPauseMenuY}, Hex(kSlate), [&pause, &c] {
        pause.Resume();
        c.MainMenu();
    });
    panel.AddComponent<Brainfair::BRFSelectButton>().selectedButton = &resume.Owner();
    panel.SetActive(false);
    SoundToggle(root, kSoundToggle.size, kSoundToggle.at);
    keys.pauseButton = &PanelButton("Pause", root, "II", kPauseButton.size, kPauseButton.at, Color{1, 1, 1, 0.2f},
                                    [&keys] { keys.Pause(); }, kPanelButtonFont)
                            .Owner();
    // Over the round's buttons while it shows; the start and error panels come later still.
    panel.SetAsLastSibling();
}

// The start panel pauses the round until the seats are chosen.
void BuildStartPanel(BRFGameController& c, SceneObject& root, const QuizCaptions& text, int level) {
    using namespace QuizLayout;
    SceneObject& start = Panel("StartCanvas", root, text.title + " · " + std::to_string(level));
    auto& startPause = start.AddComponent<Brainfair::BRFPause>();
    Label("PlayersCaption", start, text.players, kPlayersFont, kPlayersCaption.size, kPlayersCaption.at, Color::White());
    SceneObject& sliderObject = Box("NumberOfPlayers", start, kSeatSlider.size, kSeatSlider.at);
    sliderObject.AddComponent<Image>().SetColor(Color{1, 1, 1, 0.25f});
    SceneObject& area = Box("HandleSlideArea", sliderObject, kSlideArea);
    Image& knob = Shape("Handle", area, kSliderKnob, {}, Hex(kBonusColor), Image::Shape::Circle);
    Label("Text", knob.Owner(), "1", kPanelButtonFont, kSliderKnob, {}, Color::White(), TextAnchor::MiddleCenter, true);
    Slider& slider = sliderObject.AddComponent<Slider>();
    slider.minValue = 1;
    slider.maxValue = float(kSeatCount);
    slider.wholeNumbers = true;
    slider.handleRect = &knob.Owner();
    slider.SetValueWithoutNotify(1);
    slider.onValueChanged.AddListener([&c](float v) { c.SetNumberOfPlayers(v); });
    Button& go = PanelButton("Start", start, text.start, kStartButton.size, kStartButton.at, Hex(kGreen), [&startPause, &start] {
        startPause.Resume();
        start.SetActive(false);
    }, kStartFont);
    // Back to the menu, for a touch player with no back key; the pause the panel holds ends first.
    PanelButton("Back", start, text.back, kStartBack.size, kStartBack.at, Hex(kSlate), [&startPause, &c] {
        startPause.Resume();
        c.MainMenu();
    });
    start.AddComponent<Brainfair::BRFSelectButton>().selectedButton = &go.Owner();
    c.seatRow.startCanvas = &start;
}

// The shipped questions of this level, unless a download replaces them.
void LoadShippedQuestions(BRFGameController& c, const std::string& code, int level, const QuizSceneOptions& options) {
    if (!options.questionsUrl.empty()) return;
    const std::string file = "quiz/" + code + "/level" + std::to_string(level) + ".xml";
    if (auto text = TextAsset(file).Read(4u << 20))  // as large as a download may be
        c.LoadXml(*text);
    else
        Log::Warning("[QuizScenes] No question file " + file);
}

}  // namespace

void BuildLevelRoot(SceneObject& root, const std::string& code, int level, const QuizSceneOptions& options) {
    const QuizCaptions text = LoadQuizCaptions(code);
    BRFGameController& c = BuildRound(root, text, options);
    BuildHud(c, root);
    BuildQuestion(c, root);
    BuildAnswers(c, root);
    BuildSeats(c, root, text);
    AuthorClipsAndSounds(c);
    BuildLargerImagePanel(c, root);
    BuildGameOverPanel(c, root, text);
    BuildVictoryPanel(c, root, text);
    SceneObject& error = BuildLoadErrorPanel(c, root, text);
    BuildPause(c, root, text);
    BuildStartPanel(c, root, text, level);
    // A failed download shows over the start panel.
    error.SetAsLastSibling();
    LoadShippedQuestions(c, code, level, options);
}

}  // namespace Lexiweave::App
