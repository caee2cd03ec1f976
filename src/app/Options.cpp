/*
 * Turns the command-line arguments into an Options value in one pass from left to right. Plain
 * switches are handled in Parse itself, while options with a value are looked up in a table whose
 * entries check the text and store it. The first problem ends the pass with a one-line error, and
 * the half-filled Options is dropped. Helpers may therefore write to their output before they
 * fail. The help text is written by hand, apart from the table, so a new option has to be added to
 * both.
 */
#include "app/Options.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "engine/core/Log.h"

namespace Lexiweave::App {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // The whole text must be one number: from_chars skips no leading spaces and takes no plus
    // sign, and comparing `end` with the end of the text rejects leftovers such as "60fps". A
    // number too large for T fails through `ec`.
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// `out` is written before its range is checked, so callers must ignore it when the answer is
// false.
bool ParsePositive(std::string_view text, int max, int& out) {
    return ParseNumber(text, out) && out > 0 && out <= max;
}

// "1080x1920" splits at index 4 into "1080" and "1920". "1080x" leaves an empty height and
// "10x20x30" a height of "20x30", and ParseNumber refuses both.
bool ParseSize(std::string_view text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    // 16384 is beyond any screen and keeps a screenshot surface's byte count in range.
    return ParsePositive(text.substr(0, x), 16384, width) && ParsePositive(text.substr(x + 1), 16384, height);
}

// A text value that may not be empty.
const char* NonEmpty(const std::string& value, std::string& field, const char* expected) {
    if (value.empty()) return expected;
    field = value;
    return nullptr;
}

// An option with a value: it stores the value and answers null, or answers
// what the value should have been.
struct ValueOption {
    const char* name;
    // The answer must read on after "is not" in Parse's error message, hence phrases such as "a
    // positive number of frames".
    const char* (*apply)(Options& o, const std::string& value);
};

const ValueOption kValueOptions[] = {
    {"--frames", [](Options& o, const std::string& v) -> const char* {
         // Zero is refused here, so `frames` is 0 only when the option was not given, which
         // FrameLimit() relies on.
         return ParsePositive(v, std::numeric_limits<int>::max(), o.frames) ? nullptr : "a positive number of frames";
     }},
    {"--screenshot", [](Options& o, const std::string& v) { return NonEmpty(v, o.screenshot, "a file name"); }},
    {"--size", [](Options& o, const std::string& v) -> const char* {
         // Set even before the size is checked, which does no harm because a bad size makes Parse
         // return nothing.
         o.sizeGiven = true;
         return ParseSize(v, o.width, o.height) ? nullptr : "a size like 1080x1920";
     }},
    {"--scene", [](Options& o, const std::string& v) { return NonEmpty(v, o.scene, "a scene name"); }},
    {"--data-dir", [](Options& o, const std::string& v) { return NonEmpty(v, o.dataDir, "a folder"); }},
    {"--content-dir", [](Options& o, const std::string& v) { return NonEmpty(v, o.contentDir, "a folder"); }},
    {"--lang", [](Options& o, const std::string& v) { return NonEmpty(v, o.lang, "a language code"); }},
    {"--seed", [](Options& o, const std::string& v) -> const char* {
         // Parsed into a local first, so the optional stays empty unless a number was read. Zero
         // is a valid seed; a minus sign is refused because the type is unsigned.
         uint64_t seed = 0;
         if (!ParseNumber(v, seed)) return "a whole number";
         o.seed = seed;
         return nullptr;
     }},
    {"--fps", [](Options& o, const std::string& v) -> const char* {
         return ParsePositive(v, 1000, o.fps) ? nullptr : "a frame rate from 1 to 1000";
     }},
    {"--questions-url", [](Options& o, const std::string& v) { return NonEmpty(v, o.questionsUrl, "a web address"); }},
    {"--replay", [](Options& o, const std::string& v) { return NonEmpty(v, o.replay, "a file name"); }},
    {"--ads", [](Options& o, const std::string& v) -> const char* {
         // Checked before the comparison below, which would otherwise take any other word for
         // "never".
         if (v != "always" && v != "never") return "always or never";
         o.advertsAvailable = v == "always";
         return nullptr;
     }},
};

// Names must match exactly, case included. The pointer stays valid because the table is static.
const ValueOption* FindValueOption(const std::string& name) {
    for (const ValueOption& option : kValueOptions)
        if (name == option.name) return &option;
    return nullptr;
}

}  // namespace

// Options that are not given keep the defaults of the struct, and when one is repeated the last
// value wins.
std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options with a value take it from the next argument or after "=".
        std::string name = a, value;
        bool inlineValue = false;
        // Only arguments starting with "--" are split, and only at the first "=", so a web address
        // keeps any later ones: "--questions-url=u?a=b" gives the value "u?a=b".
        if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }

        if (name == "--help" || name == "-h" || name == "--headless" || name == "--check-layout") {
            // Without this, "--headless=false" would switch headless on.
            if (inlineValue) {
                error = name + " takes no value";
                return std::nullopt;
            }
            (name == "--headless" ? o.headless : name == "--check-layout" ? o.checkLayout : o.help) = true;
            // Parsing goes on even after --help, so a bad option later in the line is still an
            // error.
            continue;
        }
        const ValueOption* option = FindValueOption(name);
        if (!option) {
            error = "unknown option '" + Engine::Log::Echo(a) + "' (see --help)";
            return std::nullopt;
        }
        // The flag is tested rather than an empty value: "--scene=" must fail as empty, not
        // swallow the next argument.
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value (see --help)";
                return std::nullopt;
            }
            // Moving `i` on keeps the loop from reading the value as an option. The value is taken
            // even if it starts with dashes.
            value = args[++i];
        }
        // With "--fps 0" the message becomes "--fps: '0' is not a frame rate from 1 to 1000".
        if (const char* expected = option->apply(o, value)) {
            error = name + ": '" + Engine::Log::Echo(value) + "' is not " + expected;
            return std::nullopt;
        }
    }
    return o;
}

// The defaults quoted here, 1080x1920 and 60, repeat the initialisers in Options and must change
// with them.
std::string Options::HelpText() {
    return "Usage: lexiweave [options]\n"
           "Lexiweave: a Romanian word puzzle and a quiz in English, Romanian and Spanish.\n"
           "\n"
           "Options:\n"
           "  --help               show this list and exit\n"
           "  --headless           run without a window: fixed frames, nothing drawn\n"
           "  --frames N           run N frames, then exit\n"
           "  --screenshot FILE    render the last frame offscreen (no display needed) and\n"
           "                       write it as a PNG; runs 1 frame unless --frames is given\n"
           "  --check-layout       run without a window and check the last frame: edges, controls and\n"
           "                       texts on screen, apart, large enough (one line a problem; exit 1)\n"
           "  --size WxH           screen size for --headless and --screenshot (default 1080x1920),\n"
           "                       and the window's size in points\n"
           "  --scene NAME         start in this scene (e.g. ui-demo)\n"
           "  --data-dir DIR       keep saves and settings in DIR (also LEXIWEAVE_DATA_DIR);\n"
           "                       without either, --screenshot and --replay runs use a fresh\n"
           "                       temporary folder, removed when they end\n"
           "  --content-dir DIR    read game content from DIR (also LEXIWEAVE_CONTENT_DIR)\n"
           "  --lang CODE          use this language instead of the device's (en, ro, es)\n"
           "  --seed N             seed the random generator, for reproducible runs\n"
           "  --fps N              frame rate of --headless and --screenshot runs (default 60)\n"
           "  --replay FILE        feed the pointer and key events of FILE at their frames\n"
           "                       (without --frames, a windowless run ends after the last one)\n"
           "  --ads always|never   whether adverts are available (default always)\n"
           "  --questions-url URL  every quiz level downloads its question file from URL\n";
}

}  // namespace Lexiweave::App
