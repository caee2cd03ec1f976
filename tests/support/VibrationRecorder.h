#pragma once
// Stands in for the device's motor while it lives, keeping every vibration asked for.

#include <vector>

#include "platform/Vibration.h"

namespace TestSupport {

class VibrationRecorder : public Platform::Vibration::Motor {
public:
    VibrationRecorder() { Platform::Vibration::SetMotor(this); }
    ~VibrationRecorder() override { Platform::Vibration::SetMotor(nullptr); }
    void Vibrate(int milliseconds) override { asked.push_back(milliseconds); }
    std::vector<int> asked;
};

}  // namespace TestSupport
