/*
 * Drives buttons, a slider and a toggle through simulated pointer and key input and checks their
 * values, notifications and looks. A test queues input on the world, and the next Step lets the
 * event system deliver it to the control under the pointer or to the selected one. The base
 * fixture offers the canvas and the helpers for taps and keys, and the slider and toggle fixtures
 * add their own control to it. Listeners count clicks or collect changed values, so a missing or
 * doubled notification shows up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRuntime.h"

using namespace Engine;
using UiTest::MakeBox;
using UiTest::MakeCanvas;
using UiTest::MakeImage;

namespace {

class ControlsTest : public ::testing::Test {
protected:
    World world;
    UIRuntime ui{world};
    SceneObject& canvas = MakeCanvas("Canvas");
    // Tests give positions relative to the canvas centre while pointer events use screen
    // positions. Local {-100, 0} becomes (440, 960).
    static Vec2 Screen(Vec2 local) { return local + Vec2{540, 960}; }

    void Pointer(PointerEvent::Kind kind, Vec2 local) { world.GetInput().PushPointer({kind, 0, Screen(local), false}); }
    // Press and release go into separate frames. The pointer stays at this spot afterwards, so a
    // tapped control also remains hovered.
    void Tap(Vec2 at) {
        Pointer(PointerEvent::Kind::Down, at);
        world.Step(0.016f);
        Pointer(PointerEvent::Kind::Up, at);
        world.Step(0.016f);
    }
    void PressKey(Key key) {
        world.GetInput().PushKey({key, true});
        world.Step(0.016f);
        world.GetInput().PushKey({key, false});
        world.Step(0.016f);
    }
    // The counter is captured as a pointer, so it must outlive the last click. The button is given
    // no target graphic here; the tests rely on it using the Image of its own object.
    Button& MakeButton(const std::string& name, Vec2 position, int* clicks) {
        Image& image = MakeImage(name, canvas, {200, 100});
        image.Transform().SetAnchoredPosition(position);
        Button& button = image.Owner().AddComponent<Button>();
        button.onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(ControlsTest, ButtonClicksOnlyWhileInteractable) {
    int clicks = 0;
    Button& button = MakeButton("Button", {}, &clicks);
    Tap({});
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    // Neither a tap nor a direct Press() may count while the button is disabled.
    Tap({});
    button.Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Disabled);
    // No Step lies between the change and this check beyond the tap's own, and the tint must
    // already match the state.
    EXPECT_EQ(button.targetGraphic->TintColor(), button.colors.disabledColor);

    button.SetInteractable(true);
    auto& group = canvas.AddComponent<CanvasGroup>();
    // The group sits on the canvas, so it disables the button from above while the button's own
    // flag stays true.
    group.interactable = false;
    Tap({});
    EXPECT_EQ(clicks, 1);
    group.interactable = true;
    world.Step(0.016f);
    // The mouse still rests on it.
    EXPECT_EQ(button.targetGraphic->TintColor(), button.colors.highlightedColor);
    button.Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, PressedButtonShowsThePressedTint) {
    int clicks = 0;
    Button& button = MakeButton("Button", {}, &clicks);
    Image& image = *button.Owner().GetComponent<Image>();
    image.SetColor({1, 0, 0, 1});
    Pointer(PointerEvent::Kind::Down, {});
    world.Step(0.016f);
    EXPECT_EQ(image.TintColor(), button.colors.pressedColor);
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));  // the game's colour stays
    Pointer(PointerEvent::Kind::Up, {});
    world.Step(0.016f);
    // Still selected after the press, so highlighted.
    EXPECT_EQ(image.TintColor(), button.colors.highlightedColor);
    // Tapping an empty spot removes both reasons for the highlight, as the button loses the
    // selection and the pointer leaves it.
    Tap({400, 800});
    EXPECT_EQ(image.TintColor(), button.colors.normalColor);
}

TEST_F(ControlsTest, MouseOverHighlightsUntilItLeaves) {
    int clicks = 0;
    Button& button = MakeButton("Button", {}, &clicks);
    Graphic& graphic = *button.targetGraphic;
    // Both moves are queued for the same frame, and the last position decides what is hovered.
    Pointer(PointerEvent::Kind::Move, {400, 400});
    Pointer(PointerEvent::Kind::Move, {10, 0});
    world.Step(0.016f);
    EXPECT_EQ(graphic.TintColor(), button.colors.highlightedColor);
    EXPECT_TRUE(ui.Events().IsPointerOverGameObject(0));
    // Crossing it and leaving within one frame ends outside.
    Pointer(PointerEvent::Kind::Move, {0, 0});
    Pointer(PointerEvent::Kind::Move, {400, 400});
    world.Step(0.016f);
    EXPECT_EQ(graphic.TintColor(), button.colors.normalColor);
    EXPECT_FALSE(ui.Events().IsPointerOverGameObject(0));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, KeyboardMovesTheSelectionAndSubmitPresses) {
    int leftClicks = 0, middleClicks = 0, rightClicks = 0, upClicks = 0;
    Button& left = MakeButton("Left", {-300, 0}, &leftClicks);
    Button& middle = MakeButton("Middle", {0, 0}, &middleClicks);
    // Placed 20 above the row to show that a neighbour need not line up exactly. "FarRight" lies
    // in the same direction, so the nearer one has to win. The two share a counter, which is why
    // the selection itself is compared below.
    Button& right = MakeButton("Right", {300, 20}, &rightClicks);
    Button& up = MakeButton("Up", {0, 300}, &upClicks);
    MakeButton("FarRight", {700, 0}, &rightClicks);
    EventSystem& events = ui.Events();

    world.Step(0.016f);
    events.firstSelectedGameObject = &middle.Owner();
    PressKey(Key::Right);  // from nothing: the first-selected element
    EXPECT_EQ(events.CurrentSelectedGameObject(), &middle.Owner());
    PressKey(Key::Right);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &right.Owner());
    EXPECT_EQ(right.targetGraphic->TintColor(), right.colors.highlightedColor);
    EXPECT_EQ(middle.targetGraphic->TintColor(), middle.colors.normalColor);
    PressKey(Key::Submit);
    EXPECT_EQ(rightClicks, 1);

    // Left leads back to the middle button, from which "Up" lies straight above.
    PressKey(Key::Left);
    PressKey(Key::Up);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &up.Owner());
    PressKey(Key::Up);  // nothing above: stays
    EXPECT_EQ(events.CurrentSelectedGameObject(), &up.Owner());

    // A non-interactable button is passed over.
    events.SetSelectedGameObject(&right.Owner());
    // With the middle one out of play, Left from the right button has to reach the far side of the
    // row.
    middle.SetInteractable(false);
    PressKey(Key::Left);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &left.Owner());
    PressKey(Key::Submit);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(middleClicks, 0);
    EXPECT_EQ(upClicks, 0);
}

TEST_F(ControlsTest, HeldArrowKeyRepeatsAfterADelay) {
    int clicks = 0;
    std::vector<Button*> row;
    for (int i = 0; i < 5; ++i) row.push_back(&MakeButton("B" + std::to_string(i), {-400 + 200.f * float(i), 0}, &clicks));
    EventSystem& events = ui.Events();
    events.SetSelectedGameObject(&row[0]->Owner());
    world.GetInput().PushKey({Key::Right, true});
    // The press itself moves the selection once, without any delay.
    world.Step(0.1f);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &row[1]->Owner());
    // Four more frames bring the key to 0.4 s held, still short of the repeat delay.
    for (int i = 0; i < 4; ++i) world.Step(0.1f);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &row[1]->Owner());
    world.Step(0.1f);  // 0.5 s held: the first repeat
    EXPECT_EQ(events.CurrentSelectedGameObject(), &row[2]->Owner());
    // Once repeating has begun, a further 0.1 s is enough for the next move.
    world.Step(0.1f);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &row[3]->Owner());
    world.GetInput().PushKey({Key::Right, false});
    // A full second without the key must bring no further move, so the release has to end the
    // repeat.
    for (int i = 0; i < 10; ++i) world.Step(0.1f);
    EXPECT_EQ(events.CurrentSelectedGameObject(), &row[3]->Owner());
}

// Adds a slider whose track is 400 wide for a range of 0 to 8, so one unit of value equals 50
// units of length. Local x runs from -200 at the minimum to 200 at the maximum.
class SliderTest : public ControlsTest {
protected:
    // Track 400 wide at the canvas centre; the fill stretches from its left edge.
    SceneObject& track = MakeImage("Track", canvas, {400, 40}).Owner();
    SceneObject& fill = MakeBox("Fill", track, {0, 0});
    SceneObject& handle = MakeImage("Handle", track, {40, 40}).Owner();
    Slider& slider = track.AddComponent<Slider>();
    std::vector<float> changes;

    void SetUp() override {
        // Both anchors lie on the left edge and the size delta is zero, so the fill starts with no
        // width. What width it has later comes from the slider.
        fill.Transform().SetAnchors({0, 0}, {0, 1});
        fill.Transform().SetSizeDelta({0, 0});
        slider.fillRect = &fill;
        slider.handleRect = &handle;
        slider.minValue = 0;
        slider.maxValue = 8;
        slider.onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
};

TEST_F(SliderTest, PressOnTheTrackSetsTheValueThere) {
    // The press is 100 from the left edge: 100 / 400 × 8 = 2, and the fill becomes 100 wide.
    Pointer(PointerEvent::Kind::Down, {-100, 0});  // 25 % of the track
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(slider.Value(), 2);
    EXPECT_EQ(changes, (std::vector<float>{2}));
    EXPECT_FLOAT_EQ(fill.Transform().Width(), 100);
    EXPECT_FLOAT_EQ(handle.Transform().WorldPosition().x, Screen({-100, 0}).x);

    // A drag once begun keeps following the pointer outside the slider, and the value is clamped
    // to the maximum.
    Pointer(PointerEvent::Kind::Move, {1000, 300});  // past the end, off the slider
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(slider.Value(), 8);
    EXPECT_FLOAT_EQ(fill.Transform().Width(), 400);
}

TEST_F(SliderTest, GrabbingTheHandleKeepsTheValueUntilItMoves) {
    // Puts the handle at the centre without adding an entry to the recorded changes.
    slider.SetValueWithoutNotify(4);
    Pointer(PointerEvent::Kind::Down, {10, 0});  // on the handle, right of its centre
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(slider.Value(), 4);
    // The grab was 10 right of the handle's centre, and that offset is kept: 60 - 10 = 50, and (50
    // + 200) / 400 × 8 = 5. Without the offset the value would jump to 5.2.
    Pointer(PointerEvent::Kind::Move, {60, 0});
    world.Step(0.016f);
    EXPECT_FLOAT_EQ(slider.Value(), 5);
    EXPECT_EQ(changes, (std::vector<float>{5}));
}

TEST_F(SliderTest, ValuesAreClampedRoundedAndSetQuietlyOnRequest) {
    slider.wholeNumbers = true;
    slider.SetValue(2.6f);
    slider.SetValue(-5);
    slider.SetValueWithoutNotify(7);
    slider.SetValue(7.2f);  // rounds to the same value: no change
    // 2.6 rounds to 3 and -5 is clamped to 0. The quiet 7 is not recorded, and 7.2 rounds to the 7
    // already held.
    EXPECT_EQ(changes, (std::vector<float>{3, 0}));
    EXPECT_FLOAT_EQ(slider.Value(), 7);
    EXPECT_FLOAT_EQ(fill.Transform().Width(), 350);
}

// Adds a toggle drawn as a switch, with a knob that slides over a background that changes colour.
class ToggleTest : public ControlsTest {
protected:
    Image& background = MakeImage("Switch", canvas, {160, 80});
    SceneObject& knob = MakeImage("Knob", background.Owner(), {60, 60}).Owner();
    Toggle& toggle = background.Owner().AddComponent<Toggle>();
    std::vector<bool> changes;

    void SetUp() override {
        toggle.handle = &knob;
        toggle.background = &background;
        // Handle and background are assigned first, so that this call can put them into the off
        // state. The listener follows last and sees nothing of the setup.
        toggle.SetIsOnWithoutNotify(false);
        toggle.onValueChanged.AddListener([this](bool on) { changes.push_back(on); });
    }
};

TEST_F(ToggleTest, SetIsOnWithoutNotifyFiresNothingAndDoesNotAnimate) {
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(changes.empty());
    // No frame has run since the call, so knob and colour must have jumped straight to their final
    // state.
    EXPECT_FALSE(toggle.IsSwitching());
    EXPECT_EQ(knob.Transform().AnchoredPosition(), toggle.handleOnPosition);
    EXPECT_EQ(background.GetColor(), toggle.onColor);
}

TEST_F(ToggleTest, ClickSlidesTheHandleAndNotifiesOnce) {
    world.Step(0.016f);
    Tap({});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    // The click comes with the release, in the tap's second frame, so the slide has just begun and
    // the knob is between its two ends.
    float x = knob.Transform().AnchoredPosition().x;
    EXPECT_GT(x, toggle.handleOffPosition.x);
    EXPECT_LT(x, toggle.handleOnPosition.x);

    world.Time().timeScale = 0;  // a paused game still shows the switch move
    // 0.16 s of real time must be enough to finish the slide.
    for (int i = 0; i < 10; ++i) world.Step(0.016f);
    EXPECT_EQ(knob.Transform().AnchoredPosition(), toggle.handleOnPosition);
    EXPECT_EQ(background.GetColor(), toggle.onColor);
    EXPECT_FALSE(toggle.IsSwitching());

    // The key reaches the toggle through the selection, without the pointer, and switches it off
    // again with a single further notification.
    PressKey(Key::Submit);  // selected by the click
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
