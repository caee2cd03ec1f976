#pragma once
// One row of a benchmark program's summary. The shared main makes a row for
// every timed candidate; a program adds rows of its own for figures that
// are not times per iteration (e.g. peak memory measured in a child).

#include <string>

namespace Bench {

struct Row {
    std::string name;      // "Group/Candidate"
    std::string figure;    // with its unit, e.g. "1.234 ms", "52 MB"
    std::string baseline;  // the baseline's figure, or empty
    std::string ratio;     // figure over baseline, e.g. "0.80x", or empty
    std::string target;    // what the figure must meet, or empty
    std::string verdict;   // "met", "MISSED" or empty when not judged
};

// Printed after the timed rows, in the order added.
void AddRow(Row row);

}  // namespace Bench
