#pragma once
// The sound on/off button. The volume is kept in the settings store under
// playerPref and applied to the sound object's audio source whenever a toggle
// wakes, so every scene starts with the player's choice. The button's image
// is fully opaque while the sound is on and half transparent otherwise, and
// a child named "Off" (a bar across the icon) shows only while it is off;
// the icon, the child "Text" and its parts, dims while it is off.
// Authored settings must be in place before the component wakes.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Brainfair::Types {

class BRFToggleSound : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Brainfair.Types.BRFToggleSound"; }

    std::string soundObjectTag = "GameController";
    // Whose audio source is switched; found by tag when not set.
    Engine::Handle<Engine::SceneObject> soundObject;
    std::string playerPref = "SoundVolume";
    float currentState = 1;
    float volumeOn = 1;
    float volumeOff = 0;

    void SetSound();
    void ToggleSound();
    void StartSound();

protected:
    void Awake() override;

private:
    void FindSoundObject();
};

}  // namespace Brainfair::Types
