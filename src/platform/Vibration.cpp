/*
 * Turns a moment of play into a vibration length and sends it to the installed motor, or to the
 * device when none is set, provided the stored switch is on.
 */
#include "platform/Vibration.h"

#include "engine/io/Device.h"
#include "engine/io/SettingsStore.h"

namespace Platform {
namespace {

Vibration::Motor*& TestMotor() {
    // A plain pointer, not owned: a motor must be taken out with SetMotor(nullptr) before it is
    // destroyed.
    static Vibration::Motor* motor = nullptr;
    return motor;
}

}  // namespace

void Vibration::SetMotor(Motor* motor) { TestMotor() = motor; }

int Vibration::Milliseconds(Buzz moment) {
    switch (moment) {
    case Buzz::WordFound: return 20;
    case Buzz::LevelComplete: return 80;
    case Buzz::WrongAnswer: return 50;
    }
    return 0;
}

void Vibration::Pulse(Buzz moment) {
    if (!IsOn()) return;
    if (Motor* motor = TestMotor()) motor->Vibrate(Milliseconds(moment));
    else Engine::Device::Vibrate(Milliseconds(moment));
}

bool Vibration::IsOn() { return Engine::SettingsStore::Instance().GetInt(Key, 1) != 0; }

void Vibration::SetOn(bool on) {
    Engine::SettingsStore& settings = Engine::SettingsStore::Instance();
    settings.SetInt(Key, on ? 1 : 0);
    settings.Save();
}

}  // namespace Platform
