// The extra-word dictionary over the full expanded Romanian word list
// (content/word/dictionary-ro-full.txt, about two million lines, built by
// tools/build-dictionary from aspell-ro).
//
// Dictionary: from the text in memory to a finished set. The baseline is the
// straightforward loader: std::getline over the text, drop carriage returns
// and trim, lower-case every line with ICU, insert into
// std::unordered_set<std::string>. The candidate is LoadExtraWordsWorker.
// Targets: at least 8x faster, and at most a third of the baseline's peak
// memory. Peak memory is measured in a fresh child process for each (the
// same program, started with LX_DICTIONARY_PEAK=baseline|candidate), so the
// two never share a heap; it is the child's whole peak resident size, the
// text itself included.
//
// Handoff: what the main thread pays to take the finished set. The baseline
// copies the baseline's set (a copy of the loader's set into the
// controller); the candidate moves the worker's set out. Target: under 1 ms.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_set>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "BenchSummary.h"
#include "platform/Culture.h"
#include "word/model/LoadExtraWordsWorker.h"

namespace {

using Lexiweave::LoadExtraWordsWorker;
using Lexiweave::WordSet;

std::string ReadDictionary() {
    std::ifstream in(LX_DICTIONARY_FULL, std::ios::binary | std::ios::ate);
    if (!in) return "";
    std::string text(size_t(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), std::streamsize(text.size()));
    return text;
}

const std::string& DictionaryText() {
    static const std::string text = ReadDictionary();
    return text;
}

std::unordered_set<std::string> BaselineLoad(std::string text) {
    static const icu::Locale romanian("ro");
    std::unordered_set<std::string> words;
    std::istringstream in(std::move(text));
    std::string line, lower;
    while (std::getline(in, line)) {
        std::erase(line, '\r');
        size_t begin = line.find_first_not_of(" \t\v\f");
        size_t end = line.find_last_not_of(" \t\v\f");
        line = begin == std::string::npos ? std::string() : line.substr(begin, end - begin + 1);
        icu::UnicodeString u = icu::UnicodeString::fromUTF8(line);
        u.toLower(romanian);
        lower.clear();
        u.toUTF8String(lower);
        words.insert(lower);
    }
    return words;
}

std::unique_ptr<WordSet> CandidateLoad(std::string text) {
    LoadExtraWordsWorker worker;
    worker.wordFileContents = std::move(text);
    worker.Run();
    return worker.TakeWords();
}

// The process's peak resident size. Read from VmHWM, which starts afresh
// with the new program image; getrusage's maximum would carry the parent's
// peak over fork and exec.
long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

// In the child: load once, print the peak resident size and leave.
const bool kMeasuringChild = [] {
    const char* which = std::getenv("LX_DICTIONARY_PEAK");
    if (!which) return false;
    Platform::Culture::SetLocale("ro");
    std::string text = ReadDictionary();
    size_t size = 0;
    if (std::string(which) == "baseline") size = BaselineLoad(std::move(text)).size();
    else size = CandidateLoad(std::move(text))->Size();
    std::printf("%ld %zu\n", PeakKilobytes(), size);
    std::fflush(stdout);
    std::_Exit(0);
    return true;
}();

// Runs this program again as a measuring child; its peak in kilobytes (-1 on failure).
long ChildPeak(const char* which) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        setenv("LX_DICTIONARY_PEAK", which, 1);
        execl("/proc/self/exe", "dictionary_bench", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(pipeFds[1]);
    char buffer[128] = {};
    ssize_t got = read(pipeFds[0], buffer, sizeof buffer - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::atol(buffer);
}

bool HaveDictionary(benchmark::State& state) {
    if (DictionaryText().empty()) {
        state.SkipWithError("no " LX_DICTIONARY_FULL " (run tools/build-dictionary)");
        return false;
    }
    return true;
}

void Dictionary_Baseline(benchmark::State& state) {
    if (!HaveDictionary(state)) return;
    size_t size = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = DictionaryText();
        state.ResumeTiming();
        auto words = BaselineLoad(std::move(text));
        size = words.size();
        state.PauseTiming();
        words = {};  // freeing two million nodes is not part of loading
        state.ResumeTiming();
    }
    long peak = ChildPeak("baseline");
    state.SetLabel(std::to_string(size) + " words, peak " + std::to_string(peak / 1024) + " MB");
}

void Dictionary_LoadExtraWordsWorker(benchmark::State& state) {
    if (!HaveDictionary(state)) return;
    Platform::Culture::SetLocale("ro");
    size_t size = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string text = DictionaryText();
        state.ResumeTiming();
        auto words = CandidateLoad(std::move(text));
        size = words->Size();
        state.PauseTiming();
        words.reset();
        state.ResumeTiming();
    }
    long peak = ChildPeak("candidate"), baselinePeak = ChildPeak("baseline");
    char label[160];
    std::snprintf(label, sizeof label, "%zu words, peak %ld MB vs baseline %ld MB = %.2fx (targets: 8x faster, <= 0.33x memory)",
                  size, peak / 1024, baselinePeak / 1024, baselinePeak > 0 ? double(peak) / double(baselinePeak) : 0.0);
    state.SetLabel(label);
    if (peak > 0 && baselinePeak > 0) {
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.2fx", double(peak) / double(baselinePeak));
        Bench::AddRow({"DictionaryPeak/LoadExtraWordsWorker", std::to_string(peak / 1024) + " MB",
                       std::to_string(baselinePeak / 1024) + " MB", ratio, "target <= 0.33x the baseline's peak",
                       3 * peak <= baselinePeak ? "met" : "MISSED"});
    }
}

void Handoff_Baseline(benchmark::State& state) {
    if (!HaveDictionary(state)) return;
    auto loaded = BaselineLoad(DictionaryText());
    for (auto _ : state) {
        std::unordered_set<std::string> controllerCopy = loaded;
        benchmark::DoNotOptimize(controllerCopy);
        state.PauseTiming();
        controllerCopy = {};
        state.ResumeTiming();
    }
}

void Handoff_Move(benchmark::State& state) {
    if (!HaveDictionary(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        LoadExtraWordsWorker worker;
        worker.wordFileContents = DictionaryText();
        worker.Run();
        state.ResumeTiming();
        std::unique_ptr<WordSet> taken = worker.Stopped() ? worker.TakeWords() : nullptr;
        benchmark::DoNotOptimize(taken);
        state.PauseTiming();
        taken.reset();
        state.ResumeTiming();
    }
    state.SetLabel("target < 1 ms");
}

BENCHMARK(Dictionary_Baseline)->Name("Dictionary/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Dictionary_LoadExtraWordsWorker)
    ->Name("Dictionary/LoadExtraWordsWorker")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK(Handoff_Baseline)->Name("Handoff/Baseline")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(Handoff_Move)->Name("Handoff/Move")->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(5);

}  // namespace
