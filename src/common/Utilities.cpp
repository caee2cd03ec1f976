/*
 * Implements the shared helpers as thin calls into the engine and platform layers, except for the
 * rectangle conversion, which goes through screen space.
 */
#include "common/Utilities.h"

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Lexiweave {

double Utilities::SystemTimeInMilliseconds() { return Engine::Clock::NowMilliseconds(); }

// A null object is accepted and gives null.
Engine::Canvas* Utilities::GetCanvas(const Engine::SceneObject* object) {
    return object ? object->GetComponentInParent<Engine::Canvas>() : nullptr;
}

namespace {
// Pivot position measured from the rectangle's local origin: width 200, x = -50 and pivot 0.5 give
// 50.
Engine::Vec2 PivotOffset(const Engine::RectTransform& t) {
    Engine::Rect r = t.GetRect();
    Engine::Vec2 pivot = t.Pivot();
    return {r.width * pivot.x + r.x, r.height * pivot.y + r.y};
}
}  // namespace

Engine::Vec2 Utilities::SwitchToRectTransform(const Engine::RectTransform& from, const Engine::RectTransform& to) {
    // Screen space is the common ground between the two rectangles; both conversions pass a null
    // camera, so they must stay matched.
    Engine::Vec2 screenPoint = Engine::WorldToScreenPoint(nullptr, from.WorldPosition()) + PivotOffset(from);
    Engine::Vec2 localPoint;
    Engine::ScreenPointToLocalPointInRectangle(to, screenPoint, nullptr, localPoint);
    return localPoint - PivotOffset(to);
}

std::string Utilities::ConvertToJsonString(const Platform::Record& data, bool addQuoteEscapes) {
    return Platform::WriteJson(data, addQuoteEscapes);
}

}  // namespace Lexiweave
