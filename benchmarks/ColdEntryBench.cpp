// The word game entered from a fresh process, over saves of 300, 10,000 and
// 100,000 completed levels (the generated catalogues of BigCatalogue.h), and
// the game's peak memory at those sizes and with a fresh save.
//
// ColdEntry<N>: every run is a new process (this program again, as a child):
// it starts, runs the real scenes headless at 1080 x 1920, makes the hub's
// first frame, then does what the tap on the word game's card does (the
// scene "Main_Grid" asked for) and runs until the word game's first frame and
// its draw list are made. `…/Tap` is the tap to that frame, the frame the
// player waits on (target at 100,000 levels: 50 ms), with the tap right
// after the hub's first frame; `…/TapAfterGlance` is the same tap half a
// second of hub frames later, as a player looks at the hub before tapping
// (the hub reads the word game's files on threads while it shows); `…/Game`
// is from just before the fork to the word game's frame of the first kind. The floor is a fresh process reading the
// catalogue and the save with POSIX reads (from its start, and from just
// before its fork); the baseline a fresh process that parses both into
// nlohmann::json trees, as a plain loader would. Runs take turns; the
// figures are medians. Each game run gets a copy of the save of its own.
//
// AppPeak<N>: the real game program (lexiweave) over the same catalogue
// and save, windowed (on the X display or an Xvfb server) and with
// --headless, tapping the word game's card at frame 5 and running 240
// frames; its peak resident memory (the child's ru_maxrss). "AppPeak0" is
// the shipped catalogue with a fresh save. The floor is the POSIX-reads
// child's peak at the same size. Target: the windowed peak at 100,000 levels
// within 1.5x the windowed peak with a fresh save.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchSummary.h"
#include "BigCatalogue.h"
#include "XvfbDisplay.h"
#include "app/Scenes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIRuntime.h"
#include "word/game/GameController.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60;

long long NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Taken as the child's static objects are made, before main.
const long long kProcessStart = NowNanoseconds();

long MinorFaults() {
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

long PeakKilobytes() {
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long peak = -1;
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld", &peak) == 1) break;
        std::fclose(status);
        return peak;
    }
    return -1;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The game child: the hub's first frame, the tap, the word game's first frame.
// With LX_COLD_GLANCE=1 the hub runs for half a second of 60 Hz frames
// before the tap, as a player's look at it does; otherwise the tap comes
// right after the hub's first frame.
// Prints: process start, tap (ns), word game's frame done (ns), every level completed (0/1), peak KB.
int RunGame() {
    Engine::Log::SetQuiet(true);
    Engine::ContentFolder::SetRoot(Env("LX_COLD_CONTENT"));
    Engine::DataFolder::SetRoot(Env("LX_COLD_DATA"));
    Engine::World world;
    Engine::UIRuntime ui(world);
    world.SetScreenSize({1080, 1920});
    Lexiweave::App::SceneOptions options;
    options.advertsAvailable = false;
    Lexiweave::App::RegisterScenes(world, options);
    Engine::DrawList list;
    world.Scenes().LoadImmediate("Hub");
    world.Step(kFrame);
    Engine::DrawListBuilder::Build(world, list);
    if (Env("LX_COLD_GLANCE") == "1") {
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= 30; ++frame) {
            std::this_thread::sleep_until(start + std::chrono::microseconds(16667 * frame));
            world.Step(kFrame);
            Engine::DrawListBuilder::Build(world, list);
        }
    }
    const long long hub = NowNanoseconds();
    const long faults = MinorFaults();
    world.Scenes().Load("Main_Grid");  // what the word game's card does when tapped
    world.Step(kFrame);                // the tap's frame: the scene is loaded at its end
    world.Step(kFrame);                // the word game's first frame
    Engine::DrawListBuilder::Build(world, list);
    const long long entered = NowNanoseconds();
    const long tapFaults = MinorFaults() - faults;
    auto* game = Lexiweave::GameController::Instance();
    std::printf("%lld %lld %lld %d %ld %ld\n", kProcessStart, hub, entered, game && game->LastLevelCompleted() ? 1 : 0,
                PeakKilobytes(), tapFaults);
    std::fflush(stdout);
    std::_Exit(0);  // nothing saved on the way out: the next run reads the same save
}

// The floor and baseline children: the catalogue and the save read (and parsed, for the baseline).
// Prints: process start, done (ns), bytes, peak KB.
int RunReader(bool parse) {
    const fs::path catalogue = fs::path(Env("LX_COLD_CONTENT")) / "word/catalogue.json";
    const fs::path save = fs::path(Env("LX_COLD_DATA")) / "save.json";
    std::string catalogueText, saveText;
    size_t bytes = Bench::PosixRead(catalogue, catalogueText) + Bench::PosixRead(save, saveText);
    if (parse) {
        nlohmann::json a = nlohmann::json::parse(catalogueText, nullptr, false);
        nlohmann::json b = saveText.empty() ? nlohmann::json() : nlohmann::json::parse(saveText, nullptr, false);
        if (a.is_discarded() || b.is_discarded()) std::_Exit(1);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
    const long long done = NowNanoseconds();
    std::printf("%lld %lld %zu 1 %ld %ld\n", kProcessStart, done, bytes, PeakKilobytes(), MinorFaults());
    std::fflush(stdout);
    std::_Exit(0);
}

const bool kChild = [] {
    const std::string mode = Env("LX_COLD_ENTRY");
    if (mode.empty()) return false;
    if (mode == "game") RunGame();
    RunReader(mode == "baseline");
    return true;
}();

struct ChildRun {
    bool ok = false;
    long long forked = 0, start = 0, mid = 0, end = 0;  // mid: the hub's frame (game) or the process start (readers)
    long long flag = 0;
    long peakKilobytes = -1;
    long faults = 0;  // page faults of the tap (game), of the whole process (readers)
};

// This program again as a child in `mode`, over `content` and `data` (the game child glancing at the hub when `glance`).
ChildRun RunChild(const char* mode, const fs::path& content, const fs::path& data, bool glance = false) {
    ChildRun run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    run.forked = NowNanoseconds();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        setenv("LX_COLD_ENTRY", mode, 1);
        setenv("LX_COLD_CONTENT", content.c_str(), 1);
        setenv("LX_COLD_DATA", data.c_str(), 1);
        setenv("LX_COLD_GLANCE", glance ? "1" : "0", 1);
        execl("/proc/self/exe", "cold_entry_bench", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(fds[1]);
    std::string out;
    char buffer[256];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, size_t(got));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return run;
    long long a = 0, b = 0, c = 0;
    if (std::string(mode) == "game") {
        run.ok = std::sscanf(out.c_str(), "%lld %lld %lld %lld %ld %ld", &a, &b, &c, &run.flag, &run.peakKilobytes,
                             &run.faults) == 6;
        run.start = a, run.mid = b, run.end = c;
    } else {
        run.ok = std::sscanf(out.c_str(), "%lld %lld %lld %lld %ld %ld", &a, &c, &b, &run.flag, &run.peakKilobytes,
                             &run.faults) == 6;
        run.start = a, run.mid = a, run.end = c;
    }
    return run;
}

// A data folder holding a copy of `save` (none when empty), for one run.
fs::path FreshData(const fs::path& save) {
    std::string pattern = (fs::temp_directory_path() / "lx-cold-data-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    std::error_code ec;
    if (!save.empty()) fs::copy_file(save, fs::path(pattern) / "save.json", ec);
    return pattern;
}

double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::string Ms(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1e3);
    return text;
}

std::string Ratio(double a, double b) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", b > 0 ? a / b : 0.0);
    return text;
}

std::string Megabytes(long kilobytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", double(kilobytes) / 1024);
    return text;
}

const Bench::BigCatalogue& Catalogue(int levels) {
    static std::map<int, std::unique_ptr<Bench::BigCatalogue>> catalogues;
    auto& slot = catalogues[levels];
    if (!slot) slot = std::make_unique<Bench::BigCatalogue>(levels);
    return *slot;
}

// Medians of the children's runs, taking turns.
struct EntryFigures {
    std::vector<double> tap, tapAfterGlance, game, floorReads, floorSinceFork, baselineSinceFork;
    long floorPeak = -1, tapFaults = 0, floorFaults = 0;
    bool failed = false, allCompleted = true;
};

void ColdEntry(benchmark::State& state, int levels) {
    const Bench::BigCatalogue& catalogue = Catalogue(levels);
    if (!catalogue.error.empty()) {
        state.SkipWithError(catalogue.error.c_str());
        return;
    }
    const fs::path save = catalogue.data / "save.json";
    // Once each, untimed: the files are then in the page cache, as on any start after the first.
    RunChild("floor", catalogue.content, catalogue.data);
    EntryFigures f;
    for (auto _ : state) {
        fs::path data = FreshData(save);
        ChildRun game = RunChild("game", catalogue.content, data);
        std::error_code ec;
        fs::remove_all(data, ec);
        data = FreshData(save);
        ChildRun glanced = RunChild("game", catalogue.content, data, true);
        fs::remove_all(data, ec);
        ChildRun floor = RunChild("floor", catalogue.content, catalogue.data);
        ChildRun baseline = RunChild("baseline", catalogue.content, catalogue.data);
        f.failed = f.failed || !game.ok || !glanced.ok || !floor.ok || !baseline.ok;
        if (f.failed) break;
        f.allCompleted = f.allCompleted && game.flag == 1 && glanced.flag == 1;
        f.tap.push_back(double(game.end - game.mid) * 1e-9);
        f.tapAfterGlance.push_back(double(glanced.end - glanced.mid) * 1e-9);
        f.game.push_back(double(game.end - game.forked) * 1e-9);
        f.floorReads.push_back(double(floor.end - floor.start) * 1e-9);
        f.floorSinceFork.push_back(double(floor.end - floor.forked) * 1e-9);
        f.baselineSinceFork.push_back(double(baseline.end - baseline.forked) * 1e-9);
        f.floorPeak = floor.peakKilobytes;
        f.tapFaults = game.faults, f.floorFaults = floor.faults;
        state.SetIterationTime(f.game.back());
    }
    if (f.failed || !f.allCompleted) {
        state.SkipWithError(f.failed ? "a child failed" : "the controller did not read every level as completed");
        return;
    }
    const std::string group = "ColdEntry" + std::to_string(levels);
    const double tap = Median(f.tap), game = Median(f.game), reads = Median(f.floorReads);
    const double floorFork = Median(f.floorSinceFork), baseline = Median(f.baselineSinceFork);
    const std::string runs = ", median of " + std::to_string(f.tap.size());
    const std::string faults = "; page faults: " + std::to_string(f.tapFaults) + " in the tap, " +
                               std::to_string(f.floorFaults) + " in the whole floor";
    Bench::AddRow({group + "/Floor", Ms(reads), "", "",
                   "fresh process, POSIX reads of the catalogue and the save; " + Ms(floorFork) + " from the fork", ""});
    Bench::AddRow({group + "/Baseline", Ms(baseline), Ms(floorFork), Ratio(baseline, floorFork),
                   "fresh process from the fork, both files parsed into nlohmann::json trees", ""});
    Bench::AddRow({group + "/Game", Ms(game), Ms(floorFork), Ratio(game, floorFork),
                   "fork, the hub's first frame, the tap, the word game's first frame; beside the floor from its fork" +
                       runs,
                   ""});
    const bool judged = levels == 100000;
    Bench::AddRow({group + "/Tap", Ms(tap), Ms(reads), Ratio(tap, reads),
                   "the tap on the word game's card to its first frame in a fresh process, beside the floor's reads" +
                       runs + faults + (judged ? " (target 50 ms)" : ""),
                   judged ? (tap <= 0.050 ? "met" : "MISSED") : ""});
    const double glance = Median(f.tapAfterGlance);
    Bench::AddRow({group + "/TapAfterGlance", Ms(glance), Ms(reads), Ratio(glance, reads),
                   "the same tap half a second after the hub's first frame (the hub's frames running), as a player "
                   "looks before tapping; beside the floor's reads" + runs,
                   ""});
}

BENCHMARK_CAPTURE(ColdEntry, 300, 300)->Name("ColdEntryRuns/300")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK_CAPTURE(ColdEntry, 10000, 10000)->Name("ColdEntryRuns/10000")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
BENCHMARK_CAPTURE(ColdEntry, 100000, 100000)->Name("ColdEntryRuns/100000")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

// The game program over `content` and a copy of `save`, tapping the word game's card; its peak in KB (-1 on failure).
long GamePeak(const fs::path& content, const fs::path& save, bool headless, const fs::path& replay) {
    fs::path data = FreshData(save);
    std::vector<std::string> arguments = {LX_GAME_PROGRAM, "--frames", "240", "--ads", "never", "--replay",
                                          replay.string(), "--content-dir", content.string(), "--data-dir",
                                          data.string()};
    if (headless) arguments.push_back("--headless");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(LX_GAME_PROGRAM, argv.data());
        std::_Exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    std::error_code ec;
    fs::remove_all(data, ec);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

// Not a timed figure: one iteration that runs the game at each size and adds the rows.
void AppPeak(benchmark::State& state) {
    const bool windowed = !Bench::XvfbDisplay::Name().empty();
    const fs::path replay = fs::temp_directory_path() / ("lx-cold-tap-" + std::to_string(getpid()) + ".txt");
    if (std::FILE* out = std::fopen(replay.c_str(), "w")) {
        std::fputs("5 down 540 710\n6 up 540 710\n", out);  // the word game's card on the hub
        std::fclose(out);
    }
    for (auto _ : state) {
        long fresh[2] = {-1, -1};  // windowed, headless
        for (int levels : {0, 300, 10000, 100000}) {
            fs::path content = LX_SOURCE_CONTENT_DIR, save, data;
            if (levels > 0) {
                const Bench::BigCatalogue& catalogue = Catalogue(levels);
                content = catalogue.content, save = catalogue.data / "save.json", data = catalogue.data;
            } else {
                data = FreshData({});
            }
            const long floor = RunChild("floor", content, data).peakKilobytes;
            if (levels == 0) {
                std::error_code ec;
                fs::remove_all(data, ec);
            }
            for (int mode = 0; mode < 2; ++mode) {
                if (mode == 0 && !windowed) continue;
                const long peak = GamePeak(content, save, mode == 1, replay);
                if (levels == 0) fresh[mode] = peak;
                const std::string name = "AppPeak" + std::to_string(levels) + (mode == 0 ? "/Windowed" : "/Headless");
                std::string target = std::string(mode == 0 ? "windowed" : "--headless") +
                                     ", the word game's card tapped, 240 frames; beside the POSIX-reads floor";
                if (levels > 0 && fresh[mode] > 0) target += "; " + Ratio(double(peak), double(fresh[mode])) + " the fresh save's";
                std::string verdict;
                if (levels == 100000 && mode == 0) {
                    target += " (target <= 1.5x the fresh save's)";
                    verdict = peak > 0 && fresh[0] > 0 && double(peak) <= 1.5 * double(fresh[0]) ? "met" : "MISSED";
                }
                Bench::AddRow({name, peak > 0 ? Megabytes(peak) : "failed", floor > 0 ? Megabytes(floor) : "",
                               peak > 0 && floor > 0 ? Ratio(double(peak), double(floor)) : "", target, verdict});
            }
        }
    }
    std::error_code ec;
    fs::remove(replay, ec);
}
BENCHMARK(AppPeak)->Name("AppPeakRuns/Game")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
