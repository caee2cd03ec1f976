#pragma once

#include <optional>
#include <string>

namespace Levels {

// A day of the proleptic Gregorian calendar. Days convert to a running
// number (days since 1970-01-01), so "the day after" and "how many days
// apart" are plain arithmetic.
struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31

    static CalendarDate FromDayNumber(long long days);
    long long DayNumber() const;

    // "2026-12-24"; Parse answers none for anything else or a day that does
    // not exist (2026-02-30).
    std::string ToString() const;
    static std::optional<CalendarDate> Parse(const std::string& text);

    // The local date at a wall-clock time (milliseconds since 1970 UTC), in
    // the device's time zone.
    static CalendarDate LocalAt(double millisecondsSinceEpoch);

    bool operator==(const CalendarDate&) const = default;
};

}  // namespace Levels
