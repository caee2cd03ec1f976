// Building a screen from its scene file against building the same screen in
// code, in the same run.
//
// HubScene/FromFile is the hub as the game builds it: the nodes of
// content/scenes/hub.json (read and parsed once in the run) built with
// SceneKit's widgets, and its buttons and switches connected by name.
// HubScene/FirstFromFile reads and parses the file again for every screen,
// as the first hub of a run does. HubScene/Baseline is the same screen
// written as C++ calls to the same kit (the hub's builder before it was
// described as data), with the same behaviours attached. All build the
// quiz's card and the leaving question, and fit their captions. Target: the
// file no slower than 1.2x the code. HubSceneFloor/Baseline only reads the
// file's bytes, the least a first screen from a file costs beyond the code.
// Tearing each screen down again is not timed.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "app/AppServices.h"
#include "app/BackKey.h"
#include "app/FitCaption.h"
#include "app/HubScene.h"
#include "app/SceneKit.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/Device.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SceneFile.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRuntime.h"
#include "platform/SoundService.h"
#include "platform/Vibration.h"

namespace {

using namespace Engine;
using namespace Lexiweave;
using namespace Lexiweave::SceneKit;

// The hub in code, as it was written before its scene file.
struct HubTexts {
    const char *tagline, *wordTitle, *wordSubtitle, *quizSubtitle, *music, *sounds, *vibration, *leaveQuestion,
        *leave, *stay;
};

const HubTexts& Texts() {
    static const HubTexts en{"Two games, one app", "WORDS", "Link the letters and fill the grid, in Romanian",
                             "Questions in Romanian, English and Spanish", "MUSIC", "SOUNDS",
                             "VIBRATION", "Leave the game?", "Leave", "Stay"};
    return en;
}

void GameEntry(SceneObject& canvas, const std::string& name, Vec2 position, Color color, const std::string& title,
               const std::string& subtitle, const std::string& scene, World& world) {
    Button& button = TextButton(name, canvas, "", {900, 400}, position, color, [&world, scene] { world.Scenes().Load(scene); });
    SceneObject& card = button.Owner();
    if (auto* face = card.GetComponent<Image>()) face->SetCornerRadius(60);
    Label("Title", card, title, 104, {800, 140}, {0, 60}, Color::White(), TextAnchor::MiddleCenter, true);
    Label("Subtitle", card, subtitle, 40, {820, 120}, {0, -80}, Color{1, 1, 1, 0.9f}).SetWrap(true);
    Shape("Shine", card, {820, 10}, {0, 170}, Color{1, 1, 1, 0.25f}, Image::Shape::RoundedRectangle, 5).SetRaycastTarget(false);
}

void Switches(SceneObject& canvas, const HubTexts& texts) {
    Shape("SwitchPanel", canvas, {760, 400}, {0, -680}, Color{0, 0, 0, 0.3f}, Image::Shape::RoundedRectangle, 40)
        .SetRaycastTarget(false);
    Platform::SoundService* sound = Platform::SoundService::Instance();
    Toggle& music = Switch("Music", canvas, texts.music, {0, -560}, Hex("#2E9E62"));
    Toggle& effects = Switch("Sounds", canvas, texts.sounds, {0, -680}, Hex("#2E9E62"));
    Toggle& vibration = Switch("Vibration", canvas, texts.vibration, {0, -800}, Hex("#2E9E62"));
    vibration.SetIsOnWithoutNotify(Platform::Vibration::IsOn());
    vibration.onValueChanged.AddListener([](bool on) { Platform::Vibration::SetOn(on); });
    music.SetIsOnWithoutNotify(!sound || sound->IsMusicOn());
    effects.SetIsOnWithoutNotify(!sound || sound->IsSoundEffectsOn());
    music.onValueChanged.AddListener([](bool on) {
        if (auto* s = Platform::SoundService::Instance()) s->SetSoundTypeOn(Platform::SoundType::Music, on);
    });
    effects.onValueChanged.AddListener([](bool on) {
        if (auto* s = Platform::SoundService::Instance()) s->SetSoundTypeOn(Platform::SoundType::SoundEffect, on);
    });
}

void LeaveQuestion(SceneObject& canvas, const HubTexts& texts, World& world) {
    SceneObject& confirm = Fill("LeaveConfirm", canvas);
    confirm.AddComponent<Graphic>().SetColor({0.02f, 0.03f, 0.08f, 1});
    Shape("Card", confirm, {860, 520}, {}, Hex("#1D2B4F"), Image::Shape::RoundedRectangle, 48).SetRaycastTarget(false);
    Label("Question", confirm, texts.leaveQuestion, 64, {780, 120}, {0, 130}, Color::White(), TextAnchor::MiddleCenter,
          true);
    TextButton("Leave", confirm, texts.leave, {340, 130}, {-190, -80}, Hex("#C0392B"), [&world] { world.RequestQuit(); });
    TextButton("Stay", confirm, texts.stay, {340, 130}, {190, -80}, Hex("#2E9E62"),
               [&confirm] { confirm.SetActive(false); });
    confirm.SetActive(false);
    canvas.AddComponent<App::BackKey>().onBack = [&confirm] { confirm.SetActive(!confirm.ActiveSelf()); };
}

void BuildHubInCode(World& world) {
    App::EnsureAppServices(world);
    SceneObject& canvas = CanvasRoot("Canvas");
    Image& background = Fill("Background", canvas).AddComponent<Image>();
    background.SetSprite(ImageResources::Load("word/backgrounds/main.png"));
    background.SetRaycastTarget(false);
    Shape("Veil", canvas, {1080, 1920}, {}, Color{0.05f, 0.07f, 0.12f, 0.35f}).SetRaycastTarget(false);
    Label("Title", canvas, "LEXIWEAVE", 120, {1000, 160}, {0, 700}, Color::White(), TextAnchor::MiddleCenter, true);
    const HubTexts& texts = Texts();
    Label("Tagline", canvas, texts.tagline, 44, {1000, 80}, {0, 590}, Color{1, 1, 1, 0.85f});
    GameEntry(canvas, "WordGame", {0, 250}, Hex("#2E9E62"), texts.wordTitle, texts.wordSubtitle, App::kWordScene, world);
    if (EventSystem* selection = EventSystem::Current()) selection->firstSelectedGameObject = canvas.Find("WordGame");
    if (world.Scenes().HasScene(App::kQuizStartScene))
        GameEntry(canvas, "Quiz", {0, -220}, Hex("#2F6FD0"), "QUIZ", texts.quizSubtitle, App::kQuizStartScene, world);
    Switches(canvas, texts);
    if (Device::CanQuit()) LeaveQuestion(canvas, texts, world);
    App::FitCaptions(canvas);
}

struct Stage {
    BenchSupport::ScratchDataFolder data{"lx-scene-build"};
    World world;
    UIRuntime ui{world};
    Stage() {
        Log::SetQuiet(true);
        world.SetScreenSize({1080, 1920});
        world.Scenes().Register(App::kWordScene, 102, [](World&) {});
        world.Scenes().Register(App::kQuizStartScene, 0, [](World&) {});
    }
};

// `reread`: the scene file is read and parsed again for every screen, as for
// the first time a screen is built in a run.
template <void (*Build)(World&)>
void Screen(benchmark::State& state, bool reread = false) {
    Stage stage;
    const auto root = ContentFolder::Root();
    for (auto _ : state) {
        if (reread) {
            state.PauseTiming();
            ContentFolder::SetRoot(root);  // forgets the files read
            state.ResumeTiming();
        }
        Build(stage.world);
        state.PauseTiming();
        SceneObject* canvas = stage.world.Find("Canvas");
        if (!canvas || !canvas->Find("Quiz") || !canvas->Find("Music/Track")) {
            state.SkipWithError("the hub was not built whole");
            break;
        }
        stage.world.DestroyImmediate(*canvas);
        state.ResumeTiming();
    }
}

void HubScene_Baseline(benchmark::State& state) {
    Screen<BuildHubInCode>(state);
    state.SetLabel("the hub written as C++ calls to SceneKit");
}

void HubScene_FromFile(benchmark::State& state) {
    Screen<App::BuildHub>(state);
    state.SetLabel("built from scenes/hub.json as read once in the run; target <= 1.2x");
}

void HubScene_FirstFromFile(benchmark::State& state) {
    Screen<App::BuildHub>(state, true);
    state.SetLabel("scenes/hub.json read, parsed and built");
}

void HubSceneFloor_Baseline(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<std::string> bytes = TextAsset("scenes/hub.json").Read(SceneFile::kMaxBytes);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel("reading the scene file's bytes");
}

}  // namespace

BENCHMARK(HubScene_Baseline)->Name("HubScene/Baseline")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(HubScene_FromFile)->Name("HubScene/FromFile")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(HubScene_FirstFromFile)->Name("HubScene/FirstFromFile")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(HubSceneFloor_Baseline)->Name("HubSceneFloor/Baseline")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(HubScene_FirstFromFile)->Name("HubSceneFloor/FirstFromFile")->Unit(benchmark::kMicrosecond)->UseRealTime();
