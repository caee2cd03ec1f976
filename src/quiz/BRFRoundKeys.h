#pragma once
// The pause of a round and the keys that drive it. The back key pauses a
// question and, on the pause panel, resumes; P does the same. Hiding or
// leaving the app (the engine's pause notification) pauses a question at
// once, so time away is not charged to it, and coming back leaves it paused
// until the player resumes. Once the round has ended no pause is offered:
// the pause button goes and the keys do not open the panel. On the level's
// start panel, its load-error panel and its result panels the back key
// leaves for the quiz's menu. A key that closed an advert does nothing else.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Brainfair {

class BRFGameController;
class BRFPause;

class BRFRoundKeys : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Brainfair.BRFRoundKeys"; }

    Engine::Handle<BRFGameController> controller;
    Engine::Handle<BRFPause> pause;
    Engine::Handle<Engine::SceneObject> pausePanel;
    Engine::Handle<Engine::SceneObject> pauseButton;

    // The pause button and the keys; nothing while the round has not begun or has ended.
    void Pause();
    void Resume();
    bool CanPause() const;

protected:
    void Update() override;
    void OnPause(bool paused) override;
};

}  // namespace Brainfair
