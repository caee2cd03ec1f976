#pragma once
// A recorded stretch of play: pointer and key events at given frames, read
// from a small text file so a whole game can be driven without a person.
//
//   # comments run to the end of the line; blank lines are skipped
//   FRAME down|move|up X Y      the pointer (a finger) at X, Y
//   FRAME down|move|up PATH     the pointer on the centre of the node at PATH
//   FRAME key NAME down|up      left right up down submit back tab pause
//
// FRAME counts the world's frames from 0 (the first frame the scene runs).
// X, Y are in the reference layout with y down, as a player thinks of the
// screen: 1080 × 1920 upright, 1920 × 1080 on a screen wider than tall (as
// the canvas turns); they land on the same spot whatever the real screen
// size, since the canvas fits the reference layout to the screen the same
// way (uniform scale, centred). PATH names a node from its scene's root
// ("Canvas/Screens/home/PlayButton"): a tap that finds its control on any
// shape, wherever that shape's layout puts it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace Engine {
class World;
}

namespace Lexiweave::App {

struct ReplayEvent {
    int frame = 0;
    bool isKey = false;
    Engine::PointerEvent::Kind pointer = Engine::PointerEvent::Kind::Down;
    Engine::Vec2 position;  // reference layout, y down
    std::string node;       // or the node whose centre it is at
    Engine::Key key = Engine::Key::None;
    bool keyDown = true;
};

class InputReplay {
public:
    static constexpr Engine::Vec2 kReferenceResolution{1080, 1920};  // upright; turned when wider than tall

    // On a malformed line answers nothing and sets `error` to "line N: …".
    static std::optional<InputReplay> Parse(std::string_view text, std::string& error);
    // Reads and parses a file; `error` names the file when it cannot be read.
    static std::optional<InputReplay> Load(const std::string& path, std::string& error);

    // A reference-layout point (y down) as a screen pixel (y up) for this screen size.
    static Engine::Vec2 ReferenceToScreen(Engine::Vec2 reference, Engine::Vec2 screenSize);
    // The other way: a screen pixel (y up) as a reference-layout point (y down).
    static Engine::Vec2 ScreenToReference(Engine::Vec2 screen, Engine::Vec2 screenSize);

    // Queues the events of `frame` into the input, in file order, placed for
    // `screenSize`; a named node is looked for in `world` (a node missing or
    // hidden, or no world, is logged and its event left out).
    void Feed(int frame, Engine::Input& input, Engine::Vec2 screenSize, const Engine::World* world = nullptr) const;

    // In frame order (events of one frame keep their file order).
    const std::vector<ReplayEvent>& Events() const { return events_; }
    // The frame of the last event; -1 when there is none.
    int LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

private:
    std::vector<ReplayEvent> events_;
};

}  // namespace Lexiweave::App
