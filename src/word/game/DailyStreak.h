#pragma once
// The run of consecutive days on which the puzzle of the day was solved.
// Days are running day numbers (days since 1970-01-01, local calendar).
//
// Solving the next day's puzzle extends the run; a day left out starts it
// again at one. A date earlier than (or equal to) the last solved day, which
// a clock set back gives, pays nothing and leaves the run as it was, so the
// clock can neither pay twice nor break the run.

#include <algorithm>
#include <optional>

namespace Lexiweave {

struct DailyStreak {
    // A run stops growing here (some 2,800 years of days).
    static constexpr int kLongestRun = 1 << 20;

    std::optional<long long> lastDay;  // the last day solved, none before the first
    int days = 0;                      // the run that ended on lastDay, at most kLongestRun

    // The run as the entry shows it on `today`: none once a day was missed.
    int ShownOn(long long today) const {
        if (!lastDay) return 0;
        return today <= *lastDay + 1 ? days : 0;
    }
    bool SolvedOn(long long today) const { return lastDay && today <= *lastDay; }

    // Records the puzzle of `day` as solved; answers the run's length to pay
    // for, capped at `cap`, or 0 when nothing is paid.
    int Solve(long long day, int cap) {
        if (lastDay && day <= *lastDay) return 0;
        days = lastDay && day == *lastDay + 1 ? std::min(days, kLongestRun - 1) + 1 : 1;
        lastDay = day;
        return std::min(days, cap);
    }
};

}  // namespace Lexiweave
