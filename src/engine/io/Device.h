#pragma once
// Facts about the device the game runs on, and the door to its browser.
//
// Language(): the user's first preferred language as a lower-case two-letter
// code ("ro", "es", "en"), from the system's preferred locales; "en" when the
// system names none or one without a two-letter code. SetLanguageOverride()
// (the app's --lang option) replaces it.
//
// LanguageCode(): the same language as the engine's numeric code. Codes
// number the languages below in alphabetical order of their English names;
// everything else is Unknown:
//   0 Afrikaans   1 Arabic     2 Basque     3 Belarusian  4 Bulgarian
//   5 Catalan     6 Chinese    7 Czech      8 Danish      9 Dutch
//  10 English    11 Estonian  12 Faroese   13 Finnish    14 French
//  15 German     16 Greek     17 Hebrew    18 Hungarian  19 Icelandic
//  20 Indonesian 21 Italian   22 Japanese  23 Korean     24 Latvian
//  25 Lithuanian 26 Norwegian 27 Polish    28 Portuguese 29 Romanian
//  30 Russian    31 Serbo-Croatian (sr, hr, bs, sh)       32 Slovak
//  33 Slovenian  34 Spanish   35 Swedish   36 Thai       37 Turkish
//  38 Ukrainian  39 Vietnamese             40 Unknown
//
// CanQuit(): whether the game may close itself. False in the browser: a
// page cannot, and leaving it is the browser's business (its back button,
// its tabs).
//
// OpenURL(): opens an http or https address in the system browser; anything
// else (file:, javascript:, intent:, an address with spaces or control
// characters; see WebAddress) is refused with a warning. Tests install a hook, or a
// UrlRecorder, so nothing is opened.

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Device {
public:
    enum LanguageId : int {
        Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
        English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
        Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
        Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
        Unknown
    };

    static std::string Language();
    // "ro", "RO" or "ro-RO" all mean Romanian; an empty code drops the
    // override; a code that names no language is refused with a warning.
    static void SetLanguageOverride(std::string_view code);
    static int LanguageCode();
    static int LanguageCodeFor(std::string_view twoLetterCode);

    static bool CanQuit();

    // True when the address was handed to the browser (or the hook).
    static bool OpenURL(std::string_view url);

    // A short vibration where the device has a motor the game may use: the
    // browser's navigator.vibrate (phones); nothing on the desktop, whose
    // only motors are game pads' rumble.
    static void Vibrate(int milliseconds);

    // Receives every accepted address instead of the browser; nullptr restores it.
    using UrlHook = std::function<void(const std::string&)>;
    static void SetOpenURLHook(UrlHook hook);
};

// Test helper: records the addresses OpenURL accepts instead of opening them;
// restores the browser when it goes out of scope.
class UrlRecorder {
public:
    UrlRecorder();
    ~UrlRecorder();
    UrlRecorder(const UrlRecorder&) = delete;
    UrlRecorder& operator=(const UrlRecorder&) = delete;
    // The last address opened; empty when none was.
    const std::string& Last() const { return last_; }
    int Count() const { return count_; }

private:
    std::string last_;
    int count_ = 0;
};

}  // namespace Engine
