#pragma once
// The text-size row's button in both games' settings: each press steps the
// player's text size on (100, 125, 150 percent, then 100 again), kept in the
// settings (Platform::Comfort), and the label shows the size chosen ("125%").
// The open screen lays itself out again at the new size at once; nothing is
// rebuilt, so nothing on it is lost.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Text;
}

namespace Lexiweave {

class TextSizeButton : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Lexiweave.TextSizeButton"; }

    Engine::Handle<Engine::Text> value;  // shows the size chosen
    std::string prefix;                  // before the size, where no caption names the button ("Aa ")

    void Step();

protected:
    // Wires the object's Button and shows the saved size.
    void Start() override;

private:
    void Show();
};

}  // namespace Lexiweave
