#pragma once
// Scene changes for menu and panel buttons. The delayed ones undo any pause,
// play a sound and change the scene loadDelay seconds later, so the sound and
// the button's own animation are seen; LoadStartMenu changes at once.
// At start it asks the rate prompt to show (the prompt decides) and makes
// sure the quiz's "lastlevel" key holds at least 1.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/audio/AudioSource.h"

namespace Brainfair {

class BRFLoadLevel : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Brainfair.BRFLoadLevel"; }
    LX_CLONEABLE(BRFLoadLevel)

    float loadDelay = 1;
    std::string urlName;    // opened by LoadURL
    std::string levelName;  // opened by LoadStartMenu
    std::shared_ptr<Engine::AudioClip> soundLoad;
    std::string soundSourceTag = "GameController";
    // Whose audio source plays soundLoad; found by tag at start when not set.
    Engine::Handle<Engine::SceneObject> soundSource;

    // Continue at the furthest unlocked level of the level map.
    void LoadLevel();
    void RestartLevel();
    void LoadURL();
    void ExecuteLoadLevel();
    void ExecuteRestartLevel();
    void ExecuteLoadURL();
    // No sound, no delay, and the time scale is left as it is.
    void LoadStartMenu();

protected:
    void Start() override;

private:
    void BeginDelayedLoad(void (BRFLoadLevel::*action)());
    Engine::Routine AfterDelay(void (BRFLoadLevel::*action)());
};

}  // namespace Brainfair
