#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
class SceneObject;
}

namespace Brainfair::Types {

// One seat of a round. The labels and the bar belong to the scene; a seat
// without them simply shows nothing.
struct Player {
    std::string name = "Player 1";
    // Name label; its horizontal position is where the bonus display lines up
    // with the seat whose turn it is.
    Engine::Handle<Engine::Text> nameText;
    // The shown score, counting up toward scoreCount; the one results and the
    // high score use. Seats not in play hold -1.
    float score = 0;
    // What the seat has earned so far.
    float scoreCount = 0;
    Engine::Handle<Engine::Text> scoreText;
    float lives = 3;
    // Its width shows the lives left.
    Engine::Handle<Engine::Image> livesBar;
    // The seat's own lives as hearts, full for those left.
    Engine::Handle<Engine::Text> livesText;
    // Shown while it is this seat's turn in a round of several seats.
    Engine::Handle<Engine::SceneObject> turnLight;
    // Of the name label and of the seat's line in the results.
    Engine::Color color = Engine::Color::White();
};

}  // namespace Brainfair::Types
