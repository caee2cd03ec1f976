#pragma once
// Runs an action when the back key (Escape on desktop) is pressed on a
// screen that has no other use for it: not when an advert or a popup took
// the key in the same frame.

#include <functional>

#include "engine/core/Component.h"

namespace Lexiweave::App {

class BackKey : public Engine::Component {
public:
    std::string_view TypeName() const override { return "BackKey"; }

    std::function<void()> onBack;

protected:
    void Update() override;
};

}  // namespace Lexiweave::App
