#pragma once
// Small shared functions of the word game: the wall clock in milliseconds,
// the canvas above a transform, moving a point from one rectangle's space
// into another's, swapping two values, and writing records as JSON text.

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "platform/Record.h"

namespace Engine {
class Canvas;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Lexiweave {

class Utilities {
public:
    // Milliseconds from 1970-01-01 00:00:00 UTC to now, fraction kept.
    static double SystemTimeInMilliseconds();
    // The canvas on `object` or its nearest ancestor that has one; null when none.
    static Engine::Canvas* GetCanvas(const Engine::SceneObject* object);
    // The point of `to`'s local space that lies under `from`'s pivot (for
    // flying an element from one container into another).
    static Engine::Vec2 SwitchToRectTransform(const Engine::RectTransform& from, const Engine::RectTransform& to);
    template <class T>
    static void SwapValue(T& a, T& b) {
        std::swap(a, b);
    }
    // JSON text of a record with no whitespace (see Platform::WriteJson):
    // texts and keys are escaped as JSON requires, so the text always reads
    // back to the same data; with `addQuoteEscapes` every quote around keys
    // and texts becomes backslash + quote.
    static std::string ConvertToJsonString(const Platform::Record& data, bool addQuoteEscapes);
};

}  // namespace Lexiweave
