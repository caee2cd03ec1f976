// Peak resident memory of the app on the word game's game screen.
//
// A fresh child process (this program again, started with
// LX_APP_PEAK=scene or LX_APP_PEAK=baseline) runs the real scene
// "Main_Grid" headless at 1080 × 1920: it opens the game screen with the
// first level started by the game controller, steps until the
// controller has taken its dictionary from the loading thread, plays a
// second more, and prints its VmHWM. It does so twice, with the shipped
// dictionary (content/word/dictionary-ro.txt) and with the two-million-form
// list (content/word/dictionary-ro-full.txt) put in its place through a
// content folder of links. The baseline, in its own fresh process, reads the
// same words with std::getline into std::unordered_set<std::string>.
//
// VmHWM starts afresh with the new program image, so a child's figure holds
// nothing of its parent's.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unordered_set>

#include "BenchSummary.h"
#include "app/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/UIRuntime.h"
#include "platform/ScreenService.h"
#include "word/game/GameController.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine;

const fs::path kContent = LX_SOURCE_CONTENT_DIR;
constexpr const char* kShipped = "word/dictionary-ro.txt";
constexpr const char* kFull = "word/dictionary-ro-full.txt";
constexpr float kFrame = 1.0f / 60;

// No interstitial advert over the game screen.
Lexiweave::App::SceneOptions NoAdverts() {
    Lexiweave::App::SceneOptions options;
    options.advertsAvailable = false;
    return options;
}

long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

fs::path MakeScratchFolder(const char* name) {
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// In the child: the scene on its game screen until the dictionary is in.
// Prints the peak in kilobytes and the number of words, or 0 words when the
// dictionary never arrived.
int RunScene() {
    Log::SetQuiet(true);
    if (const char* content = std::getenv("LX_APP_CONTENT")) ContentFolder::SetRoot(content);
    fs::path data = MakeScratchFolder("lx-app-peak");
    DataFolder::SetRoot(data);
    size_t words = 0;
    {
        World world;
        UIRuntime ui(world);
        world.SetScreenSize({1080, 1920});
        Lexiweave::App::RegisterScenes(world, NoAdverts());
        world.Scenes().LoadImmediate("Main_Grid");
        world.Step(kFrame);
        auto* game = Lexiweave::GameController::Instance();
        if (game) game->StartLevel(0, 0, 0);
        if (auto* screens = Platform::ScreenService::Instance()) screens->Show("game");
        // The loading thread runs in real time; frames go on meanwhile, as in the game.
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (game && !game->DictionaryLoaded() && std::chrono::steady_clock::now() < giveUp) {
            world.Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (int i = 0; i < 60; ++i) world.Step(kFrame);
        if (game && game->DictionaryLoaded()) words = 1;
        long peak = PeakKilobytes();
        std::printf("%ld %zu\n", peak, words);
        std::fflush(stdout);
        world.SendPause(true);
        world.DestroyImmediate(world.ActiveSceneRoot());
    }
    std::error_code ignored;
    fs::remove_all(data, ignored);
    return 0;
}

// In the child: the plain loader.
int RunBaseline() {
    const char* path = std::getenv("LX_APP_WORDS");
    std::ifstream in(path ? path : "");
    std::unordered_set<std::string> words;
    std::string line;
    while (std::getline(in, line)) words.insert(line);
    std::printf("%ld %zu\n", PeakKilobytes(), words.size());
    std::fflush(stdout);
    return 0;
}

const bool kMeasuringChild = [] {
    const char* which = std::getenv("LX_APP_PEAK");
    if (!which) return false;
    std::_Exit(std::string(which) == "baseline" ? RunBaseline() : RunScene());
    return true;
}();

struct ChildFigures {
    long kilobytes = -1;
    long count = 0;
};

// Runs this program again as a measuring child with the given environment.
ChildFigures Child(const char* which, const std::string& variable, const std::string& value) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        setenv("LX_APP_PEAK", which, 1);
        setenv(variable.c_str(), value.c_str(), 1);
        execl("/proc/self/exe", "app_memory_bench", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    char buffer[128];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, size_t(got));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ChildFigures figures;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return figures;
    if (std::sscanf(output.c_str(), "%ld %ld", &figures.kilobytes, &figures.count) != 2) return {};
    return figures;
}

// A content folder of links to the shipped one, with the full list as the game's dictionary.
fs::path ContentWithFullList() {
    fs::path root = MakeScratchFolder("lx-content-full");
    if (root.empty()) return root;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kContent))
        if (entry.path().filename() != "word") fs::create_directory_symlink(entry.path(), root / entry.path().filename(), error);
    fs::create_directory(root / "word", error);
    for (const auto& entry : fs::directory_iterator(kContent / "word")) {
        fs::path link = root / "word" / entry.path().filename();
        if (entry.path().filename() == fs::path(kShipped).filename())
            fs::create_symlink(kContent / kFull, link, error);
        else if (entry.is_directory())
            fs::create_directory_symlink(entry.path(), link, error);
        else
            fs::create_symlink(entry.path(), link, error);
    }
    return root;
}

std::string Megabytes(long kilobytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", double(kilobytes) / 1024);
    return text;
}

void AddPeakRow(const std::string& name, const char* words, const ChildFigures& scene, const ChildFigures& baseline) {
    Bench::Row row{name, "failed", "failed", "", "", ""};
    if (scene.kilobytes > 0) row.figure = Megabytes(scene.kilobytes);
    if (baseline.kilobytes > 0) row.baseline = Megabytes(baseline.kilobytes);
    if (scene.kilobytes > 0 && baseline.kilobytes > 0) {
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.2fx", double(scene.kilobytes) / double(baseline.kilobytes));
        row.ratio = ratio;
    }
    row.target = std::string("none (beside the baseline); ") + words + ", " + std::to_string(baseline.count) + " words";
    if (scene.kilobytes > 0 && scene.count == 0) row.target += "; the scene never took a dictionary";
    Bench::AddRow(row);
}

// Not a timed figure: one iteration that measures the children and adds the rows.
void AppMemory(benchmark::State& state) {
    for (auto _ : state) {
        if (!fs::exists(kContent / kShipped) || !fs::exists(kContent / kFull)) {
            state.SkipWithError("no dictionary in content/word (build the dictionary target)");
            return;
        }
        ChildFigures shipped = Child("scene", "LX_APP_CONTENT", kContent.string());
        ChildFigures shippedBaseline = Child("baseline", "LX_APP_WORDS", (kContent / kShipped).string());
        fs::path full = ContentWithFullList();
        ChildFigures fullScene = Child("scene", "LX_APP_CONTENT", full.string());
        ChildFigures fullBaseline = Child("baseline", "LX_APP_WORDS", (kContent / kFull).string());
        std::error_code ignored;
        if (!full.empty()) fs::remove_all(full, ignored);
        AddPeakRow("AppPeak/ShippedDictionary", "dictionary-ro.txt", shipped, shippedBaseline);
        AddPeakRow("AppPeak/FullList", "dictionary-ro-full.txt", fullScene, fullBaseline);
        state.counters["shipped_MB"] = double(shipped.kilobytes) / 1024;
        state.counters["full_MB"] = double(fullScene.kilobytes) / 1024;
    }
}
BENCHMARK(AppMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
