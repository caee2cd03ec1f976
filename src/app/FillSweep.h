#pragma once
// Sweeps a filled image's fill amount from empty to full and round again,
// the way a countdown timer runs.

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Lexiweave::App {

class FillSweep : public Engine::Component {
public:
    std::string_view TypeName() const override { return "FillSweep"; }
    LX_CLONEABLE(FillSweep)
    float period = 4;  // seconds for one sweep
    float phase = 0;   // where the sweep starts, 0 … 1

protected:
    void Update() override {
        phase += Engine::Time::DeltaTime() / period;
        phase -= float(int(phase));
        if (auto* image = Owner().GetComponent<Engine::Image>()) image->SetFillAmount(phase);
    }
};

}  // namespace Lexiweave::App
