#include "app/QuizScenes.h"


#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/AppServices.h"
#include "app/BackKey.h"
#include "app/FitCaption.h"
#include "app/HubScene.h"
#include "app/QuizLevelRoot.h"
#include "app/QuizSceneParts.h"
#include "app/SceneKit.h"
#include "app/StatisticsPanel.h"
#include "common/TextSizeButton.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OrientedLayout.h"
#include "engine/ui/Placement.h"
#include "engine/ui/SceneLookup.h"
#include "engine/ui/Texture.h"
#include "engine/ui/Toggle.h"
#include "platform/LevelMapProgress.h"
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

// The order is a contract: DecideLanguage hands roots 0, 1 and 2 to the Romanian, English and
// Spanish fields by position, and the build loops count to three. Reordering this table alone
// would show the wrong language.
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
void ConnectLanguageButtons(SceneObject& root, const Language& language) {
    SceneObject* row = root.Find("Languages");
    if (!row) return;
    for (const char* code : {"en", "ro", "es"}) {
        SceneObject* entry = row->Find(code);
        if (!entry) continue;
        if (code == std::string(language.code))
            if (auto* face = entry->GetComponent<Image>()) face->SetColor(Hex(kGreen));
        if (auto* button = entry->GetComponent<Button>())
            button->onClick.AddListener([code = std::string(code), row] {
                Brainfair::ChooseQuizLanguage(code);
                row->GetWorld().Scenes().Load(kQuizStartScene);
            });
    }
}

// The level map: each level with its stars; locked levels are closed.
// Past five levels they sit in two columns, filled row by row, so that
// the list stays clear of PLAY; held sideways, in rows of five.
void BuildLevelEntries(SceneObject& levels) {
    Platform::LevelMap* map = Platform::LevelMap::Instance();
    const int columns = kQuizLevelCount > 5 ? 2 : 1;
    const float entryWidth = columns == 1 ? 700 : 460;
    OrientedLayout& turns = OrientedLayout::On(levels);
    for (int i = 0; i < kQuizLevelCount; ++i) {
        const float x = columns == 1 ? 0 : (i % columns == 0 ? -245.0f : 245.0f);
        const std::string name = QuizLevelName(i + 1);
        const bool open = map && map->IsLevelUnlocked(name);
        std::string stars;
        for (const char* star : {"star_1", "star_2", "star_3"}) stars += map && map->GetLevelBool(name, star) ? "★" : "☆";
        Button& entry = PanelButton("Level" + std::to_string(i + 1), levels,
                                    std::to_string(i + 1) + "   " + (open ? stars : std::string("—")),
                                    {entryWidth, 132}, {x, 470 - 148.0f * float(i / columns)},
                                    open ? kAnswerColor : Color{0.3f, 0.32f, 0.38f, 1},
                                    [name] {
                                        if (auto* m = Platform::LevelMap::Instance()) m->OpenLevel(name);
                                    });
        entry.SetInteractable(open);
        turns.Place(entry.Owner(), Orientation::Landscape,
                    Placement::Centered({300, 132}, {-680.0f + 340.0f * float(i % 5), 120 - 150.0f * float(i / 5)}));
    }
}

// `onClick` on the button `name` of `root`, when the scene file has it.
void OnClick(SceneObject& root, std::string_view name, std::function<void()> onClick) {
    if (auto* button = SceneLookup::Get<Button>(root, name)) button->onClick.AddListener(std::move(onClick));
}

void BuildStartMenuRoot(SceneObject& root, const Language& language) {
    BuildQuizScene(QuizSceneBuilder(language.code), "scenes/quiz-menu.json", root);

    SceneObject& loaderObject = SceneObject::Create("Loader", &root);
    auto& loader = loaderObject.AddComponent<Brainfair::BRFLoadLevel>();
    loader.loadDelay = 0.4f;
    loader.levelName = kHubScene;

    if (SceneObject* levels = root.Find("Levels")) BuildLevelEntries(*levels);
    OnClick(root, "Play", [&loader] { loader.LoadLevel(); });
    OnClick(root, "Back", [&loader] { loader.LoadStartMenu(); });
    ConnectLanguageButtons(root, language);
    if (auto* relaxed = SceneLookup::Get<Toggle>(root, "RelaxedTimer/Track")) ConnectRelaxedTimer(*relaxed);
    // The text size, as in the word game's settings: the quiz has no settings of its own.
    if (SceneObject* textSize = root.Find("TextSize")) {
        auto& sizes = textSize->AddComponent<TextSizeButton>();
        sizes.prefix = "Aa ";
        sizes.value = SceneLookup::Get<Text>(*textSize, "Text");
    }

    // The back key too returns to the hub, once it has closed the statistics.
    SceneObject& statistics = BuildQuizStatisticsPanel(root, language.code, kQuizLevelCount,
                                                         SceneLookup::Get<Button>(root, "StatisticsButton"));
    root.AddComponent<BackKey>().onBack = [&loader, &statistics] {
        if (!CloseQuizStatisticsPanel(statistics)) loader.LoadStartMenu();
    };

    root.AddComponent<Brainfair::BRFSelectButton>().selectedButton = root.Find("Play");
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
