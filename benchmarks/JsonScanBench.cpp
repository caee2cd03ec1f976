// The checking JSON scanner (Platform::JsonScanner) against simdjson, the
// library that could replace it, over a word game's save of 100,000
// completed level records (33 MB, generated in memory): the whole text
// checked, as the save registry's read does before it keeps the text.
//   - Scan100k/JsonScanner: SkipValue and Finish over the text.
//   - Scan100k/Simdjson: simdjson's DOM parser (its checking parse), when the
//     build found simdjson (Debian's libsimdjson-dev); the row is missing
//     otherwise.
//   - Scan100k/Baseline: nlohmann's own check of the text (json::accept).
//   - Scan100k/Floor: the bytes read once (a pass counting '"').
// The set-up also holds both to the tree reader (JsonReader::Parse) on a
// table of texts where readers commonly differ, and the labels say on how
// many each agrees: the scanner may only be replaced where the replacement
// accepts and refuses exactly what the tree reader does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/JsonReader.h"
#include "platform/JsonScanner.h"

#if defined(LX_HAVE_SIMDJSON)
#include <simdjson.h>
#endif

namespace {

// A completed level's record as the game writes it, with `i` in its words.
std::string Record(int i) {
    std::string n = std::to_string(i);
    return "{\"id\":\"bench-" + n + "\",\"data\":{\"found_words\":[\"MARE\",\"ARE\",\"RAME\",\"ARME\",\"ȘARPE" + n +
           "\"],\"hint_indices\":[{\"key\":\"MARE\",\"value\":[true,false,false,false]},{\"key\":\"ARE\",\"value\":"
           "[false,false,false]}],\"character_grid\":[[77,65,82,69,0,0,0],[0,82,0,0,0,0,0],[0,69,0,0,0,0,0],"
           "[0,0,0,0,0,0,0],[65,82,77,69,0,0,0]],\"completed\":true,\"extra_words\":" + std::to_string(i % 7) + "}}";
}

const std::string& SaveText() {
    static const std::string text = [] {
        std::string out = "{\"save\":{\"levels\":[";
        for (int i = 0; i < 100000; ++i) out += (i ? "," : "") + Record(i);
        out += "],\"coins\":12345,\"game_points\":987654,\"num_levels_till_ad_shown\":2},\"sound\":{\"music_on\":true}}";
        return out;
    }();
    return text;
}

// Texts on which JSON readers are known to part ways.
std::vector<std::string> ParityTable() {
    std::vector<std::string> t = {
        "{}", "[]", "0", "-0", "1e5", "1E+5", "1.5e-3", "01", "1.", ".5", "-", "+1", "1e400", "-1e400", "1e-400",
        "123456789012345678901234567890", "18446744073709551616", "-9223372036854775809", "[1,]", "{\"a\":1,}",
        "[1 2]", "\"\\ud800\"", "\"\\udc00\"", "\"\\ud83d\\ude00\"", "\"\\u00e9\"", "\"\\x41\"", "\"a\tb\"",
        "\"\xC3\xA9\"", "\"\xC3\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\xEF\xBB\xBF{}", "{} ", " {}",
        std::string("{}\0", 3), std::string("{}\0junk", 7), "{}x", "{\"a\":1,\"a\":2}", "nul", "true", "falsey",
        "[true,false,null]", "{\"a\"}", "{1:2}", "\"\\/\"", "[\"\\u0000\"]", "\"unclosed",
    };
    for (int depth : {511, 512, 513, 1024, 1025}) t.push_back(std::string(size_t(depth), '[') + std::string(size_t(depth), ']'));
    return t;
}

bool TreeAccepts(const std::string& text) { return Platform::JsonReader::Parse(text).has_value(); }

bool ScannerAccepts(const std::string& text) {
    Platform::JsonScanner scan(text);
    return scan.SkipValue() && scan.Finish();
}

#if defined(LX_HAVE_SIMDJSON)
bool SimdjsonAccepts(const std::string& text) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    return parser.parse(text).get(root) == simdjson::SUCCESS;
}
#endif

// A text of the table as a label shows it: bytes outside printable ASCII as \xNN, a long one cut short.
std::string Shown(const std::string& text) {
    const bool cut = text.size() > 24;
    std::string out;
    for (unsigned char c : cut ? text.substr(0, 10) : text) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        out += c >= 0x20 && c < 0x7F ? std::string(1, char(c)) : std::string(hex);
    }
    return cut ? out + "...(" + std::to_string(text.size()) + " bytes)" : out;
}

// "agrees with the tree reader on N of M texts" and the ones it does not.
template <class Accepts>
std::string Parity(Accepts accepts) {
    int agree = 0, total = 0;
    std::string differs;
    for (const std::string& text : ParityTable()) {
        ++total;
        if (accepts(text) == TreeAccepts(text)) {
            ++agree;
            continue;
        }
        differs += (differs.empty() ? "" : ", ") + Shown(text);
    }
    return "agrees with the tree reader on " + std::to_string(agree) + " of " + std::to_string(total) + " texts" +
           (differs.empty() ? "" : "; differs on " + differs);
}

double gFloorSeconds = 0;  // the floor's time per pass, for the candidates' labels

// The time per iteration of `pass`, run as the benchmark's loop.
template <class Pass>
double Timed(benchmark::State& state, Pass pass) {
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) pass();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / double(state.iterations());
}

std::string TimesTheFloor(double seconds) {
    char out[48];
    std::snprintf(out, sizeof out, "%.1fx the floor; ", gFloorSeconds > 0 ? seconds / gFloorSeconds : 0.0);
    return out;
}

void Floor(benchmark::State& state) {
    const std::string& text = SaveText();
    gFloorSeconds = Timed(state, [&] { benchmark::DoNotOptimize(std::count(text.begin(), text.end(), '"')); });
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.SetLabel("a pass counting '\"', " + std::to_string(text.size() / 1000000) + " MB");
}

void Baseline(benchmark::State& state) {
    const std::string& text = SaveText();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::accept(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.SetLabel("nlohmann::json::accept");
}

void Scanner(benchmark::State& state) {
    const std::string& text = SaveText();
    const double seconds = Timed(state, [&] { benchmark::DoNotOptimize(ScannerAccepts(text)); });
    if (!ScannerAccepts(text)) state.SkipWithError("the scanner refused the save");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.SetLabel(TimesTheFloor(seconds) + Parity(ScannerAccepts));
}

#if defined(LX_HAVE_SIMDJSON)
void Simdjson(benchmark::State& state) {
    const std::string& text = SaveText();
    simdjson::dom::parser parser;  // kept, as a reader would keep it
    simdjson::padded_string padded(text);
    bool ok = true;
    const double seconds = Timed(state, [&] {
        simdjson::dom::element root;
        ok = parser.parse(padded).get(root) == simdjson::SUCCESS;
        benchmark::DoNotOptimize(ok);
    });
    if (!ok) state.SkipWithError("simdjson refused the save");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.SetLabel(TimesTheFloor(seconds) + Parity(SimdjsonAccepts) + "; its DOM parse, padded text prepared beforehand");
}
#endif

}  // namespace

BENCHMARK(Baseline)->Name("Scan100k/Baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->Name("Scan100k/Floor")->Unit(benchmark::kMillisecond);
BENCHMARK(Scanner)->Name("Scan100k/JsonScanner")->Unit(benchmark::kMillisecond);
#if defined(LX_HAVE_SIMDJSON)
BENCHMARK(Simdjson)->Name("Scan100k/Simdjson")->Unit(benchmark::kMillisecond);
#endif
