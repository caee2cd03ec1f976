// The extra-word dictionary: loading each word list into its set, and the
// main thread's take-over of the finished set.
//
// Dictionary<List>: from the file on disk to a finished set, for the full
// expanded Romanian list (content/word/dictionary-ro-full.txt, about two
// million lines, built by tools/build-dictionary from aspell-ro) and for the
// shipped list the game loads (content/word/dictionary-ro.txt). Three loads
// take turns in every iteration, each timed as this thread's CPU time, so
// load on the machine moves all three alike:
//  - the floor: read the file, split it at line feeds with memchr, insert a
//    64-bit hash of each line into a reserved open-addressing table;
//  - the baseline, a competent plain loader: read the file, memchr to split
//    lines, trim, lower-case ASCII lines in place and only send lines with
//    other bytes through ICU, reserve, insert into
//    std::unordered_set<std::string>;
//  - the candidate: read the file, LoadExtraWordsWorker.
// Target: at least 10x faster than the baseline, or within 1.5x of the floor.
// DictionaryPeak: peak memory, each loader in a fresh child process (the
// same program, started with LX_DICTIONARY_PEAK=baseline|candidate), so the
// two never share a heap; it is the child's whole peak resident size, the
// text itself included. Target: at most a third of the baseline's.
//
// Handoff: what the main thread pays to take the finished set. The
// baseline is what every frame pays until then anyway: polling the worker's
// stopped flag once (one lock). The candidate polls and moves the set out.
// Target: under 1 ms.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "BenchSummary.h"
#include "platform/Culture.h"
#include "word/model/LoadExtraWordsWorker.h"

namespace {

using Lexiweave::LoadExtraWordsWorker;
using Lexiweave::WordSet;

// The whole file through open/read/close.
std::string ReadFile(const char* path) {
    std::string text;
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    struct stat st {};
    fstat(fd, &st);
    text.resize(size_t(st.st_size));
    size_t got = 0;
    while (got < text.size()) {
        ssize_t n = read(fd, text.data() + got, text.size() - got);
        if (n <= 0) break;
        got += size_t(n);
    }
    close(fd);
    text.resize(got);
    return text;
}

bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The competent plain loader.
std::unordered_set<std::string> BaselineLoad(const char* path) {
    static const icu::Locale romanian("ro");
    const std::string text = ReadFile(path);
    size_t lines = 1;
    for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, '\n', size_t(text.data() + text.size() - p)))); ++p)
        ++lines;
    std::unordered_set<std::string> words;
    words.reserve(lines);
    std::string line, lower;
    size_t read = 0;
    for (;;) {
        const char* lf = static_cast<const char*>(std::memchr(text.data() + read, '\n', text.size() - read));
        size_t end = lf ? size_t(lf - text.data()) : text.size();
        size_t begin = read;
        while (begin < end && IsSpace(static_cast<unsigned char>(text[begin]))) ++begin;
        size_t stop = end;
        while (stop > begin && IsSpace(static_cast<unsigned char>(text[stop - 1]))) --stop;
        line.assign(text, begin, stop - begin);
        std::erase(line, '\r');
        bool ascii = true;
        for (char& ch : line) {
            if (static_cast<unsigned char>(ch) >= 0x80) ascii = false;
            else if (ch >= 'A' && ch <= 'Z') ch = char(ch - 'A' + 'a');
        }
        if (ascii) {
            words.insert(line);
        } else {
            icu::UnicodeString u = icu::UnicodeString::fromUTF8(line);
            u.toLower(romanian);
            lower.clear();
            u.toUTF8String(lower);
            words.insert(lower);
        }
        if (!lf) break;
        read = end + 1;
    }
    return words;
}

// The floors' table: 64-bit line hashes (made odd; 0 is free) in a reserved
// open-addressing table at most half full.
struct FloorTable {
    std::vector<uint64_t> slots;
    size_t mask = 0;
    size_t count = 0;
    explicit FloorTable(size_t lines) {
        size_t size = 1;
        while (size < lines * 2) size <<= 1;
        slots.assign(size, 0);
        mask = size - 1;
    }
    void Prefetch(uint64_t hash) const { __builtin_prefetch(&slots[hash & mask], 1); }
    void Insert(uint64_t hash) {
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            if (slots[at] == hash) return;
            if (slots[at] == 0) {
                slots[at] = hash;
                ++count;
                return;
            }
        }
    }
};

size_t CountLines(const std::string& text) {
    size_t lines = 1;
    for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, '\n', size_t(text.data() + text.size() - p)))); ++p)
        ++lines;
    return lines;
}

// Calls `line(hash)` for every line of the text, split with memchr.
template <class F>
void HashLines(const std::string& text, F&& line) {
    for (size_t read = 0;;) {
        const char* lf = static_cast<const char*>(std::memchr(text.data() + read, '\n', text.size() - read));
        size_t end = lf ? size_t(lf - text.data()) : text.size();
        line(std::hash<std::string_view>{}(std::string_view(text.data() + read, end - read)) | 1);
        if (!lf) break;
        read = end + 1;
    }
}

// The floor: every line's 64-bit hash in a reserved open-addressing table.
size_t FloorLoad(const char* path) {
    const std::string text = ReadFile(path);
    FloorTable table(CountLines(text));
    HashLines(text, [&](uint64_t hash) { table.Insert(hash); });
    return table.count;
}

// The same floor with its table probes prefetched: every line is hashed
// first, then each hash goes into the table while the slot of the hash
// sixteen lines on is already on its way into the cache. A table of a few
// megabytes misses the cache on almost every probe, so this is the floor a
// loader that overlaps its misses can reach.
size_t PrefetchFloorLoad(const char* path) {
    const std::string text = ReadFile(path);
    const size_t lines = CountLines(text);
    std::vector<uint64_t> hashes;
    hashes.reserve(lines);
    HashLines(text, [&](uint64_t hash) { hashes.push_back(hash); });
    FloorTable table(lines);
    constexpr size_t kAhead = 16;
    for (size_t i = 0; i < hashes.size(); ++i) {
        if (i + kAhead < hashes.size()) table.Prefetch(hashes[i + kAhead]);
        table.Insert(hashes[i]);
    }
    return table.count;
}

std::unique_ptr<WordSet> CandidateLoad(const char* path) {
    LoadExtraWordsWorker worker;
    worker.wordFileContents = ReadFile(path);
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
    size_t size = 0;
    if (std::string(which) == "baseline") size = BaselineLoad(LX_DICTIONARY_FULL).size();
    else size = CandidateLoad(LX_DICTIONARY_FULL)->Size();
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

// This thread's CPU time: on a machine busy with other work, being
// descheduled would otherwise land on whichever load happened to be running.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::string Ms(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    return text;
}

std::string Times(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", ratio);
    return text;
}

// The three loads of one list in turn; the candidate's time is the benchmark's.
void Dictionary(benchmark::State& state, const char* path, const char* list) {
    if (ReadFile(path).empty()) {
        state.SkipWithError((std::string("no ") + path + " (build the dictionary target)").c_str());
        return;
    }
    Platform::Culture::SetLocale("ro");
    double floor = 0, prefetchFloor = 0, baseline = 0, candidate = 0;
    size_t floorWords = 0, baselineWords = 0, candidateWords = 0;
    for (auto _ : state) {
        double start = ThreadSeconds();
        floorWords = FloorLoad(path);
        floor += ThreadSeconds() - start;

        start = ThreadSeconds();
        benchmark::DoNotOptimize(PrefetchFloorLoad(path));
        prefetchFloor += ThreadSeconds() - start;

        start = ThreadSeconds();
        auto plain = BaselineLoad(path);
        baseline += ThreadSeconds() - start;
        baselineWords = plain.size();
        plain = {};  // freeing the nodes is not part of loading,
        malloc_trim(0);  // nor is merging the freed chunks, which the next large allocation would pay for

        start = ThreadSeconds();
        auto words = CandidateLoad(path);
        double seconds = ThreadSeconds() - start;
        candidate += seconds;
        candidateWords = words->Size();
        words.reset();
        state.SetIterationTime(seconds);
    }
    const double n = double(state.iterations());
    floor /= n, prefetchFloor /= n, baseline /= n, candidate /= n;
    // Judged against the faster of the two floors.
    const double best = std::min(floor, prefetchFloor);
    const bool met = baseline >= 10 * candidate || candidate <= 1.5 * best;
    const std::string name = std::string("Dictionary") + list;
    Bench::AddRow({name + "/Floor", Ms(floor), "", "", "read, memchr split, 64-bit hash into a reserved open-addressing table", ""});
    Bench::AddRow({name + "/FloorPrefetch", Ms(prefetchFloor), Ms(floor), Times(prefetchFloor / floor),
                   "the same floor with every line hashed first and each table probe prefetched 16 lines ahead", ""});
    Bench::AddRow({name + "/Baseline", Ms(baseline), "", "",
                   "read, memchr split, ASCII lower-casing (ICU for other lines), reserved std::unordered_set<std::string>", ""});
    Bench::AddRow({name + "/LoadExtraWordsWorker", Ms(candidate), Ms(baseline), Times(candidate / baseline),
                   Times(baseline / candidate) + " faster than the baseline, " + Times(candidate / floor) +
                       " the floor, " + Times(candidate / prefetchFloor) +
                       " the prefetching floor (target >= 10x faster or <= 1.5x the faster floor)",
                   met ? "met" : "MISSED"});
    state.SetLabel(std::to_string(candidateWords) + " words (baseline " + std::to_string(baselineWords) + ", floor " +
                   std::to_string(floorWords) + " distinct lines)");
}

void DictionaryPeak(benchmark::State& state) {
    if (ReadFile(LX_DICTIONARY_FULL).empty()) {
        state.SkipWithError("no " LX_DICTIONARY_FULL " (run tools/build-dictionary)");
        return;
    }
    long peak = 0, baselinePeak = 0;
    for (auto _ : state) {
        peak = ChildPeak("candidate");
        baselinePeak = ChildPeak("baseline");
    }
    if (peak > 0 && baselinePeak > 0) {
        Bench::AddRow({"DictionaryPeak/LoadExtraWordsWorker", std::to_string(peak / 1024) + " MB",
                       std::to_string(baselinePeak / 1024) + " MB", Times(double(peak) / double(baselinePeak)),
                       "whole child process, full list (target <= 0.33x the baseline's peak)",
                       3 * peak <= baselinePeak ? "met" : "MISSED"});
    }
}

// One loader, finished, whose set the main thread takes over.
struct Finished {
    LoadExtraWordsWorker worker;
    Finished() {
        worker.wordFileContents = ReadFile(LX_DICTIONARY_SHIPPED);
        worker.Run();
    }
};

void Handoff_Baseline(benchmark::State& state) {
    Finished finished;
    for (auto _ : state) benchmark::DoNotOptimize(finished.worker.Stopped());
    state.SetLabel("polling the worker's stopped flag once, as every frame does until the hand-off");
}

void Handoff_Move(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto finished = std::make_unique<Finished>();
        state.ResumeTiming();
        std::unique_ptr<WordSet> taken = finished->worker.Stopped() ? finished->worker.TakeWords() : nullptr;
        benchmark::DoNotOptimize(taken);
        state.PauseTiming();
        taken.reset();
        finished.reset();
        state.ResumeTiming();
    }
    state.SetLabel("polling once, then moving the set out (target < 1 ms)");
}

BENCHMARK_CAPTURE(Dictionary, full, LX_DICTIONARY_FULL, "Full")
    ->Name("DictionaryRuns/FullList")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(Dictionary, shipped, LX_DICTIONARY_SHIPPED, "Shipped")
    ->Name("DictionaryRuns/ShippedList")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(DictionaryPeak)->Name("DictionaryPeakRuns/Children")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Handoff_Baseline)->Name("Handoff/Baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(Handoff_Move)->Name("Handoff/Move")->Unit(benchmark::kMicrosecond)->Iterations(5);

}  // namespace
