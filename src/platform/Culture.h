#pragma once
// Culture-aware text for the current locale (Romanian unless set otherwise):
// comparison with the locale's collation (letter case only breaks ties;
// Ș after S, Ț after T) and lower-casing (Ș → ș, Ă → ă, İ → i̇ …).
// SetLocale, Locale and Compare belong to the main thread; ToLower, ToUpper
// and IsLowerCase are safe on any thread (the dictionary loader lower-cases
// on its own thread).

#include <string>
#include <string_view>

namespace Platform {

class Culture {
public:
    static void SetLocale(const std::string& localeName);  // "ro", "en", "es" …
    static const std::string& Locale();
    // <0, 0 or >0 as a sorts before, with or after b.
    static int Compare(std::string_view a, std::string_view b);
    static bool Less(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
    // True when ToLower would change nothing; cheap (no ICU string) for
    // ordinary text.
    static bool IsLowerCase(std::string_view text);
    // True when the text is lower-case (as IsLowerCase) and none of its
    // characters is white space: a dictionary line that can be kept as it
    // is. Cheap for ordinary text.
    static bool IsLowerCaseWithoutWhiteSpace(std::string_view text);
    // Unicode's White_Space property (spaces, tabs, line ends, no-break
    // spaces …). Any thread.
    static bool IsWhiteSpace(char32_t cp);
};

}  // namespace Platform
