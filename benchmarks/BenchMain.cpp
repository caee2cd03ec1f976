// The main of every benchmark program: runs the benchmarks as usual, then
// prints each candidate beside the baseline of its group. Benchmarks are
// named "Group/Baseline" and "Group/<Candidate>"; a candidate's label, when
// it has one, is printed after its figures (e.g. a target it must meet).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Result {
    std::string candidate;
    double seconds = 0;  // real time per iteration
    std::string label;
};

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, std::vector<Result>> groups;
    std::vector<std::string> order;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate || run.error_occurred) continue;
            std::string name = run.benchmark_name();
            size_t slash = name.find('/');
            if (slash == std::string::npos) continue;
            std::string group = name.substr(0, slash);
            if (!groups.count(group)) order.push_back(group);
            double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            groups[group].push_back({name.substr(slash + 1), seconds, run.report_label});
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

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nSummary (each beside its baseline):\n");
    for (const std::string& group : reporter.order) {
        const auto& results = reporter.groups[group];
        const Result* baseline = nullptr;
        for (const Result& r : results)
            if (r.candidate.rfind("Baseline", 0) == 0) baseline = &r;
        for (const Result& r : results) {
            if (&r == baseline) continue;
            std::printf("  %-28s %12s", (group + "/" + r.candidate).c_str(), Human(r.seconds).c_str());
            if (baseline)
                std::printf("   baseline %12s   ratio %.2fx", Human(baseline->seconds).c_str(), r.seconds / baseline->seconds);
            if (!r.label.empty()) std::printf("   %s", r.label.c_str());
            std::printf("\n");
        }
    }
    return 0;
}
