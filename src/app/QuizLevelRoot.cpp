/*
 * Builds one quiz level under a root object and wires it to its round controller. The controller
 * is made first, the scene file then creates the screen, and the functions here find its nodes by
 * path, attach listeners and clips, and hand the nodes to the controller. Seats, result rows,
 * stars and confetti are made in code from the numbers in QuizLayout. A node the lookup does not
 * find is skipped with whatever depends on it, and the rest of the level is still built. The
 * listeners hold references to the controller and the panels' components, so those must live as
 * long as the buttons do.
 */
#include "app/QuizLevelRoot.h"

#include <functional>
#include <string>
#include <string_view>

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
#include "engine/ui/SceneLookup.h"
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

// Indexed by seat number, so it needs at least kSeatCount entries.
const Color kSeatColors[] = {{1.0f, 0.82f, 0.25f, 1}, {0.45f, 0.85f, 1.0f, 1}, {1.0f, 0.5f, 0.6f, 1}, {0.6f, 1.0f, 0.55f, 1}};

// The round's sound source, tagged for the controller and the sound toggle,
// and the controller on it.
BRFGameController& BuildRound(SceneObject& root, const QuizCaptions& text, const QuizSceneOptions& options) {
    SceneObject& host = SceneObject::Create("GameController", &root);
    host.SetTag("GameController");
    host.AddComponent<AudioSource>();
    BRFGameController& c = host.AddComponent<BRFGameController>();
    // Matches the value 1 the start panel's slider is given without notifying, so the round and
    // the slider agree before anyone moves it.
    c.numberOfPlayers = 1;
    // An empty address is what makes LoadShippedQuestions read the level's own file later.
    c.source.xmlWebAddress = options.questionsUrl;
    AuthorRoundTexts(c, text);
    return c;
}

// What the button `path` below `root` does; a scene file that lost it is
// logged by the lookup and costs that button alone.
void OnClick(SceneObject& root, std::string_view path, std::function<void()> onClick) {
    if (auto* button = SceneLookup::Get<Button>(root, path)) button->onClick.AddListener(std::move(onClick));
}

void ConnectHud(BRFGameController& c, SceneObject& root) {
    c.roundEnd.leveltitle = SceneLookup::Get<Text>(root, "LevelTitle");
    c.seatRow.numhearts = SceneLookup::Get<Text>(root, "Hearts");
}

// The question, its picture (pressed to see it larger), the time-up line,
// the bonus above it and the timer.
void ConnectQuestion(BRFGameController& c, SceneObject& root) {
    // The question node carries the button, the pulse and, as a child, the picture, so losing it
    // costs all three. The time-up line, the bonus and the timer are looked up separately and do
    // not depend on it.
    if (SceneObject* question = SceneLookup::Node(root, "Question")) {
        OnClick(root, "Question", [&c] { c.ShowLargerImage(); });
        question->AddComponent<Animation>().clip = Pulse("question-default", 0.5f, 1.04f);
        if (auto* picture = SceneLookup::Get<Image>(*question, "Image")) picture->SetPreserveAspect(true);
        c.display.questionObject = question;
    }
    c.display.timeUpLabel = SceneLookup::Get<Text>(root, "TimeUp");
    if (SceneObject* bonus = SceneLookup::Node(root, "Bonus")) {
        bonus->AddComponent<Animation>().clip = Pulse("bonus", 0.3f, 1.25f);
        c.display.bonusObject = bonus;
    }
    if (SceneObject* timer = SceneLookup::Node(root, "TimerIcon"))
        timer->AddComponent<Animation>().clip = Pulse("time-up", 0.4f, 1.3f);
    // The Filled type lets the circle be drawn in part rather than whole.
    if (auto* circle = SceneLookup::Get<Image>(root, "TimerIcon/Circle")) circle->SetType(Image::Type::Filled);
}

void ConnectAnswers(BRFGameController& c, SceneObject& root) {
    using namespace QuizLayout;
    for (int i = 0; i < kAnswerCount; ++i) {
        SceneObject* answer = SceneLookup::Node(root, "Answer" + std::to_string(i));
        if (!answer) continue;
        // The index is copied into the listener, so each button keeps its own number after the
        // loop has moved on: Answer2 calls ChooseAnswer(2).
        if (auto* button = answer->GetComponent<Button>()) button->onClick.AddListener([&c, i] { c.ChooseAnswer(i); });
        // Both are added bare, without a clip of their own: the show, hide, correct and wrong
        // clips are kept in c.display by AuthorClipsAndSounds.
        answer->AddComponent<CanvasGroup>();
        answer->AddComponent<Animation>();
        c.display.answerObjects.push_back(answer);
    }
}

// Makes all kSeatCount seats whatever the number of players, since that number can still change on
// the start panel. Each seat's objects are scene children of the row, and the Player record holds
// pointers to them.
void BuildSeats(BRFGameController& c, SceneObject& root, const QuizCaptions& text) {
    using namespace QuizLayout;
    SceneObject* row = SceneLookup::Node(root, "PlayersObject");
    if (!row) return;
    for (int i = 0; i < kSeatCount; ++i) {
        // Seat centres fall at x = 110, 330, 550 and 770 in the row.
        SceneObject& seat = Box("Seat" + std::to_string(i), *row, kSeatSize, {kSeatStep * float(i) + kSeatStep / 2, 0});
        Brainfair::Types::Player p;
        Image& light = Shape("Light", seat, kSeatSize, {}, kSeatColors[i].WithAlpha(0.3f), Image::Shape::RoundedRectangle,
                             kSeatLightCorner);
        light.SetRaycastTarget(false);
        // Starts dark. The record keeps the light's object rather than its image, so the light is
        // switched by activating the object.
        light.Owner().SetActive(false);
        p.turnLight = &light.Owner();
        // Seats count from 0 but are named from 1, so seat 0 is \"Player 1\" with the default
        // caption.
        p.name = text.seat + " " + std::to_string(i + 1);
        p.color = kSeatColors[i];
        p.nameText = &Label("Name", seat, "", kSeatNameFont, kSeatName.size, kSeatName.at, Color::White(),
                            TextAnchor::MiddleCenter, true);
        p.scoreText = &Label("Score", seat, "0", kSeatScoreFont, kSeatScore.size, kSeatScore.at, Color::White());
        p.livesBar = &Shape("LivesBar", seat, kLivesBar.size, kLivesBar.at, Hex(kHeartColor), Image::Shape::RoundedRectangle,
                            kLivesBarCorner);
        p.livesText = &Label("Lives", seat, "", kSeatHeartsFont, kSeatHearts.size, kSeatHearts.at, Hex(kHeartColor));
        // Pushed last because the list takes a copy: a field set on p after this would not reach
        // the controller.
        c.players.push_back(p);
    }
    c.seatRow.turnLabel = SceneLookup::Get<Text>(root, "TurnText");
}

void AuthorClipsAndSounds(BRFGameController& c) {
    c.display.animationShow = ColourClip("show", 0.25f, kAnswerColor, kAnswerColor, 0, 1, 0.85f, 1);
    // Takes the number pairs of the show clip turned round: 0, 1 and 0.85, 1 become 1, 0 and 1,
    // 0.85.
    c.display.animationHide = ColourClip("hide", 0.25f, kAnswerColor, kAnswerColor, 1, 0, 1, 0.85f);
    c.display.animationCorrect = ColourClip("correct", 0.3f, kAnswerColor, Hex(kGreen), 1, 1, 1.06f, 1);
    c.display.animationWrong = ColourClip("wrong", 0.3f, kAnswerColor, Hex("#C0392B"), 1, 1, 0.94f, 1);
    c.display.animationQuestion = Pulse("question", 0.5f, 1.04f);

    // In the tones with several entries, each entry's first number is the previous entry's first
    // plus its fourth, as in the game-over tone: 0 + 0.3 = 0.3, then 0.3 + 0.3 = 0.6. The closing
    // number of every tone here lies a little above the same sum for its last entry, 1.3 against
    // 1.2 in that tone.
    c.sounds.soundQuestion = Tone("quiz-question", {{0, 660, 660, 0.12f, 0.4f, 2}}, 0.15f);
    c.sounds.soundCorrect = Tone("quiz-correct", {{0, 660, 660, 0.1f, 0.5f, 2}, {0.1f, 990, 990, 0.25f, 0.5f, 3}}, 0.4f);
    c.sounds.soundWrong = Tone("quiz-wrong", {{0, 300, 200, 0.3f, 0.5f, 2}}, 0.35f);
    c.sounds.soundTimeUp = Tone("quiz-time-up", {{0, 440, 220, 0.5f, 0.5f, 1}}, 0.55f);
    c.roundEnd.soundGameOver = Tone("quiz-game-over", {{0, 392, 392, 0.3f, 0.5f, 2}, {0.3f, 330, 330, 0.3f, 0.5f, 2}, {0.6f, 262, 262, 0.6f, 0.5f, 2}}, 1.3f);
    c.roundEnd.soundStar = Tone("quiz-star", {{0, 880, 1320, 0.2f, 0.45f, 3}}, 0.3f);
    c.roundEnd.soundVictory = Tone("quiz-victory", {{0, 523, 523, 0.15f, 0.5f, 3}, {0.15f, 659, 659, 0.15f, 0.5f, 3}, {0.3f, 784, 784, 0.5f, 0.5f, 3}}, 0.9f);
}

void ConnectLargerImagePanel(BRFGameController& c, SceneObject& root) {
    SceneObject* larger = SceneLookup::Node(root, "LargerImage");
    if (!larger) return;
    if (auto* picture = SceneLookup::Get<Image>(*larger, "Image")) picture->SetPreserveAspect(true);
    // Closing only deactivates the panel, so the same object can be shown again for a later
    // question.
    OnClick(*larger, "Close", [larger] { larger->SetActive(false); });
    c.display.largerImageCanvas = larger;
}

// The three stars of a result panel: dim slots, each with the gold star the
// round lights in it.
void BuildResultStars(SceneObject& row) {
    using namespace QuizLayout;
    // Using i - 1 centres the row on its middle star, at x = -170, 0 and 170.
    for (int i = 0; i < 3; ++i) {
        SceneObject& slot = Box("Star" + std::to_string(i), row, kResultStar, {kResultStarStep * float(i - 1), 0});
        auto& dim = slot.AddComponent<StarGraphic>();
        dim.SetColor(Color{1, 1, 1, 0.18f});
        dim.centerColor = Color{1, 1, 1, 0.18f};
        dim.SetRaycastTarget(false);
        // The gold star is a child of its dim slot, so lighting it covers the slot without moving
        // anything. It starts inactive, and a panel shown before any star is earned has only the
        // dim ones.
        SceneObject& earned = Box("Earned", slot, kResultStar);
        auto& gold = earned.AddComponent<StarGraphic>();
        gold.SetColor(Hex(kBonusColor));
        gold.centerColor = Color{1, 0.95f, 0.7f, 1};
        gold.SetRaycastTarget(false);
        earned.SetActive(false);
    }
}

// The victory bursts into confetti as its panel shows.
void BuildCelebration(BRFGameController& c, SceneObject& burst) {
    using namespace QuizLayout;
    auto& celebration = burst.AddComponent<LevelCelebration>();
    Image& ring = Shape("Ring", burst, kBurstSize, {}, Color::White(), Image::Shape::Ring);
    ring.SetRingThickness(12);
    ring.SetRaycastTarget(false);
    celebration.ring = &ring;
    for (int i = 0; i < kConfettiPieces; ++i) {
        // Every third piece, from 0 to 27, is round: 10 circles and 18 strips out of 28.
        const bool round = i % 3 == 0;
        Image& piece = Shape("Confetti", burst, round ? kRoundConfetti : kStripConfetti, {}, Color::White(),
                             round ? Image::Shape::Circle : Image::Shape::RoundedRectangle, 4);
        piece.SetRaycastTarget(false);
        celebration.confetti.push_back(&piece);
    }
    // The callback is stored on the controller, not on a button inside the burst, so it could be
    // called after the burst is gone. The handle is looked up at each call, and a null result
    // means nothing is played.
    Engine::Handle<LevelCelebration> handle = &celebration;
    c.roundEnd.onVictoryShown = [handle] {
        if (LevelCelebration* playing = handle.Get()) playing->Play(Hex(kBonusColor));
    };
}

// Every seat's line on a result panel, best first.
void BuildResultsTable(SceneObject& table) {
    using namespace QuizLayout;
    for (int i = 0; i < kSeatCount; ++i) {
        // The rows step down from y = 150 to 50, -50 and -150.
        SceneObject& line = Box("Row" + std::to_string(i), table, kResultRow, {0, kResultRowTop - kResultRowStep * float(i)});
        // The name is a text on the line object itself, while the score and the winner's star are
        // children of it, found by their names.
        Text& name = line.AddComponent<Text>();
        name.SetFontSize(kResultRowFont);
        name.SetAlignment(TextAnchor::MiddleLeft);
        Label("Score", line, "", kResultRowFont, kResultScore.size, kResultScore.at, Color::White(), TextAnchor::MiddleRight, true);
        // Every row gets a star here, whoever wins, because the order of the seats is not known
        // until the round ends.
        Label("WinnerIcon", line, "★", kWinnerIconFont, kWinnerIcon.size, kWinnerIcon.at, Hex(kBonusColor));
    }
}

// A result panel's stars and table of scores, and the button its keys select first.
void BuildResultPanel(SceneObject& panel, std::string_view selected) {
    // The table and the stars are looked up one by one, so a panel that lacks either still gets
    // the other and its selected button.
    if (SceneObject* table = SceneLookup::Node(panel, "ScoreTexts/Players")) BuildResultsTable(*table);
    if (SceneObject* stars = SceneLookup::Node(panel, "Stars")) BuildResultStars(*stars);
    panel.AddComponent<Brainfair::BRFSelectButton>().selectedButton = SceneLookup::Node(panel, selected);
}

void ConnectGameOverPanel(BRFGameController& c, SceneObject& root) {
    SceneObject* panel = SceneLookup::Node(root, "GameOver");
    if (!panel) return;
    // Restart is selected first here, and Next on the victory panel, so the keys start on the
    // likeliest choice of each.
    BuildResultPanel(*panel, "Restart");
    OnClick(*panel, "Restart", [&c] { c.Restart(); });
    OnClick(*panel, "Menu", [&c] { c.MainMenu(); });
    c.roundEnd.gameOverCanvas = panel;
}

void ConnectVictoryPanel(BRFGameController& c, SceneObject& root) {
    SceneObject* panel = SceneLookup::Node(root, "Victory");
    if (!panel) return;
    BuildResultPanel(*panel, "Next");
    // Without this node onVictoryShown is left as it was, and the panel works without the
    // confetti.
    if (SceneObject* burst = SceneLookup::Node(*panel, "Celebration")) BuildCelebration(c, *burst);
    OnClick(*panel, "Next", [&c] { c.LoadNextLevel(); });
    OnClick(*panel, "Restart", [&c] { c.Restart(); });
    OnClick(*panel, "Menu", [&c] { c.MainMenu(); });
    c.roundEnd.victoryCanvas = panel;
}

void ConnectLoadErrorPanel(BRFGameController& c, SceneObject& root) {
    SceneObject* panel = SceneLookup::Node(root, "XmlError");
    if (!panel) return;
    OnClick(*panel, "Retry", [&c] { c.RetryLoad(); });
    OnClick(*panel, "Menu", [&c] { c.MainMenu(); });
    // Added directly, since this panel has no scores or stars for BuildResultPanel to fill.
    panel->AddComponent<Brainfair::BRFSelectButton>().selectedButton = SceneLookup::Node(*panel, "Retry");
    c.source.xmlLoadErrorCanvas = panel;
}

// Pause: a small button, and a panel with resume and the menu; the keys drive it as well.
void ConnectPause(BRFGameController& c, SceneObject& root) {
    SceneObject* panel = SceneLookup::Node(root, "PausePanel");
    if (!panel) return;
    auto& pause = panel->AddComponent<Brainfair::BRFPause>();
    // This panel opens on demand, so it must not pause the round when the level starts. The start
    // panel leaves the setting at its default.
    pause.pauseOnStart = false;
    // Placed on the controller's object rather than on the panel, so that the keys do not depend
    // on the panel being active.
    auto& keys = c.Owner().AddComponent<Brainfair::BRFRoundKeys>();
    keys.controller = &c;
    keys.pause = &pause;
    keys.pausePanel = panel;
    // Resume and the pause button go through the same BRFRoundKeys as the keyboard, so touch and
    // keys share one path.
    OnClick(*panel, "Resume", [&keys] { keys.Resume(); });
    // Leaving for the menu ends the pause first, so the menu does not open frozen.
    OnClick(*panel, "Menu", [&pause, &c] {
        pause.Resume();
        c.MainMenu();
    });
    panel->AddComponent<Brainfair::BRFSelectButton>().selectedButton = SceneLookup::Node(*panel, "Resume");
    keys.pauseButton = SceneLookup::Node(root, "TopButtons/Pause");
    OnClick(root, "TopButtons/Pause", [&keys] { keys.Pause(); });
}

// The start panel pauses the round until the seats are chosen.
void ConnectStartPanel(BRFGameController& c, SceneObject& root, const QuizCaptions& text, int level) {
    SceneObject* start = SceneLookup::Node(root, "StartCanvas");
    if (!start) return;
    // With the default title, level 3 reads \"Quiz in English · 3\".
    if (auto* title = SceneLookup::Get<Text>(*start, "Title")) title->SetText(text.title + " · " + std::to_string(level));
    auto& startPause = start->AddComponent<Brainfair::BRFPause>();
    if (SceneObject* seats = SceneLookup::Node(*start, "NumberOfPlayers")) {
        Slider& slider = seats->AddComponent<Slider>();
        // The limits are set before the value, and whole numbers keep the choice to 1, 2, 3 or 4
        // seats.
        slider.minValue = 1;
        slider.maxValue = float(QuizLayout::kSeatCount);
        slider.wholeNumbers = true;
        slider.handleRect = SceneLookup::Node(*seats, "HandleSlideArea/Handle");
        slider.SetValueWithoutNotify(1);
        slider.onValueChanged.AddListener([&c](float v) { c.SetNumberOfPlayers(v); });
    }
    OnClick(*start, "Start", [&startPause, start] {
        // The pause belongs to this panel, so it is ended while the panel is still active, and
        // only then is the panel hidden.
        startPause.Resume();
        start->SetActive(false);
    });
    // Back to the menu, for a touch player with no back key; the pause the panel holds ends first.
    OnClick(*start, "Back", [&startPause, &c] {
        startPause.Resume();
        c.MainMenu();
    });
    start->AddComponent<Brainfair::BRFSelectButton>().selectedButton = SceneLookup::Node(*start, "Start");
    c.seatRow.startCanvas = start;
}

// The shipped questions of this level, unless a download replaces them.
void LoadShippedQuestions(BRFGameController& c, const std::string& code, int level, const QuizSceneOptions& options) {
    // With a download address set, nothing is read here, not even as a stopgap while the download
    // runs.
    if (!options.questionsUrl.empty()) return;
    // The code \"ro\" and level 3 give quiz/ro/level3.xml. If it cannot be read, the warning is
    // logged and LoadXml is not called.
    const std::string file = "quiz/" + code + "/level" + std::to_string(level) + ".xml";
    if (auto text = TextAsset(file).Read(4u << 20))  // as large as a download may be
        c.LoadXml(*text);
    else
        Log::Warning("[QuizScenes] No question file " + file);
}

}  // namespace

// The order matters. The captions come first, as the round, the seats and the start panel take
// texts from them, and the scene file must be built before any lookup by path. No listener keeps a
// reference to the captions, so they may go when this returns.
void BuildLevelRoot(SceneObject& root, const std::string& code, int level, const QuizSceneOptions& options) {
    const QuizCaptions text = LoadQuizCaptions(code);
    BRFGameController& c = BuildRound(root, text, options);
    BuildQuizScene(QuizSceneBuilder(code), "scenes/quiz-level.json", root);
    ConnectHud(c, root);
    ConnectQuestion(c, root);
    ConnectAnswers(c, root);
    BuildSeats(c, root, text);
    AuthorClipsAndSounds(c);
    ConnectLargerImagePanel(c, root);
    ConnectGameOverPanel(c, root);
    ConnectVictoryPanel(c, root);
    ConnectLoadErrorPanel(c, root);
    ConnectPause(c, root);
    ConnectStartPanel(c, root, text, level);
    // Comes last, so that LoadXml runs on a controller that already has its labels, answers, seats
    // and panels.
    LoadShippedQuestions(c, code, level, options);
}

}  // namespace Lexiweave::App
