/*
 * Turns calendar dates into a running day count and back, with 1970-01-01 as day 0, and reads and
 * writes them as year-month-day text. Parse relies on both conversions: a date that does not
 * survive the round trip does not exist. DayNumber expects a month from 1 to 12, which Parse
 * checks before calling it.
 */
#include "word/levelgen/CalendarDate.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace Levels {

// Days from and to the civil calendar by 400-year eras (146097 days each,
// March-based years so the leap day ends a year): exact, no tables.
long long CalendarDate::DayNumber() const
{
    // January and February belong to the year that began the March before.
    const long long y = month <= 2 ? year - 1 : year;
    // Division truncates toward zero, so negative years are shifted first: -1 gives era -1, year
    // 399 of it.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDate CalendarDate::FromDayNumber(long long days)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing: day 1460 stays in year 3, day 1461 starts year 4.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    CalendarDate date;
    date.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
    return date;
}

std::string CalendarDate::ToString() const
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::optional<CalendarDate> CalendarDate::Parse(const std::string& text)
{
    CalendarDate date;
    char tail = 0;
    // Exactly 3 means the tail matched nothing.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &tail) != 3)
        return std::nullopt;
    // The limit of 31 is coarse; 2023-02-30 passes here, then comes back as 2023-03-02 and is
    // refused.
    if (text[4] != '-' || text[7] != '-' || date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
        return std::nullopt;
    // A day past the month's end comes back as another date.
    if (FromDayNumber(date.DayNumber()) != date)
        return std::nullopt;
    return date;
}

CalendarDate CalendarDate::LocalAt(double millisecondsSinceEpoch)
{
    // Floor keeps times before the epoch in their own second: -500 ms becomes -1, not 0.
    const auto seconds = static_cast<std::time_t>(std::floor(millisecondsSinceEpoch / 1000.0));
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace Levels
