#include "app/QuizScenes.h"

#include <memory>
#include <vector>

#include "app/AppServices.h"
#include "app/BackKey.h"
#include "app/FitCaption.h"
#include "app/HubScene.h"
#include "app/SceneKit.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "platform/LevelMapProgress.h"
#include "platform/RatePromptPopup.h"
#include "platform/SimulatedAdverts.h"
#include "platform/SoundSynth.h"
#include "quiz/BRFGameController.h"
#include "quiz/BRFLoadLevel.h"
#include "quiz/BRFPause.h"
#include "quiz/BRFRoundKeys.h"
#include "quiz/BRFSelectButton.h"
#include "quiz/BRFToggleSound.h"
#include "quiz/LanguageDecider.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;
using Brainfair::BRFGameController;

namespace {

// What a language root says, the round's own texts included.
struct Language {
    const char* code;
    const char* root;
    const char* start;
    const char* players;
    const char* gameOver;
    const char* victory;
    const char* next;
    const char* restart;
    const char* menu;
    const char* play;
    const char* back;
    const char* paused;
    const char* resume;
    const char* title;
    const char* seat;
    const char* retry;
    const char* levelTitle;
    const char* score;
    const char* highScore;
    const char* wins;
    const char* draw;
    const char* timeUp;
    const char* errorNotFound;
    const char* errorNoConnection;
    const char* errorCannotFind;
    const char* errorTimeout;
    const char* errorOther;
    const char* errorUnreadable;
};

const Language kLanguages[] = {
    {.code = "ro", .root = "RomanianQuiz", .start = "ÎNCEPE", .players = "Jucători", .gameOver = "Joc terminat",
     .victory = "Victorie!", .next = "Nivelul următor", .restart = "Din nou", .menu = "Meniu", .play = "JOACĂ",
     .back = "Înapoi", .paused = "Pauză", .resume = "Continuă", .title = "Quiz în română", .seat = "Jucător",
     .retry = "Reîncearcă", .levelTitle = "Nivelul ", .score = "SCOR ", .highScore = "RECORD ",
     .wins = "{0} câștigă cu {1} puncte!", .draw = "Egalitate între {0}și {1}, fiecare cu {2} puncte!",
     .timeUp = "Timpul a expirat!", .errorNotFound = "Lista de întrebări nu a fost găsită (404).",
     .errorNoConnection = "Există o problemă cu conexiunea la internet.",
     .errorCannotFind = "Lista de întrebări nu a fost găsită.",
     .errorTimeout = "Lista de întrebări a întârziat prea mult.",
     .errorOther = "Lista de întrebări nu a putut fi descărcată.",
     .errorUnreadable = "Lista de întrebări nu a putut fi citită."},
    // English: the round's texts are its authored defaults.
    {.code = "en", .root = "EnglishQuiz", .start = "START", .players = "Players", .gameOver = "Game over",
     .victory = "Victory!", .next = "Next level", .restart = "Restart", .menu = "Menu", .play = "PLAY", .back = "Back",
     .paused = "Paused", .resume = "Resume", .title = "Quiz in English", .seat = "Player", .retry = "Retry",
     .levelTitle = nullptr, .score = nullptr, .highScore = nullptr, .wins = nullptr, .draw = nullptr,
     .timeUp = nullptr, .errorNotFound = nullptr, .errorNoConnection = nullptr, .errorCannotFind = nullptr,
     .errorTimeout = nullptr, .errorOther = nullptr, .errorUnreadable = nullptr},
    {.code = "es", .root = "SpanishQuiz", .start = "EMPEZAR", .players = "Jugadores", .gameOver = "Fin del juego",
     .victory = "¡Victoria!", .next = "Siguiente nivel", .restart = "Reintentar", .menu = "Menú", .play = "JUGAR",
     .back = "Volver", .paused = "Pausa", .resume = "Continuar", .title = "Quiz en español", .seat = "Jugador",
     .retry = "Reintentar", .levelTitle = "Nivel ", .score = "PUNTOS ", .highScore = "RÉCORD ",
     .wins = "¡{0} gana con {1} puntos!", .draw = "Empate entre {0}y {1}, con {2} puntos cada uno.",
     .timeUp = "¡Se acabó el tiempo!", .errorNotFound = "No se encuentra la lista de preguntas (404).",
     .errorNoConnection = "Hay un problema con la conexión a Internet.",
     .errorCannotFind = "No se encuentra la lista de preguntas.",
     .errorTimeout = "La lista de preguntas tardó demasiado en llegar.",
     .errorOther = "No se pudo descargar la lista de preguntas.",
     .errorUnreadable = "No se pudo leer la lista de preguntas."},
};

// The round's texts in the root's language; a language that leaves one unset keeps the default.
void AuthorRoundTexts(BRFGameController& c, const Language& lang) {
    auto set = [](std::string& field, const char* text) {
        if (text) field = text;
    };
    set(c.levelTitleText, lang.levelTitle);
    set(c.scoreText, lang.score);
    set(c.highScoreText, lang.highScore);
    set(c.winsText, lang.wins);
    set(c.drawText, lang.draw);
    set(c.timeUpText, lang.timeUp);
    set(c.errorNotFoundText, lang.errorNotFound);
    set(c.errorNoConnectionText, lang.errorNoConnection);
    set(c.errorCannotFindText, lang.errorCannotFind);
    set(c.errorTimeoutText, lang.errorTimeout);
    set(c.errorOtherText, lang.errorOther);
    set(c.errorUnreadableText, lang.errorUnreadable);
}

const Color kAnswerColor{0.16f, 0.36f, 0.72f, 1};
const Color kSeatColors[] = {{1.0f, 0.82f, 0.25f, 1}, {0.45f, 0.85f, 1.0f, 1}, {1.0f, 0.5f, 0.6f, 1}, {0.6f, 1.0f, 0.55f, 1}};

// One level map for the whole run, over the quiz's level scenes.
std::unique_ptr<Platform::LevelMapProgress>& LevelMapSlot() {
    static std::unique_ptr<Platform::LevelMapProgress> map;
    return map;
}

std::shared_ptr<AnimationClip> ColourClip(const char* name, float seconds, Color from, Color to, float alphaFrom,
                                          float alphaTo, float scaleFrom, float scaleTo) {
    auto clip = std::make_shared<AnimationClip>(name, seconds);
    using P = AnimationClip::Property;
    clip->SetCurve(P::ColorR, {{0, from.r}, {seconds, to.r}});
    clip->SetCurve(P::ColorG, {{0, from.g}, {seconds, to.g}});
    clip->SetCurve(P::ColorB, {{0, from.b}, {seconds, to.b}});
    clip->SetCurve(P::ColorA, {{0, alphaFrom}, {seconds, alphaTo}});
    // The label fades with the button through the button's group.
    clip->SetCurve(P::CanvasGroupAlpha, {{0, alphaFrom}, {seconds, alphaTo}});
    clip->SetCurve(P::LocalScaleX, {{0, scaleFrom}, {seconds, scaleTo}}, AnimationClip::Interpolation::Smooth);
    clip->SetCurve(P::LocalScaleY, {{0, scaleFrom}, {seconds, scaleTo}}, AnimationClip::Interpolation::Smooth);
    return clip;
}

std::shared_ptr<AnimationClip> Pulse(const char* name, float seconds, float peak) {
    auto clip = std::make_shared<AnimationClip>(name, seconds);
    using P = AnimationClip::Property;
    const std::vector<AnimationClip::Key> keys{{0, 1}, {seconds / 2, peak}, {seconds, 1}};
    clip->SetCurve(P::LocalScaleX, keys, AnimationClip::Interpolation::Smooth);
    clip->SetCurve(P::LocalScaleY, keys, AnimationClip::Interpolation::Smooth);
    return clip;
}

std::shared_ptr<AudioClip> Tone(const char* name, std::vector<Platform::SoundSynth::Note> notes, float seconds) {
    return AudioClip::FromSamples(name, Platform::SoundSynth::Render(notes, seconds), Platform::SoundSynth::SampleRate);
}

// The services a quiz scene uses: the adverts belong to the scene, as in the
// word game's; the rate prompt is made once and kept.
void EnsureQuizServices(World& world, const QuizSceneOptions& options) {
    EnsureAppServices(world);
    SceneObject& adverts = CanvasRoot("Adverts", 1000);
    adverts.SetActive(false);
    adverts.AddComponent<Platform::SimulatedAdverts>().availability =
        options.advertsAvailable ? Platform::SimulatedAdverts::Availability::Always
                                 : Platform::SimulatedAdverts::Availability::Never;
    adverts.SetActive(true);
    if (!Platform::RatePrompt::Instance()) {
        SceneObject& prompt = SceneObject::Create("RatePrompt");
        prompt.AddComponent<Platform::RatePromptPopup>();
        world.DontDestroyOnLoad(prompt);
    }
}

// A background and a language root that starts hidden; LanguageDecider shows one.
SceneObject& LanguageRoot(const Language& language, const char* backgroundHex) {
    SceneObject& root = CanvasRoot(language.root);
    Shape("Background", root, {1080, 1920}, {}, Hex(backgroundHex)).SetRaycastTarget(false);
    root.SetActive(false);
    return root;
}

void DecideLanguage(SceneObject* roots[3]) {
    auto& decider = SceneObject::Create("LanguageDecider").AddComponent<Brainfair::LanguageDecider>();
    decider.RomanianQuiz = roots[0];
    decider.EnglishQuiz = roots[1];
    decider.SpanishQuiz = roots[2];
}

// A plain panel button whose label child is "Text", as the round expects of its answers.
Button& PanelButton(const std::string& name, SceneObject& parent, const std::string& caption, Vec2 size, Vec2 at,
                    Color color, std::function<void()> onClick, int fontSize = 48) {
    Image& face = Shape(name, parent, size, at, color, Image::Shape::RoundedRectangle, 30);
    Button& button = face.Owner().AddComponent<Button>();
    button.targetGraphic = &face;
    Label("Text", face.Owner(), caption, fontSize, {size.x - 40, size.y - 10}, {}, Color::White()).SetWrap(true);
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

SceneObject& Panel(const std::string& name, SceneObject& root, const std::string& title) {
    SceneObject& panel = Fill(name, root);
    // Opaque, so no question shows through; it takes the touches behind it too.
    panel.AddComponent<Graphic>().SetColor({0.02f, 0.03f, 0.08f, 1});
    Label("Title", panel, title, 96, {1000, 140}, {0, 520}, Color::White(), TextAnchor::MiddleCenter, true);
    return panel;
}

// The sound switch: the stored choice is applied to the round's sound source
// whenever one wakes, so every level starts with it.
void SoundToggle(SceneObject& root, Vec2 size, Vec2 at) {
    SceneObject& sound = Box("SoundToggle", root, size, at);
    sound.SetActive(false);  // wakes once its settings are in place
    Image& face = sound.AddComponent<Image>();
    face.SetShape(Image::Shape::RoundedRectangle);
    face.SetCornerRadius(size.y / 2);
    face.SetMaterialColor(Hex("#8E44AD"));
    Label("Text", sound, "♪", 56, size, {}, Color::White(), TextAnchor::MiddleCenter, true);
    auto& toggle = sound.AddComponent<Brainfair::Types::BRFToggleSound>();
    Button& button = sound.AddComponent<Button>();
    button.transition = Selectable::Transition::None;
    button.onClick.AddListener([&toggle] { toggle.ToggleSound(); });
    sound.SetActive(true);
}

void BuildLevelRoot(World& world, SceneObject& root, const Language& lang, int level, const QuizSceneOptions& options) {
    // The round's sound source, tagged for the controller and the sound toggle.
    SceneObject& host = SceneObject::Create("GameController", &root);
    host.SetTag("GameController");
    host.AddComponent<AudioSource>();
    BRFGameController& c = host.AddComponent<BRFGameController>();
    c.numberOfPlayers = 1;
    c.xmlWebAddress = options.questionsUrl;
    AuthorRoundTexts(c, lang);

    c.leveltitle = &Label("LevelTitle", root, "", 56, {400, 80}, {0, 880}, Color::White(), TextAnchor::MiddleCenter, true);
    Label("Heart", root, "♥", 60, {80, 80}, {330, 880}, Hex("#FF5A6E"));
    c.numhearts = &Label("Hearts", root, "", 56, {120, 80}, {420, 880}, Color::White(), TextAnchor::MiddleLeft, true);

    // The question, its picture (pressed to see it larger) and the bonus above it.
    Image& questionFace = Shape("Question", root, {980, 520}, {0, 400}, Color{1, 1, 1, 0.12f}, Image::Shape::RoundedRectangle, 40);
    SceneObject& question = questionFace.Owner();
    Button& questionButton = question.AddComponent<Button>();
    questionButton.targetGraphic = &questionFace;
    questionButton.onClick.AddListener([&c] { c.ShowLargerImage(); });
    Animation& questionAnimation = question.AddComponent<Animation>();
    questionAnimation.clip = Pulse("question-default", 0.5f, 1.04f);
    Text& questionText = Label("Text", question, "", 52, {920, 260}, {0, 130}, Color::White());
    questionText.SetWrap(true);
    Image& picture = Box("Image", question, {420, 240}, {0, -120}).AddComponent<Image>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    Box("Video", question, {420, 240}, {0, -120});
    c.questionObject = &question;
    // Between the question and the first answer, while a timed-out question shows its answer.
    c.timeUpLabel = &Label("TimeUp", root, "", 48, {900, 70}, {0, 102}, Hex("#FF8A80"), TextAnchor::MiddleCenter, true);

    Image& bonusFace = Shape("Bonus", root, {220, 110}, {0, 730}, Hex("#F2B632"), Image::Shape::RoundedRectangle, 55);
    bonusFace.Owner().AddComponent<Animation>().clip = Pulse("bonus", 0.3f, 1.25f);
    Label("Text", bonusFace.Owner(), "", 60, {200, 100}, {}, Color::White(), TextAnchor::MiddleCenter, true);
    c.bonusObject = &bonusFace.Owner();

    Image& timerFace = Shape("TimerIcon", root, {150, 150}, {400, 730}, Color{0, 0, 0, 0.35f}, Image::Shape::Circle);
    timerFace.Owner().AddComponent<Animation>().clip = Pulse("time-up", 0.4f, 1.3f);
    Image& circle = Shape("Circle", timerFace.Owner(), {150, 150}, {}, Hex("#4FD1C5"), Image::Shape::Ring);
    circle.SetRingThickness(14);
    circle.SetType(Image::Type::Filled);
    Label("Text", timerFace.Owner(), "", 56, {140, 100}, {}, Color::White(), TextAnchor::MiddleCenter, true);

    for (int i = 0; i < 4; ++i) {
        Button& answer = PanelButton("Answer" + std::to_string(i), root, "", {900, 130}, {0, 0 - 160.0f * float(i)},
                                     kAnswerColor, [&c, i] { c.ChooseAnswer(i); }, 46);
        answer.Owner().AddComponent<CanvasGroup>();
        answer.Owner().AddComponent<Animation>();
        answer.Owner().Find("Text")->Transform().SetCentered({700, 120}, {});
        // A wrong answer is crossed out as well as turned red.
        Label("Mark", answer.Owner(), "✕", 60, {80, 110}, {400, 0}, Color::White(), TextAnchor::MiddleCenter, true)
            .Owner()
            .SetActive(false);
        c.answerObjects.push_back(&answer.Owner());
    }

    // Seat i sits at x = 200 i + 100 in the row, which slides to bring the
    // current seat under the bonus.
    SceneObject& row = Box("PlayersObject", root, {200, 150}, {-100, -720});
    for (int i = 0; i < 4; ++i) {
        SceneObject& seat = Box("Seat" + std::to_string(i), row, {190, 150}, {200.0f * float(i) + 100, 0});
        Brainfair::Types::Player p;
        p.name = std::string(lang.seat) + " " + std::to_string(i + 1);
        p.color = kSeatColors[i];
        p.nameText = &Label("Name", seat, "", 40, {190, 50}, {0, 45}, Color::White(), TextAnchor::MiddleCenter, true);
        p.scoreText = &Label("Score", seat, "0", 48, {190, 60}, {0, -5}, Color::White());
        Image& bar = Shape("LivesBar", seat, {120, 16}, {0, -55}, Hex("#FF5A6E"), Image::Shape::RoundedRectangle, 8);
        p.livesBar = &bar;
        c.players.push_back(p);
    }

    const auto show = ColourClip("show", 0.25f, kAnswerColor, kAnswerColor, 0, 1, 0.85f, 1);
    c.animationShow = show;
    c.animationHide = ColourClip("hide", 0.25f, kAnswerColor, kAnswerColor, 1, 0, 1, 0.85f);
    c.animationCorrect = ColourClip("correct", 0.3f, kAnswerColor, Hex("#2E9E62"), 1, 1, 1.06f, 1);
    c.animationWrong = ColourClip("wrong", 0.3f, kAnswerColor, Hex("#C0392B"), 1, 1, 0.94f, 1);
    c.animationQuestion = Pulse("question", 0.5f, 1.04f);

    using Platform::SoundSynth::Note;
    c.soundQuestion = Tone("quiz-question", {{0, 660, 660, 0.12f, 0.4f, 2}}, 0.15f);
    c.soundCorrect = Tone("quiz-correct", {{0, 660, 660, 0.1f, 0.5f, 2}, {0.1f, 990, 990, 0.25f, 0.5f, 3}}, 0.4f);
    c.soundWrong = Tone("quiz-wrong", {{0, 300, 200, 0.3f, 0.5f, 2}}, 0.35f);
    c.soundTimeUp = Tone("quiz-time-up", {{0, 440, 220, 0.5f, 0.5f, 1}}, 0.55f);
    c.soundGameOver = Tone("quiz-game-over", {{0, 392, 392, 0.3f, 0.5f, 2}, {0.3f, 330, 330, 0.3f, 0.5f, 2}, {0.6f, 262, 262, 0.6f, 0.5f, 2}}, 1.3f);
    c.soundVictory = Tone("quiz-victory", {{0, 523, 523, 0.15f, 0.5f, 3}, {0.15f, 659, 659, 0.15f, 0.5f, 3}, {0.3f, 784, 784, 0.5f, 0.5f, 3}}, 0.9f);

    // The larger picture.
    SceneObject& larger = Panel("LargerImage", root, "");
    Image& largePicture = Box("Image", larger, {960, 960}, {0, 80}).AddComponent<Image>();
    largePicture.SetPreserveAspect(true);
    largePicture.SetRaycastTarget(false);
    Box("Video", larger, {960, 960});
    PanelButton("Close", larger, "✕", {140, 140}, {400, 700}, Color{1, 1, 1, 0.2f}, [&larger] { larger.SetActive(false); }, 64);
    c.largerImageCanvas = &larger;

    SceneObject& gameOver = Panel("GameOver", root, lang.gameOver);
    Label("TextScore", gameOver, "", 64, {900, 90}, {0, 300}, Color::White(), TextAnchor::MiddleCenter, true);
    Label("TextHighScore", gameOver, "", 48, {900, 80}, {0, 200}, Hex("#F2B632"));
    Button& retry = PanelButton("Restart", gameOver, lang.restart, {600, 130}, {0, -100}, Hex("#2E9E62"), [&c] { c.Restart(); });
    PanelButton("Menu", gameOver, lang.menu, {600, 130}, {0, -260}, Hex("#34495E"), [&c] { c.MainMenu(); });
    gameOver.AddComponent<Brainfair::BRFSelectButton>().selectedButton = &retry.Owner();
    c.gameOverCanvas = &gameOver;

    SceneObject& victory = Panel("Victory", root, lang.victory);
    Label("TextScore", victory, "", 64, {900, 90}, {0, 400}, Color::White(), TextAnchor::MiddleCenter, true);
    Label("TextHighScore", victory, "", 48, {900, 80}, {0, 310}, Hex("#F2B632"));
    Label("TextResult", victory, "", 44, {960, 140}, {0, 190}, Color::White()).SetWrap(true);
    SceneObject& table = Box("Players", Box("ScoreTexts", victory, {800, 440}, {0, -40}), {800, 440});
    for (int i = 0; i < 4; ++i) {
        SceneObject& line = Box("Row" + std::to_string(i), table, {800, 90}, {0, 150 - 100.0f * float(i)});
        Text& name = line.AddComponent<Text>();
        name.SetFontSize(48);
        name.SetAlignment(TextAnchor::MiddleLeft);
        Label("Score", line, "", 48, {200, 90}, {300, 0}, Color::White(), TextAnchor::MiddleRight, true);
        Label("WinnerIcon", line, "★", 56, {80, 80}, {-450, 0}, Hex("#F2B632"));
    }
    Button& next = PanelButton("Next", victory, lang.next, {600, 120}, {0, -360}, Hex("#2E9E62"), [&c] { c.LoadNextLevel(); });
    PanelButton("Restart", victory, lang.restart, {290, 110}, {-155, -510}, Hex("#2F6FD0"), [&c] { c.Restart(); });
    PanelButton("Menu", victory, lang.menu, {290, 110}, {155, -510}, Hex("#34495E"), [&c] { c.MainMenu(); });
    victory.AddComponent<Brainfair::BRFSelectButton>().selectedButton = &next.Owner();
    c.victoryCanvas = &victory;

    SceneObject& error = Panel("XmlError", root, "");
    Label("Text", error, "", 52, {900, 300}, {0, 100}, Hex("#FF8A80")).SetWrap(true);
    Button& retryLoad = PanelButton("Retry", error, lang.retry, {600, 130}, {0, -100}, Hex("#2E9E62"), [&c] { c.RetryLoad(); });
    PanelButton("Menu", error, lang.menu, {600, 130}, {0, -260}, Hex("#34495E"), [&c] { c.MainMenu(); });
    error.AddComponent<Brainfair::BRFSelectButton>().selectedButton = &retryLoad.Owner();
    c.xmlLoadErrorCanvas = &error;

    // Pause: a small button, and a panel with resume and the menu; the keys drive it as well.
    SceneObject& pausePanel = Panel("PausePanel", root, lang.paused);
    auto& pause = pausePanel.AddComponent<Brainfair::BRFPause>();
    pause.pauseOnStart = false;
    auto& keys = host.AddComponent<Brainfair::BRFRoundKeys>();
    keys.controller = &c;
    keys.pause = &pause;
    keys.pausePanel = &pausePanel;
    Button& resume = PanelButton("Resume", pausePanel, lang.resume, {600, 130}, {0, 0}, Hex("#2E9E62"), [&keys] { keys.Resume(); });
    // Leaving for the menu ends the pause first, so the menu does not open frozen.
    PanelButton("Menu", pausePanel, lang.menu, {600, 130}, {0, -170}, Hex("#34495E"), [&pause, &c] {
        pause.Resume();
        c.MainMenu();
    });
    pausePanel.AddComponent<Brainfair::BRFSelectButton>().selectedButton = &resume.Owner();
    pausePanel.SetActive(false);
    SoundToggle(root, {110, 110}, {-340, 880});
    keys.pauseButton = &PanelButton("Pause", root, "II", {110, 110}, {-470, 880}, Color{1, 1, 1, 0.2f}, [&keys] { keys.Pause(); }, 48).Owner();
    // Over the round's buttons while it shows; the start and error panels come later still.
    pausePanel.SetAsLastSibling();

    // The start panel pauses the round until the seats are chosen.
    SceneObject& start = Panel("StartCanvas", root, std::string(lang.title) + " · " + std::to_string(level));
    auto& startPause = start.AddComponent<Brainfair::BRFPause>();
    Label("PlayersCaption", start, lang.players, 52, {800, 80}, {0, 220}, Color::White());
    SceneObject& sliderObject = Box("NumberOfPlayers", start, {700, 40}, {0, 100});
    sliderObject.AddComponent<Image>().SetColor(Color{1, 1, 1, 0.25f});
    SceneObject& area = Box("HandleSlideArea", sliderObject, {640, 40});
    Image& knob = Shape("Handle", area, {90, 90}, {}, Hex("#F2B632"), Image::Shape::Circle);
    Label("Text", knob.Owner(), "1", 48, {90, 90}, {}, Color::White(), TextAnchor::MiddleCenter, true);
    Slider& slider = sliderObject.AddComponent<Slider>();
    slider.minValue = 1;
    slider.maxValue = 4;
    slider.wholeNumbers = true;
    slider.handleRect = &knob.Owner();
    slider.SetValueWithoutNotify(1);
    slider.onValueChanged.AddListener([&c](float v) { c.SetNumberOfPlayers(v); });
    Button& go = PanelButton("Start", start, lang.start, {600, 140}, {0, -150}, Hex("#2E9E62"), [&startPause, &start] {
        startPause.Resume();
        start.SetActive(false);
    }, 60);
    start.AddComponent<Brainfair::BRFSelectButton>().selectedButton = &go.Owner();
    c.startCanvas = &start;
    // A failed download shows over the start panel.
    error.SetAsLastSibling();

    // The shipped questions of this level, unless a download replaces them.
    if (options.questionsUrl.empty()) {
        const std::string file = std::string("quiz/") + lang.code + "/level" + std::to_string(level) + ".xml";
        if (auto text = TextAsset(file).Read(4u << 20))  // as large as a download may be
            c.LoadXml(*text);
        else
            Log::Warning("[QuizScenes] No question file " + file);
    }
    (void)world;
}

void BuildQuizLevel(World& world, int level, const QuizSceneOptions& options) {
    EnsureQuizServices(world, options);
    SceneObject* roots[3];
    for (int i = 0; i < 3; ++i) {
        roots[i] = &LanguageRoot(kLanguages[i], "#18233A");
        BuildLevelRoot(world, *roots[i], kLanguages[i], level, options);
        FitCaptions(*roots[i]);
    }
    DecideLanguage(roots);
}

void BuildStartMenuRoot(SceneObject& root, const Language& lang) {
    Label("Title", root, "QUIZ", 150, {1000, 200}, {0, 720}, Color::White(), TextAnchor::MiddleCenter, true);
    Label("Subtitle", root, lang.title, 52, {1000, 80}, {0, 600}, Color{1, 1, 1, 0.85f});

    SceneObject& loaderObject = Box("Loader", root, {10, 10});
    auto& loader = loaderObject.AddComponent<Brainfair::BRFLoadLevel>();
    loader.loadDelay = 0.4f;
    loader.levelName = kHubScene;

    // The level map: each level with its stars; locked levels are closed.
    // Past five levels they sit in two columns, filled row by row, so that
    // the list stays clear of PLAY.
    Platform::LevelMap* map = Platform::LevelMap::Instance();
    const int columns = kQuizLevelCount > 5 ? 2 : 1;
    const float entryWidth = columns == 1 ? 700 : 460;
    for (int i = 0; i < kQuizLevelCount; ++i) {
        const float x = columns == 1 ? 0 : (i % columns == 0 ? -245.0f : 245.0f);
        const std::string name = QuizLevelName(i + 1);
        const bool open = map && map->IsLevelUnlocked(name);
        std::string stars;
        for (const char* star : {"star_1", "star_2", "star_3"}) stars += map && map->GetLevelBool(name, star) ? "★" : "☆";
        Button& entry = PanelButton("Level" + std::to_string(i + 1), root,
                                    std::to_string(i + 1) + "   " + (open ? stars : std::string("—")),
                                    {entryWidth, 110}, {x, 400 - 130.0f * float(i / columns)},
                                    open ? kAnswerColor : Color{0.3f, 0.32f, 0.38f, 1},
                                    [name] {
                                        if (auto* m = Platform::LevelMap::Instance()) m->OpenLevel(name);
                                    });
        entry.SetInteractable(open);
    }

    Button& play = PanelButton("Play", root, lang.play, {600, 150}, {0, -380}, Hex("#2E9E62"), [&loader] { loader.LoadLevel(); }, 64);
    PanelButton("Back", root, lang.back, {300, 110}, {-200, -620}, Hex("#34495E"), [&loader] { loader.LoadStartMenu(); });
    // The back key too returns to the hub.
    root.AddComponent<BackKey>().onBack = [&loader] { loader.LoadStartMenu(); };

    SoundToggle(root, {300, 110}, {200, -620});

    root.AddComponent<Brainfair::BRFSelectButton>().selectedButton = &play.Owner();
}

void BuildStartMenu(World& world, const QuizSceneOptions& options) {
    EnsureQuizServices(world, options);
    SceneObject* roots[3];
    for (int i = 0; i < 3; ++i) {
        roots[i] = &LanguageRoot(kLanguages[i], "#1D2B4F");
        BuildStartMenuRoot(*roots[i], kLanguages[i]);
        FitCaptions(*roots[i]);
    }
    DecideLanguage(roots);
}

}  // namespace

std::string QuizLevelName(int level) { return "Level" + std::to_string(level); }

void RegisterQuizScenes(World& world, const QuizSceneOptions& options) {
    std::vector<std::string> names;
    for (int i = 1; i <= kQuizLevelCount; ++i) names.push_back(QuizLevelName(i));
    LevelMapSlot().reset();
    LevelMapSlot() = std::make_unique<Platform::LevelMapProgress>(names);

    world.Scenes().Register(kQuizStartScene, 0, [options](World& w) { BuildStartMenu(w, options); });
    for (int i = 1; i <= kQuizLevelCount; ++i)
        world.Scenes().Register(QuizLevelName(i), i, [i, options](World& w) { BuildQuizLevel(w, i, options); });
}

}  // namespace Lexiweave::App
