// The main of every benchmark program: runs the benchmarks as usual, then
// prints each candidate beside the baseline of its group. Benchmarks are
// named "Group/Baseline" and "Group/<Candidate>"; a candidate's label, when
// it has one, is printed after its figures (e.g. a target it must meet).
//
// A baseline's label, which says what the baseline does, is added to each
// of its group's rows. A target in the label is judged, so the summary can
// say whether it is met: "target 1.5 ms", "target < 1 ms" (time per iteration at most this),
// "target <= 3x ..." (time over the baseline's at most this), "target >= 2x
// faster" or "targets: 8x faster, ..." (the baseline's time over this one's
// at least this). Figures that are not times (memory) come in through
// Bench::AddRow. With the environment
// variable LX_BENCH_SUMMARY=FILE every summary row is also appended to FILE,
// one tab-separated line each (program, name, figure, baseline, ratio,
// target, verdict), for ./bench to print as one table. Benchmarks of a group
// whose name holds "Runs" only gather figures (a median, loads taking
// turns) that their program adds as rows of its own; they get no row.

#include <benchmark/benchmark.h>

#include "BenchSummary.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

struct Result {
    std::string candidate;
    double seconds = 0;  // real time per iteration
    std::string label;
    double targetSeconds = 0;  // 0: none given
    double targetRatio = 0;
};

std::vector<Bench::Row>& ExtraRows() {
    static std::vector<Bench::Row> rows;
    return rows;
}

// The name without the settings the library appends ("/iterations:3", "/real_time").
std::string WithoutRunSettings(std::string name) {
    for (const char* setting : {"/iterations:", "/real_time", "/manual_time"}) {
        size_t at = name.find(setting);
        if (at == std::string::npos) continue;
        size_t end = name.find('/', at + 1);
        name.erase(at, end == std::string::npos ? std::string::npos : end - at);
    }
    return name;
}

// Reads the first target of the label (see the top of this file); none when it has no form known here.
void ParseTarget(Result& r) {
    const std::string& label = r.label;
    size_t at = label.find("target");
    if (at == std::string::npos) return;
    at = label.find_first_not_of("s: ", at + 6);
    if (at == std::string::npos) return;
    bool atLeast = false;
    if (label.compare(at, 2, ">=") == 0) atLeast = true;
    at = label.find_first_not_of("<>= ", at);
    if (at == std::string::npos) return;
    char* end = nullptr;
    double value = std::strtod(label.c_str() + at, &end);
    if (end == label.c_str() + at || value <= 0) return;
    std::string rest(end);
    rest.erase(0, rest.find_first_not_of(' '));
    if (rest.rfind("ms", 0) == 0) r.targetSeconds = value / 1e3;
    else if (rest.rfind("us", 0) == 0) r.targetSeconds = value / 1e6;
    else if (rest.rfind("s", 0) == 0) r.targetSeconds = value;
    else if (rest.rfind("x faster", 0) == 0) r.targetRatio = 1 / value;
    else if (rest.rfind("x", 0) == 0 && !atLeast) r.targetRatio = value;
}

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<Result>> groups;
    std::vector<std::string> order;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate || run.error_occurred) continue;
            std::string name = WithoutRunSettings(run.benchmark_name());
            size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            std::string group = name.substr(0, slash);
            if (group.find("Runs") != std::string::npos) continue;
            if (!groups.count(group)) order.push_back(group);
            double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Result result{name.substr(slash + 1), seconds, run.report_label};
            ParseTarget(result);
            groups[group].push_back(std::move(result));
        }
    }
};

std::string Human(double seconds) {
    char text[32];
    if (seconds >= 1e-3)
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    return text;
}

std::string Ratio(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, ratio >= 0.01 ? "%.2fx" : "%.1ex", ratio);
    return text;
}

// Just the program's name, for the table's first column.
std::string ProgramName(const char* argv0) {
    std::string name = argv0 ? argv0 : "";
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Tabs and line ends would break the file's columns.
std::string Cell(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n') c = ' ';
    return text;
}

}  // namespace

namespace Bench {
void AddRow(Row row) { ExtraRows().push_back(std::move(row)); }
}  // namespace Bench

int main(int argc, char** argv) {
    const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::vector<Bench::Row> rows;
    for (const std::string& group : reporter.order) {
        const auto& results = reporter.groups[group];
        const Result* baseline = nullptr;
        for (const Result& r : results)
            if (r.candidate.rfind("Baseline", 0) == 0) baseline = &r;
        for (const Result& r : results) {
            if (&r == baseline) continue;
            // The row says what its baseline did: the baseline's label follows the candidate's.
            std::string text = r.label;
            if (baseline && !baseline->label.empty()) text += (text.empty() ? "" : "; ") + ("baseline: " + baseline->label);
            Bench::Row row{group + "/" + r.candidate, Human(r.seconds), "", "", text, ""};
            double ratio = baseline ? r.seconds / baseline->seconds : 0;
            if (baseline) {
                row.baseline = Human(baseline->seconds);
                row.ratio = Ratio(ratio);
            }
            if (r.targetSeconds > 0) row.verdict = r.seconds <= r.targetSeconds ? "met" : "MISSED";
            if (r.targetRatio > 0 && baseline)
                row.verdict = ratio <= r.targetRatio && row.verdict != "MISSED" ? "met" : "MISSED";
            rows.push_back(std::move(row));
        }
    }
    for (Bench::Row& row : ExtraRows()) rows.push_back(std::move(row));

    std::printf("\nSummary (each beside its baseline):\n");
    for (const Bench::Row& row : rows) {
        std::printf("  %-28s %12s", row.name.c_str(), row.figure.c_str());
        if (!row.baseline.empty()) std::printf("   baseline %12s   ratio %s", row.baseline.c_str(), row.ratio.c_str());
        if (!row.target.empty()) std::printf("   %s", row.target.c_str());
        if (!row.verdict.empty()) std::printf("   (%s)", row.verdict.c_str());
        std::printf("\n");
    }
    if (const char* path = std::getenv("LX_BENCH_SUMMARY"); path && *path) {
        if (std::FILE* out = std::fopen(path, "a")) {
            for (const Bench::Row& row : rows)
                std::fprintf(out, "%s\t%s\t%s\t%s\t%s\t%s\t%s\n", Cell(program).c_str(), Cell(row.name).c_str(),
                             Cell(row.figure).c_str(), Cell(row.baseline).c_str(), Cell(row.ratio).c_str(),
                             Cell(row.target).c_str(), Cell(row.verdict).c_str());
            std::fclose(out);
        } else {
            std::fprintf(stderr, "cannot append the summary to %s\n", path);
        }
    }
    return 0;
}
