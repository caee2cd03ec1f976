#pragma once
// The values a scene file's nodes hold (numbers, pairs, colours, anchors,
// insets, names of shapes and alignments), each read from its JSON form.
// A reader answers nullopt, and writes why into `problem`, for a value of
// the wrong kind or out of range; it never throws.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"

namespace Engine::SceneValues {

using Json = nlohmann::json;

std::optional<float> Number(const Json& value, float low, float high, std::string& problem);
std::optional<int> Integer(const Json& value, int low, int high, std::string& problem);
std::optional<bool> Flag(const Json& value, std::string& problem);
std::optional<std::string> String(const Json& value, std::string& problem);
// [x, y], each within ±limit.
std::optional<Vec2> Pair(const Json& value, float limit, std::string& problem);
// [a, b] of two flags.
std::optional<std::pair<bool, bool>> Flags(const Json& value, std::string& problem);
// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] from 0 to 1.
std::optional<Color> ColorValue(const Json& value, std::string& problem);
// A preset ("fill", "top", "bottom-left", "top-wide" …) or [minX, minY, maxX, maxY] from 0 to 1.
std::optional<std::pair<Vec2, Vec2>> Anchors(const Json& value, std::string& problem);
// One number for all four sides or {"left", "right", "top", "bottom"}.
std::optional<RectOffset> Insets(const Json& value, float limit, std::string& problem);
// "rectangle", "rounded", "circle" or "ring".
std::optional<Image::Shape> ShapeValue(const Json& value, std::string& problem);
// "upper-left" … "middle-center" … "lower-right".
std::optional<TextAnchor> Alignment(const Json& value, std::string& problem);

}  // namespace Engine::SceneValues
