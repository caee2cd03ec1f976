#include "app/QuizScenes.h"

#include <memory>
#include <vector>

#include "app/AppServices.h"
#include "app/BackKey.h"
#include "app/FitCaption.h"
#include "app/HubScene.h"
#include "app/QuizCaptions.h"
#include "app/QuizLevelRoot.h"
#include "app/QuizSceneParts.h"
#include "app/SceneKit.h"
#include "app/StatisticsPanel.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Texture.h"
#include "platform/LevelMapProgress.h"
#include "platform/Captions.h"
#include "platform/SimulatedAdverts.h"
#include "quiz/BRFLoadLevel.h"
#include "quiz/BRFSelectButton.h"
#include "quiz/BRFToggleSound.h"
#include "quiz/LanguageDecider.h"
#include "quiz/QuizLanguage.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;

namespace {

// A language root: its code (the folder of its content) and its object's name.
struct Language {
    const char* code;
    const char* root;
};

const Language kLanguages[] = {{"ro", "RomanianQuiz"}, {"en", "EnglishQuiz"}, {"es", "SpanishQuiz"}};




// The services a quiz scene uses: the adverts belong to the scene, as in the
// word game's.
void EnsureQuizServices(World& world, const QuizSceneOptions& options) {
    EnsureAppServices(world);
    SceneObject& adverts = CanvasRoot("Adverts", 1000);
    adverts.SetActive(false);
    auto& simulated = adverts.AddComponent<Platform::SimulatedAdverts>();
    simulated.availability = options.advertsAvailable ? Platform::SimulatedAdverts::Availability::Always
                                                      : Platform::SimulatedAdverts::Availability::Never;
    simulated.language = Brainfair::QuizLanguage();  // the quiz's, which the player may pick apart from the device's
    adverts.SetActive(true);
}

// A language root that starts hidden (LanguageDecider shows one), on the
// quiz's painted background; its base colour stands in when the picture is missing.
SceneObject& LanguageRoot(const Language& language, const char* picture, const char* backgroundHex) {
    SceneObject& root = CanvasRoot(language.root);
    Image& background = Fill("Background", root).AddComponent<Image>();
    background.SetColor(Hex(backgroundHex));
    background.SetRaycastTarget(false);
    if (Sprite painted = ImageResources::Load(picture)) {
        background.SetSprite(painted);
        background.SetColor(Color::White());
    }
    root.SetActive(false);
    return root;
}

void DecideLanguage(SceneObject* roots[3]) {
    auto& decider = SceneObject::Create("LanguageDecider").AddComponent<Brainfair::LanguageDecider>();
    decider.RomanianQuiz = roots[0];
    decider.EnglishQuiz = roots[1];
    decider.SpanishQuiz = roots[2];
}



void BuildQuizLevel(World& world, int level, const QuizSceneOptions& options) {
    EnsureQuizServices(world, options);
    SceneObject* roots[3];
    for (int i = 0; i < 3; ++i) {
        roots[i] = &LanguageRoot(kLanguages[i], "quiz/backgrounds/level.png", "#18233A");
        BuildLevelRoot(*roots[i], kLanguages[i].code, level, options);
        FitCaptions(*roots[i]);
    }
    DecideLanguage(roots);
}

// The quiz's three languages, the root's own lit; a pick is kept and the
// menu opens again in it.
void LanguageButtons(SceneObject& root, const Language& language) {
    SceneObject& row = Box("Languages", root, {640, 100}, {0, -790});
    const char* kOrder[] = {"en", "ro", "es"};
    for (int i = 0; i < 3; ++i) {
        const std::string code = kOrder[i];
        std::string caption = code;
        for (char& ch : caption) ch = char(ch - 'a' + 'A');
        PanelButton(code, row, caption, {180, 100}, {-210.0f + 210.0f * float(i), 0},
                    code == language.code ? Hex(kGreen) : Hex(kSlate), [code, &row] {
                        Brainfair::ChooseQuizLanguage(code);
                        row.GetWorld().Scenes().Load(kQuizStartScene);
                    });
    }
}

void BuildStartMenuRoot(SceneObject& root, const Language& language) {
    const QuizCaptions lang = LoadQuizCaptions(language.code);
    Label("Title", root, Platform::Captions::TextIn(language.code, "hub.quizTitle"), 150, {1000, 200}, {0, 720},
          Color::White(), TextAnchor::MiddleCenter, true);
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

    Button& play = PanelButton("Play", root, lang.play, {600, 150}, {0, -380}, Hex(kGreen), [&loader] { loader.LoadLevel(); }, 64);
    PanelButton("Back", root, lang.back, {300, 110}, {-200, -620}, Hex(kSlate), [&loader] { loader.LoadStartMenu(); });
    SoundToggle(root, {300, 110}, {200, -620});
    LanguageButtons(root, language);
    RelaxedTimerSwitch(root, lang.relaxed, {0, -240});

    // The back key too returns to the hub, once it has closed the statistics.
    SceneObject& statistics = BuildQuizStatisticsPanel(root, language.code, {360, 860}, kQuizLevelCount);
    root.AddComponent<BackKey>().onBack = [&loader, &statistics] {
        if (!CloseQuizStatisticsPanel(statistics)) loader.LoadStartMenu();
    };

    root.AddComponent<Brainfair::BRFSelectButton>().selectedButton = &play.Owner();
}

void BuildStartMenu(World& world, const QuizSceneOptions& options) {
    EnsureQuizServices(world, options);
    SceneObject* roots[3];
    for (int i = 0; i < 3; ++i) {
        roots[i] = &LanguageRoot(kLanguages[i], "quiz/backgrounds/menu.png", "#1D2B4F");
        BuildStartMenuRoot(*roots[i], kLanguages[i]);
        FitCaptions(*roots[i]);
    }
    DecideLanguage(roots);
}

}  // namespace

std::string QuizLevelName(int level) { return "Level" + std::to_string(level); }

void ReloadQuizLevelMap(World& world) {
    const auto* map = world.Services().FindKept<Platform::LevelMapProgress>();
    if (!map) return;
    std::vector<std::string> names = map->LevelNames();
    Platform::LevelMapProgress::OpenIn(world, std::move(names));
}

void RegisterQuizScenes(World& world, const QuizSceneOptions& options) {
    std::vector<std::string> names;
    for (int i = 1; i <= kQuizLevelCount; ++i) names.push_back(QuizLevelName(i));
    // One level map for the world's whole run, over the quiz's level scenes.
    Platform::LevelMapProgress::OpenIn(world, names);

    world.Scenes().Register(kQuizStartScene, 0, [options](World& w) { BuildStartMenu(w, options); });
    for (int i = 1; i <= kQuizLevelCount; ++i)
        world.Scenes().Register(QuizLevelName(i), i, [i, options](World& w) { BuildQuizLevel(w, i, options); });
}

}  // namespace Lexiweave::App
