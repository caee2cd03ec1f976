#pragma once
// Background music that keeps playing across scene changes. Every scene may
// hold a music object; the first one made survives the loads and the copies
// met in later scenes remove themselves, so only one ever plays.
// Tag the object with musicTag before the component wakes.

#include <string>

#include "engine/core/Component.h"

namespace Brainfair {

class BRFGlobalMusic : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Brainfair.BRFGlobalMusic"; }

    std::string musicTag = "Music";

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Brainfair
