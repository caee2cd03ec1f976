#pragma once
// Short vibrations at moments of play: a word found, a level completed, a
// wrong quiz answer. The player's VIBRAȚII switch, beside the music and
// sound switches, turns them off; it is kept in the settings store ("VibrationOn",
// on unless switched off), so it holds across runs and for every scene.
// The motor is the device's (Engine::Device::Vibrate: the browser's
// navigator.vibrate, nothing on the desktop); tests put one of their own
// in its place. Main thread.

namespace Platform {

enum class Buzz { WordFound, LevelComplete, WrongAnswer };

class Vibration {
public:
    class Motor {
    public:
        virtual ~Motor() = default;
        virtual void Vibrate(int milliseconds) = 0;
    };
    // Null puts the device's motor back.
    static void SetMotor(Motor* motor);

    // Vibrates for `moment` unless the switch is off.
    static void Pulse(Buzz moment);
    static int Milliseconds(Buzz moment);

    static bool IsOn();
    // Writes the settings store at once.
    static void SetOn(bool on);

    static constexpr const char* Key = "VibrationOn";
};

}  // namespace Platform
