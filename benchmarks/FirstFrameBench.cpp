// From process start to the first frame on the screen: the game started as
// a child process in a window (on the X display, or an Xvfb server started
// for the run), from just before fork until its first SDL_RenderPresent has
// returned (the game writes the monotonic clock's reading then, into the file
// named by LEXIWEAVE_FIRST_FRAME_FILE). Each run uses a fresh data folder
// and ends after two frames.
//
// The floor is the least any SDL game pays for the same: this program
// started again as a child that initialises SDL's video, opens a window of
// the game's size with an accelerated renderer, clears it and presents.
// The two take turns; the figures are medians. Target: the game's first frame
// within 150 ms.
//
// AudioOpen: what opening the audio output costs in a fresh process (SDL
// looking for a sound device, falling back to the silent driver when there
// is none); the game does this on a thread of its own while its first frame
// is made, so it is not part of the figure above.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSummary.h"
#include "XvfbDisplay.h"
#include "engine/backend/sdl/SdlAudioDevice.h"

namespace {

namespace fs = std::filesystem;

long long NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void WriteNow(const char* path) {
    if (std::FILE* out = std::fopen(path, "w")) {
        std::fprintf(out, "%lld\n", NowNanoseconds());
        std::fclose(out);
    }
}

// The floor's child: a window, cleared and presented once.
const bool kFloorChild = [] {
    const char* file = std::getenv("LX_FIRST_FRAME_FLOOR");
    if (!file) return false;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) std::_Exit(1);
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) std::_Exit(1);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 26, 26, 31, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    WriteNow(file);
    SDL_Quit();
    std::_Exit(0);
    return true;
}();

// The audio child: the output opened as the game opens it, timed in-process.
const bool kAudioChild = [] {
    const char* file = std::getenv("LX_FIRST_FRAME_AUDIO");
    if (!file) return false;
    long long start = NowNanoseconds();
    Engine::SdlAudioDevice device;
    std::string error;
    bool opened = device.Open(error);
    long long took = NowNanoseconds() - start;
    if (std::FILE* out = std::fopen(file, "w")) {
        std::fprintf(out, "%lld\n", opened ? took : -1);
        std::fclose(out);
    }
    device.Close();
    std::_Exit(0);
    return true;
}();

long long ReadNumber(const fs::path& path) {
    std::ifstream in(path);
    long long value = -1;
    in >> value;
    return value;
}

// Runs `program` with `arguments` and `variable`=a fresh file; the number the child wrote there,
// minus the clock just before the fork when `sinceStart` (-1 on failure).
double RunChild(const std::string& program, std::vector<std::string> arguments, const char* variable, bool sinceStart) {
    char folder[] = "/tmp/lx-first-frame-XXXXXX";
    if (!mkdtemp(folder)) return -1;
    const fs::path report = fs::path(folder) / "report";
    const fs::path data = fs::path(folder) / "data";
    fs::create_directories(data);
    for (std::string& argument : arguments)
        if (argument == "DATA") argument = data.string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    long long start = NowNanoseconds();
    pid_t pid = fork();
    if (pid == 0) {
        setenv(variable, report.c_str(), 1);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execv(program.c_str(), argv.data());
        std::_Exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    long long written = ReadNumber(report);
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || written < 0) return -1;
    return double(sinceStart ? written - start : written) * 1e-9;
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

void FirstFrame(benchmark::State& state) {
    if (Bench::XvfbDisplay::Name().empty()) {
        state.SkipWithError("no display and no Xvfb (scripts/install-deps installs it)");
        return;
    }
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::vector<std::string> game = {"--frames", "2", "--data-dir", "DATA"};
    // Once each, untimed: the files the programs read are then in memory, as on any start after the first.
    RunChild(LX_GAME_PROGRAM, game, "LEXIWEAVE_FIRST_FRAME_FILE", true);
    RunChild(self, {}, "LX_FIRST_FRAME_FLOOR", true);
    std::vector<double> games, floors, audio;
    bool failed = false;
    for (auto _ : state) {
        double g = RunChild(LX_GAME_PROGRAM, game, "LEXIWEAVE_FIRST_FRAME_FILE", true);
        double f = RunChild(self, {}, "LX_FIRST_FRAME_FLOOR", true);
        double a = RunChild(self, {}, "LX_FIRST_FRAME_AUDIO", false);
        failed = failed || g < 0 || f < 0;
        if (g >= 0) games.push_back(g);
        if (f >= 0) floors.push_back(f);
        if (a >= 0) audio.push_back(a);
        state.SetIterationTime(std::max(g, 0.0));
    }
    if (failed) {
        state.SkipWithError("the game or the floor did not present a frame");
        return;
    }
    const double g = Median(games), f = Median(floors);
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.2fx", g / f);
    Bench::AddRow({"FirstFrame/Floor", Ms(f), "", "", "SDL video, a window with an accelerated renderer, clear, present", ""});
    Bench::AddRow({"FirstFrame/Game", Ms(g), Ms(f), ratio,
                   "process start to the first presented frame, median of " + std::to_string(games.size()) +
                       " (target 150 ms)",
                   g <= 0.150 ? "met" : "MISSED"});
    if (!audio.empty())
        Bench::AddRow({"FirstFrame/AudioOpen", Ms(Median(audio)), "", "",
                       "opening the audio output in a fresh process; done beside the first frame, not before it", ""});
    state.SetLabel("display " + Bench::XvfbDisplay::Name());
}

BENCHMARK(FirstFrame)->Name("FirstFrameRuns/Game")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

}  // namespace
