/*
 * Checks single JSON values and converts them to the types a scene node holds. Each reader tests
 * the JSON type before taking the value out, then the range or the name, and reports failure
 * through nullopt and `problem`. The compound readers are built on Number, and those that take
 * names on Named; some replace the inner reason with one that describes the whole value. `problem`
 * continues a sentence that starts with the key's path, so each text begins with a verb. It has
 * meaning only after a nullopt, since a reader that succeeds does not clear it.
 */
#include "engine/ui/SceneValues.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Engine::SceneValues {

namespace {

// Looks a string up in a table of names. The match is exact, with upper and lower case distinct,
// and a value that is not a string fails in the same way as an unknown name. `what` completes "is
// not ...", so it needs its own article.
template <class T, std::size_t N>
std::optional<T> Named(const Json& value, const std::array<std::pair<std::string_view, T>, N>& names,
                       std::string_view what, std::string& problem) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        for (const auto& [name, v] : names)
            if (name == text) return v;
    }
    problem = std::string("is not ") + std::string(what);
    return std::nullopt;
}

// Each preset is {minX, minY, maxX, maxY} with y up, so 1 is the top edge. Equal ends pin an axis
// to a point and different ends stretch it: "top-wide" {0, 1, 1, 1} runs from (0, 1) to (1, 1),
// the full width along the top.
constexpr std::array<std::pair<std::string_view, std::array<float, 4>>, 16> kAnchorPresets{{
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}},  {"fill", {0, 0, 1, 1}},
    {"top", {0.5f, 1, 0.5f, 1}},           {"bottom", {0.5f, 0, 0.5f, 0}},
    {"left", {0, 0.5f, 0, 0.5f}},          {"right", {1, 0.5f, 1, 0.5f}},
    {"top-left", {0, 1, 0, 1}},            {"top-right", {1, 1, 1, 1}},
    {"bottom-left", {0, 0, 0, 0}},         {"bottom-right", {1, 0, 1, 0}},
    {"top-wide", {0, 1, 1, 1}},            {"bottom-wide", {0, 0, 1, 0}},
    {"center-wide", {0, 0.5f, 1, 0.5f}},   {"left-tall", {0, 0, 0, 1}},
    {"right-tall", {1, 0, 1, 1}},          {"center-tall", {0.5f, 0, 0.5f, 1}},
}};

}  // namespace

// Both limits are included. The message prints them as whole numbers, so a fractional limit would
// be shown cut off.
std::optional<float> Number(const Json& value, float low, float high, std::string& problem) {
    if (value.is_number()) {
        const double v = value.get<double>();
        // Compared as a double before narrowing. With a limit of 100000, 100000.001 is refused
        // here, while as a float it would round to 100000 and pass; a huge number is also stopped
        // before the conversion.
        if (std::isfinite(v) && v >= low && v <= high) return float(v);
    }
    problem = "is not a number from " + std::to_string(int(low)) + " to " + std::to_string(int(high));
    return std::nullopt;
}

std::optional<int> Integer(const Json& value, int low, int high, std::string& problem) {
    // A number written with a decimal point or an exponent is stored as floating point, so 3 is
    // taken but 3.0 is refused.
    if (value.is_number_integer()) {
        // Read wider than int, so 3000000000 is compared as it stands and not wrapped first.
        const auto v = value.get<long long>();
        if (v >= low && v <= high) return int(v);
    }
    problem = "is not a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    return std::nullopt;
}

std::optional<bool> Flag(const Json& value, std::string& problem) {
    // No conversions: 0, 1 and "true" are all refused.
    if (value.is_boolean()) return value.get<bool>();
    problem = "is not true or false";
    return std::nullopt;
}

std::optional<std::string> String(const Json& value, std::string& problem) {
    // An empty text is a valid value.
    if (value.is_string()) return value.get<std::string>();
    problem = "is not a text";
    return std::nullopt;
}

// Needs exactly two numbers. One bad axis refuses the pair, and the message below replaces the one
// Number wrote for that axis.
std::optional<Vec2> Pair(const Json& value, float limit, std::string& problem) {
    if (value.is_array() && value.size() == 2) {
        std::optional<float> x = Number(value[0], -limit, limit, problem);
        std::optional<float> y = Number(value[1], -limit, limit, problem);
        if (x && y) return Vec2{*x, *y};
    }
    problem = "is not a pair [x, y] of numbers within " + std::to_string(int(limit));
    return std::nullopt;
}

std::optional<std::pair<bool, bool>> Flags(const Json& value, std::string& problem) {
    // The size is tested before the elements are touched; indexing a constant array past its end
    // is not checked by the library.
    if (value.is_array() && value.size() == 2 && value[0].is_boolean() && value[1].is_boolean())
        return std::pair{value[0].get<bool>(), value[1].get<bool>()};
    problem = "is not a pair [width, height] of true or false";
    return std::nullopt;
}

std::optional<Color> ColorValue(const Json& value, std::string& problem) {
    Color c;
    // A string that FromHex turns down is no array either, so it drops through to the message at
    // the end.
    if (value.is_string() && Color::FromHex(value.get_ref<const std::string&>().c_str(), c)) return c;
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha starts at 1 for lists of three: [1, 0.5, 0] gives {1, 0.5, 0, 1}.
        float parts[4] = {1, 1, 1, 1};
        bool good = true;
        for (std::size_t i = 0; i < value.size() && good; ++i) {
            std::optional<float> v = Number(value[i], 0, 1, problem);
            good = v.has_value();
            if (good) parts[i] = *v;
        }
        if (good) return Color{parts[0], parts[1], parts[2], parts[3]};
    }
    problem = "is not a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] from 0 to 1)";
    return std::nullopt;
}

// Both forms end up as four numbers in one order, which the last line splits into the minimum and
// maximum corners.
std::optional<std::pair<Vec2, Vec2>> Anchors(const Json& value, std::string& problem) {
    std::array<float, 4> a{};
    if (value.is_string()) {
        // Named has already written the reason, so it is passed on unchanged.
        std::optional<std::array<float, 4>> preset = Named(value, kAnchorPresets, "an anchor preset", problem);
        if (!preset) return std::nullopt;
        a = *preset;
    } else if (value.is_array() && value.size() == 4) {
        for (std::size_t i = 0; i < 4; ++i) {
            std::optional<float> v = Number(value[i], 0, 1, problem);
            if (!v) {
                problem = "is not [minX, minY, maxX, maxY] from 0 to 1";
                return std::nullopt;
            }
            a[i] = *v;
        }
        // Equal ends are allowed, as they pin that axis to a point. [0.8, 0, 0.2, 1] is refused
        // because 0.8 lies past 0.2. Presets skip this test, so a new table row must keep the
        // order itself.
        if (a[0] > a[2] || a[1] > a[3]) {
            problem = "has a minimum past its maximum";
            return std::nullopt;
        }
    } else {
        problem = "is not an anchor preset or [minX, minY, maxX, maxY]";
        return std::nullopt;
    }
    return std::pair{Vec2{a[0], a[1]}, Vec2{a[2], a[3]}};
}

// Negative insets are accepted down to -limit. In the object form the sides not named keep
// RectOffset's defaults, and one bad or unknown side refuses the whole value, so no half-read
// insets are returned.
std::optional<RectOffset> Insets(const Json& value, float limit, std::string& problem) {
    if (value.is_number()) {
        std::optional<float> all = Number(value, -limit, limit, problem);
        if (!all) return std::nullopt;
        return RectOffset{*all, *all, *all, *all};
    }
    if (!value.is_object()) {
        problem = "is not a number or {\"left\", \"right\", \"top\", \"bottom\"}";
        return std::nullopt;
    }
    RectOffset out;
    for (const auto& [key, side] : value.items()) {
        // Picks the field to write; null stands for a key that is none of the four sides.
        float* target = key == "left" ? &out.left : key == "right" ? &out.right : key == "top" ? &out.top
                      : key == "bottom" ? &out.bottom : nullptr;
        std::optional<float> v = target ? Number(side, -limit, limit, problem) : std::nullopt;
        if (!target) problem = "has the unknown side \"" + key + "\"";
        // An unknown side has left `v` empty, so this return also keeps the next line from writing
        // through a null target.
        if (!v) return std::nullopt;
        *target = *v;
    }
    return out;
}

std::optional<Image::Shape> ShapeValue(const Json& value, std::string& problem) {
    static constexpr std::array<std::pair<std::string_view, Image::Shape>, 4> kShapes{{
        {"rectangle", Image::Shape::Rectangle},
        {"rounded", Image::Shape::RoundedRectangle},
        {"circle", Image::Shape::Circle},
        {"ring", Image::Shape::Ring},
    }};
    // The names in this message are written by hand, so a shape added to the table must be added
    // here too.
    return Named(value, kShapes, "a shape (rectangle, rounded, circle, ring)", problem);
}

std::optional<TextAnchor> Alignment(const Json& value, std::string& problem) {
    static constexpr std::array<std::pair<std::string_view, TextAnchor>, 9> kAlignments{{
        {"upper-left", TextAnchor::UpperLeft},     {"upper-center", TextAnchor::UpperCenter},
        {"upper-right", TextAnchor::UpperRight},   {"middle-left", TextAnchor::MiddleLeft},
        {"middle-center", TextAnchor::MiddleCenter}, {"middle-right", TextAnchor::MiddleRight},
        {"lower-left", TextAnchor::LowerLeft},     {"lower-center", TextAnchor::LowerCenter},
        {"lower-right", TextAnchor::LowerRight},
    }};
    return Named(value, kAlignments, "an alignment (upper-left … lower-right)", problem);
}

}  // namespace Engine::SceneValues
