#pragma once
// The back key on the home screen of a game leaves it for the hub (the
// screen service goes back one screen anywhere else; an open popup takes
// the key first).

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace Lexiweave::App {

class LeaveToHub : public Engine::Component {
public:
    std::string_view TypeName() const override { return "LeaveToHub"; }

    std::string hubScene = "Hub";

    // Loads the hub at the end of this frame, when it is registered.
    void Leave();

protected:
    void Start() override;
    void Update() override;

private:
    // The frame of the last screen switch: a back key that just brought the
    // player home must not also leave the game.
    uint64_t switchedFrame_ = 0;
    bool switched_ = false;
};

}  // namespace Lexiweave::App
