// The browser build's Culture: the same contract as the desktop's, answered
// from CultureTable's tables instead of ICU.

#include <mutex>

#include "engine/core/Utf8CodePoints.h"
#include "platform/Culture.h"
#include "platform/CultureTable.h"

namespace Platform {
namespace {

// Only the name is kept: the tables are constant, so a locale change has nothing to rebuild.
struct State {
    std::mutex mutex;
    std::string name = "ro";
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void Culture::SetLocale(const std::string& localeName) {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    s.name = localeName;
}

// The reference is to the shared name itself, so a later SetLocale changes what a holder of it
// sees.
const std::string& Culture::Locale() { return Current().name; }

// The locale goes in by name on each call; "ro-RO" is cut to "ro" there, and an unknown language
// sorts as English.
int Culture::Compare(std::string_view a, std::string_view b) { return CultureTable::Compare(Locale(), a, b); }

// Takes no locale, so SetLocale affects sorting but not case mapping.
std::string Culture::ToLower(std::string_view text) { return CultureTable::ToLower(text); }

std::string Culture::ToUpper(std::string_view text) { return CultureTable::ToUpper(text); }

bool Culture::IsLowerCase(std::string_view text) { return CultureTable::IsLowerCase(text); }

bool Culture::IsWhiteSpace(char32_t cp) { return CultureTable::IsWhiteSpace(cp); }

bool Culture::IsLowerCaseWithoutWhiteSpace(std::string_view text) {
    // Case is checked first, so the white space pass runs only over text already known to be
    // lower-case.
    if (!IsLowerCase(text)) return false;
    size_t pos = 0;
    char32_t cp;
    while (Engine::Utf8::Next(text, pos, cp))
        if (IsWhiteSpace(cp)) return false;
    return true;
}

}  // namespace Platform
