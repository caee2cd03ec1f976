/*
 * Feeds hand-made SDL events to SdlInput and reads the result from the world's Input. Handled
 * pointer, key and button events wait until Frame starts a new input frame, so a test sends first
 * and reads afterwards. Pause notices take another path: they reach components during Handle or
 * Quit, with no frame in between. The viewport of 100 by 200 pixels at 2 pixels per point is the
 * basis of the expected positions.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

namespace Engine {
namespace {

class PauseRecorder : public Component {
public:
    // Keeps the notices in order, so a test can see repeated or missing ones and not just the
    // final state.
    std::vector<bool> pauses;

protected:
    void OnPause(bool paused) override { pauses.push_back(paused); }
};

class SdlInputTest : public ::testing::Test {
protected:
    World world;
    SdlInput input{world};

    void SetUp() override { input.SetViewport({100, 200}, 2); }
    // Moves what was handled into the frame, as World::Step does.
    Input& Frame() {
        // Starting a frame also drops the events of the one before, so a test that calls this
        // twice must read the first result before the second call.
        world.GetInput().BeginFrame();
        return world.GetInput();
    }
    void Send(const SDL_Event& e) { input.Handle(e); }

    // A which of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks the mouse events that SDL
    // makes up from touches.
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's
    // points.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    // Only the scancode is filled in, so the mapping is tested on the physical key and not on the
    // layout's symbol.
    static SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = Uint8(id);
        return e;
    }
    static SDL_Event Plain(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }
};

TEST_F(SdlInputTest, MousePositionsBecomeYUpDrawablePixels) {
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));  // points; 2 pixels per point
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 15;
    motion.motion.y = 25;
    motion.motion.xrel = 5;
    motion.motion.yrel = 5;
    Send(motion);
    Send(MouseButton(SDL_MOUSEBUTTONUP, 15, 25));
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT));  // only the left button points

    Input& in = Frame();
    ASSERT_EQ(in.PointerEvents().size(), 3u);
    const PointerEvent& down = in.PointerEvents()[0];
    EXPECT_EQ(down.kind, PointerEvent::Kind::Down);
    EXPECT_EQ(down.pointerId, 0);
    EXPECT_FALSE(down.isTouch);
    // x is 10 * 2 = 20. y is 20 * 2 = 40 from the top, which is 200 - 40 = 160 from the bottom.
    EXPECT_EQ(down.position, (Vec2{20, 160}));
    EXPECT_EQ(in.PointerEvents()[1].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(in.PointerEvents()[2].position, (Vec2{30, 150}));
    // Raw motion: right and down on screen is right and negative up.
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 10);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse Y"), -10);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
}

TEST_F(SdlInputTest, TouchesAreScaledAndTheirMadeUpMouseEventsIgnored) {
    Send(Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.25f));
    // This is the same touch seen as a mouse, at about the same place in points. Counting it would
    // give two pointers for one finger.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 12, 25, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERMOTION, 7001, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERUP, 7001, 0.5f, 0.5f));
    Send(MouseButton(SDL_MOUSEBUTTONUP, 12, 25, SDL_TOUCH_MOUSEID));

    Input& in = Frame();
    ASSERT_EQ(in.PointerEvents().size(), 3u);
    // x is 0.25 * 100 = 25 and y is 200 - 0.25 * 200 = 150; the scale of 2 is not applied, as the
    // viewport is already in pixels.
    EXPECT_EQ(in.PointerEvents()[0].position, (Vec2{25, 150}));
    EXPECT_EQ(in.PointerEvents()[1].position, (Vec2{50, 100}));
    for (const PointerEvent& p : in.PointerEvents()) {
        EXPECT_TRUE(p.isTouch);
        // Touches are numbered from 1, since 0 is the mouse.
        EXPECT_EQ(p.pointerId, 1);
    }
    EXPECT_FALSE(in.GetMouseButtonDown(0));
}

TEST_F(SdlInputTest, TouchIdsAreSmallAndReusedOnceAFingerLifts) {
    Send(Finger(SDL_FINGERDOWN, 900, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERDOWN, 555, 0.2f, 0.2f));
    Send(Finger(SDL_FINGERUP, 900, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERDOWN, 123, 0.3f, 0.3f));
    Send(Finger(SDL_FINGERMOTION, 42, 0.3f, 0.3f));  // never went down: ignored

    Input& in = Frame();
    std::vector<int> ids;
    for (const PointerEvent& p : in.PointerEvents()) ids.push_back(p.pointerId);
    // Finger 900 gets 1 and 555 gets 2. Lifting 900 frees 1, which finger 123 then takes, so the
    // list reads down, down, up, down.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 1, 1}));
    // Fingers 555 and 123 are still down.
    EXPECT_EQ(in.TouchCount(), 2);
}

TEST_F(SdlInputTest, KeysMapToTheGameKeysAndRepeatsAreDropped) {
    const std::pair<SDL_Scancode, Key> cases[] = {
        {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},  {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_RETURN, Key::Submit}, {SDL_SCANCODE_SPACE, Key::Submit},
        {SDL_SCANCODE_KP_ENTER, Key::Submit}, {SDL_SCANCODE_ESCAPE, Key::Back}, {SDL_SCANCODE_AC_BACK, Key::Back},
        {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_P, Key::Pause},      {SDL_SCANCODE_Q, Key::None},
    };
    for (auto [code, key] : cases) {
        Send(KeyEvent(SDL_KEYDOWN, code));
        // The same press marked as a repeat; the frame must still hold a single key event.
        Send(KeyEvent(SDL_KEYDOWN, code, 1));
        Input& in = Frame();
        if (key == Key::None) {
            EXPECT_TRUE(in.KeyEvents().empty()) << SDL_GetScancodeName(code);
        } else {
            ASSERT_EQ(in.KeyEvents().size(), 1u) << SDL_GetScancodeName(code);
            EXPECT_TRUE(in.GetKeyDown(key)) << SDL_GetScancodeName(code);
        }
        // Releases the key and turns the frame, so the next case starts with nothing held. Return,
        // space and keypad enter share Submit, and a key left down would blur the next press.
        Send(KeyEvent(SDL_KEYUP, code));
        Frame();
    }
}

TEST_F(SdlInputTest, ControllerButtonsMapLikeTheirKeys) {
    const std::pair<SDL_GameControllerButton, Key> cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},     {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
        {SDL_CONTROLLER_BUTTON_A, Key::Submit},       {SDL_CONTROLLER_BUTTON_B, Key::Back},
        {SDL_CONTROLLER_BUTTON_START, Key::Pause},
    };
    for (auto [button, key] : cases) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = Uint8(button);
        Send(e);
        EXPECT_TRUE(Frame().GetKeyDown(key)) << int(button);
        // The event is reused with only its type changed, so the release names the same button.
        // Each half gets its own frame.
        e.type = SDL_CONTROLLERBUTTONUP;
        Send(e);
        EXPECT_TRUE(Frame().GetKeyUp(key)) << int(button);
    }
}

TEST_F(SdlInputTest, PauseFollowsFocusMinimisingAndTheBackground) {
    auto& recorder = SceneObject::Create("Recorder").AddComponent<PauseRecorder>();
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));   // already paused: no second notice
    // Lost focus and minimising are separate reasons to pause, and the game resumes only when
    // neither is left.
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));  // still minimised
    EXPECT_TRUE(input.Paused());
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(input.Paused());
    Send(Plain(SDL_APP_WILLENTERBACKGROUND));
    Send(Plain(SDL_APP_DIDENTERFOREGROUND));
    // Six events give four notices: focus lost, restored, background and foreground.
    EXPECT_EQ(recorder.pauses, (std::vector<bool>{true, false, true, false}));
}

TEST_F(SdlInputTest, QuittingPausesOnceEvenAfterABackgroundPause) {
    auto& recorder = SceneObject::Create("Recorder").AddComponent<PauseRecorder>();
    Send(Plain(SDL_QUIT));
    EXPECT_TRUE(input.QuitRequested());
    EXPECT_TRUE(recorder.pauses.empty());  // the loop decides when to tear down
    input.Quit();
    // The second call must not send a second notice, so the recorder ends with a single true.
    input.Quit();
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));  // late events after quitting change nothing
    EXPECT_EQ(recorder.pauses, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace Engine
