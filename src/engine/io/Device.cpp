/*
 * Answers for the machine the game runs on: its language, vibration, whether the app can quit, and
 * opening web addresses. Language prefers the override and otherwise asks SDL, and LanguageCode
 * turns the letters into an id through kLanguageCodes. The override and the URL hook share one
 * mutex in DeviceState, held just long enough to copy or replace them. OpenURL checks the address
 * before the hook or SDL sees it, so UrlRecorder records accepted addresses only.
 */
#include "engine/io/Device.h"

#include <SDL.h>

#include <mutex>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/WebAddress.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Engine {
namespace {

struct DeviceState {
    std::mutex mutex;
    std::string languageOverride;
    Device::UrlHook urlHook;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// Scanned from the top, and several codes may share one id: "he" and "iw" both give Hebrew. The
// letters must be lower case, since TwoLetterCode yields them so.
constexpr std::pair<std::string_view, int> kLanguageCodes[] = {
    {"af", Device::Afrikaans}, {"ar", Device::Arabic},     {"eu", Device::Basque},
    {"be", Device::Belarusian}, {"bg", Device::Bulgarian}, {"ca", Device::Catalan},
    {"zh", Device::Chinese},   {"cs", Device::Czech},      {"da", Device::Danish},
    {"nl", Device::Dutch},     {"en", Device::English},    {"et", Device::Estonian},
    {"fo", Device::Faroese},   {"fi", Device::Finnish},    {"fr", Device::French},
    {"de", Device::German},    {"el", Device::Greek},      {"he", Device::Hebrew},
    {"iw", Device::Hebrew},    {"hu", Device::Hungarian},  {"is", Device::Icelandic},
    {"id", Device::Indonesian}, {"in", Device::Indonesian}, {"it", Device::Italian},
    {"ja", Device::Japanese},  {"ko", Device::Korean},     {"lv", Device::Latvian},
    {"lt", Device::Lithuanian}, {"no", Device::Norwegian}, {"nb", Device::Norwegian},
    {"nn", Device::Norwegian}, {"pl", Device::Polish},     {"pt", Device::Portuguese},
    {"ro", Device::Romanian},  {"mo", Device::Romanian},   {"ru", Device::Russian},
    {"sr", Device::SerboCroatian}, {"hr", Device::SerboCroatian}, {"bs", Device::SerboCroatian},
    {"sh", Device::SerboCroatian}, {"sk", Device::Slovak}, {"sl", Device::Slovenian},
    {"es", Device::Spanish},   {"sv", Device::Swedish},    {"th", Device::Thai},
    {"tr", Device::Turkish},   {"uk", Device::Ukrainian},  {"vi", Device::Vietnamese},
};

// "ro", "RO", "ro-RO", "ro_RO.UTF-8" → "ro"; nullopt when the language part
// is not two ASCII letters.
std::optional<std::string> TwoLetterCode(std::string_view code) {
    auto end = code.find_first_of("-_.@");
    // Without a separator end is npos and substr takes the whole text, so "eng" has size 3 and is
    // refused.
    auto language = code.substr(0, end);
    if (language.size() != 2) return std::nullopt;
    std::string out;
    for (char c : language) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c < 'a' || c > 'z') return std::nullopt;
        out += c;
    }
    return out;
}

std::string SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "en";
    std::optional<std::string> code;
    // Just the first preferred locale is looked at; a three-letter one such as "fil" yields
    // nothing and ends as "en". The code is a copy, so the array can be freed before it is used.
    if (locales[0].language) code = TwoLetterCode(locales[0].language);
    SDL_free(locales);
    return code.value_or("en");
}

}  // namespace

std::string Device::Language() {
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        if (!state.languageOverride.empty()) return state.languageOverride;
    }
    return SystemLanguage();
}

void Device::SetLanguageOverride(std::string_view code) {
    // An empty code leaves this empty, which clears the override; a code that is refused returns
    // early and keeps the override already set.
    std::string normalised;
    if (!code.empty()) {
        auto parsed = TwoLetterCode(code);
        if (!parsed) {
            Log::Warning("[Device] Ignoring language '" + Log::Echo(code) + "': not a two-letter language code");
            return;
        }
        normalised = *parsed;
    }
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.languageOverride = std::move(normalised);
}

int Device::LanguageCode() { return LanguageCodeFor(Language()); }

// Takes whole locale names too: "pt-BR" is cut to "pt" and gives Portuguese, while "xx" is well
// formed but not in the table and gives Unknown.
int Device::LanguageCodeFor(std::string_view twoLetterCode) {
    auto code = TwoLetterCode(twoLetterCode);
    if (!code) return Unknown;
    for (auto& [letters, id] : kLanguageCodes)
        if (letters == *code) return id;
    return Unknown;
}

void Device::Vibrate(int milliseconds) {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, milliseconds);
#else
    (void)milliseconds;
#endif
}

bool Device::CanQuit() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

bool Device::OpenURL(std::string_view url) {
    if (!WebAddress::IsHttpOrHttps(url)) {
        Log::Warning("[Device] Refusing to open '" + Log::Echo(url) + "': only http and https addresses are opened");
        return false;
    }
    std::string address(url);
    UrlHook hook;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Copied so the hook runs with the mutex released: a hook that calls SetOpenURLHook or
        // Language would otherwise lock the same mutex twice.
        hook = state.urlHook;
    }
    if (hook) {
        hook(address);
        return true;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Error("[Device] Could not open " + address + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Device::SetOpenURLHook(UrlHook hook) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.urlHook = std::move(hook);
}

UrlRecorder::UrlRecorder() {
    // The hook keeps this object's address, so the destructor has to remove it before the object
    // goes.
    Device::SetOpenURLHook([this](const std::string& url) {
        last_ = url;
        ++count_;
    });
}

UrlRecorder::~UrlRecorder() { Device::SetOpenURLHook(nullptr); }

}  // namespace Engine
