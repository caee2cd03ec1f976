#include "app/Options.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "engine/core/Log.h"

namespace Lexiweave::App {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool ParsePositive(std::string_view text, int max, int& out) {
    return ParseNumber(text, out) && out > 0 && out <= max;
}

bool ParseSize(std::string_view text, int& width, int& height) {
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    // 16384 is beyond any screen and keeps a screenshot surface's byte count in range.
    return ParsePositive(text.substr(0, x), 16384, width) && ParsePositive(text.substr(x + 1), 16384, height);
}

}  // namespace

std::optional<Options> Options::Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Options with a value take it from the next argument or after "=".
        std::string name = a, value;
        bool inlineValue = false;
        if (size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
            inlineValue = true;
        }
        auto takeValue = [&]() -> bool {
            if (inlineValue) return true;
            if (i + 1 >= args.size()) {
                error = name + " needs a value (see --help)";
                return false;
            }
            value = args[++i];
            return true;
        };
        auto bad = [&](const char* expected) {
            error = name + ": '" + Engine::Log::Echo(value) + "' is not " + expected;
            return std::nullopt;
        };

        if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (name == "--headless") {
            o.headless = true;
        } else if (name == "--frames") {
            if (!takeValue()) return std::nullopt;
            if (!ParsePositive(value, std::numeric_limits<int>::max(), o.frames)) return bad("a positive number of frames");
        } else if (name == "--screenshot") {
            if (!takeValue()) return std::nullopt;
            if (value.empty()) return bad("a file name");
            o.screenshot = value;
        } else if (name == "--size") {
            if (!takeValue()) return std::nullopt;
            if (!ParseSize(value, o.width, o.height)) return bad("a size like 1080x1920");
        } else if (name == "--scene") {
            if (!takeValue()) return std::nullopt;
            if (value.empty()) return bad("a scene name");
            o.scene = value;
        } else if (name == "--data-dir") {
            if (!takeValue()) return std::nullopt;
            if (value.empty()) return bad("a folder");
            o.dataDir = value;
        } else if (name == "--content-dir") {
            if (!takeValue()) return std::nullopt;
            if (value.empty()) return bad("a folder");
            o.contentDir = value;
        } else if (name == "--lang") {
            if (!takeValue()) return std::nullopt;
            if (value.empty()) return bad("a language code");
            o.lang = value;
        } else if (name == "--seed") {
            if (!takeValue()) return std::nullopt;
            uint64_t seed = 0;
            if (!ParseNumber(value, seed)) return bad("a whole number");
            o.seed = seed;
        } else if (name == "--fps") {
            if (!takeValue()) return std::nullopt;
            if (!ParsePositive(value, 1000, o.fps)) return bad("a frame rate from 1 to 1000");
        } else if (name == "--questions-url") {
            if (!takeValue()) return std::nullopt;
            if (value.empty()) return bad("a web address");
            o.questionsUrl = value;
        } else if (name == "--replay") {
            if (!takeValue()) return std::nullopt;
            if (value.empty()) return bad("a file name");
            o.replay = value;
        } else if (name == "--ads") {
            if (!takeValue()) return std::nullopt;
            if (value == "always")
                o.advertsAvailable = true;
            else if (value == "never")
                o.advertsAvailable = false;
            else
                return bad("always or never");
        } else {
            error = "unknown option '" + Engine::Log::Echo(a) + "' (see --help)";
            return std::nullopt;
        }
        if (inlineValue && (name == "--help" || name == "-h" || name == "--headless")) {
            error = name + " takes no value";
            return std::nullopt;
        }
    }
    return o;
}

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
           "  --size WxH           screen size for --headless and --screenshot (default 1080x1920)\n"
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
