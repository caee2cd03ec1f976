#pragma once
// Tells the player, once per run, that progress cannot be saved: a banner at
// the top of the screen for a few seconds, over everything and taking no
// touches, so play goes on underneath. It appears after the first write of
// a save, the settings or the level map that fails (or is declined because
// the file could not be read); the stores keep their progress in memory and
// try again at their next save point.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Lexiweave::App {

class SaveProblemNotice : public Engine::Component {
public:
    std::string_view TypeName() const override { return "SaveProblemNotice"; }

    float showSeconds = 5;

    bool IsShowing() const;
    // The caption in the device's language ("hub.saveProblem").
    static std::string Caption();

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Handle<Engine::SceneObject> banner_;
    std::uint64_t failuresSeen_ = 0;
    bool told_ = false;
    float left_ = 0;
};

}  // namespace Lexiweave::App
