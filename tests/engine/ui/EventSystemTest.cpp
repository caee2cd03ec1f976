/*
 * Drives pointer handling from end to end: a test pushes pointer events into the world's input,
 * Step delivers them through the hit test, and Recorder components write down the callbacks they
 * get. The fixture holds the world, the UIRuntime bound to it and one canvas. Targets are placed
 * in canvas units around the centre while events carry screen pixels, so the fixture converts
 * between the two. Pushed events wait until the next Step, so logs are read after stepping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "UiScene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIRuntime.h"

using namespace Engine;
using UiTest::MakeCanvas;
using UiTest::MakeImage;

namespace {

// Writes down every event it receives, with the pointer's screen position.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Copies the values out of the event, so an entry does not depend on the event object after
    // the callback returns.
    struct Entry {
        std::string what;
        Vec2 position;
        Vec2 delta;
        int pointerId;
    };
    std::vector<Entry> log;
    // Reduces the log to the event names in order of arrival, so a test can compare a whole
    // sequence at once, including events that should not have come.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : log) out.push_back(e.what);
        return out;
    }
    void OnPointerDown(const PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Add("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Add("begin", e); }
    void OnDrag(const PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Add("end", e); }

private:
    void Add(const char* what, const PointerEventData& e) { log.push_back({what, e.position, e.delta, e.pointerId}); }
};

using Names = std::vector<std::string>;

class EventSystemTest : public ::testing::Test {
protected:
    // Declaration order matters: the UIRuntime takes the world in its constructor, and the canvas
    // is made when both exist. The canvas is held by reference, so the fixture does not own it.
    World world;
    UIRuntime ui{world};
    SceneObject& canvas = MakeCanvas("Canvas");
    // The canvas is 1080 × 1920 at scale 1: local (0, 0) is the screen point (540, 960).
    static Vec2 Screen(Vec2 local) { return local + Vec2{540, 960}; }

    // Only queues the event. Calls made without a Step between them are handled in the same frame,
    // which the multi-touch and the throwing-handler tests rely on.
    void Pointer(PointerEvent::Kind kind, Vec2 local, int id = 0, bool touch = false) {
        world.GetInput().PushPointer({kind, id, Screen(local), touch});
    }
    // Press and release fall into separate frames.
    void Tap(Vec2 downAt, Vec2 upAt) {
        Pointer(PointerEvent::Kind::Down, downAt);
        world.Step(0.016f);
        Pointer(PointerEvent::Kind::Up, upAt);
        world.Step(0.016f);
    }
    // The image gives the object an area that can be hit, and the Recorder on the same object
    // receives the events. The position is an offset from the parent's centre.
    Recorder& MakeTarget(const std::string& name, SceneObject& parent, Vec2 size, Vec2 position) {
        Image& image = MakeImage(name, parent, size);
        image.Transform().SetAnchoredPosition(position);
        return image.Owner().AddComponent<Recorder>();
    }
};

TEST_F(EventSystemTest, ClickNeedsTheReleaseOnThePressedObjectOrItsChild) {
    struct Case {
        const char* name;
        Vec2 release;
        Names expected;
    };
    const Case cases[] = {
        {"same object", {10, 10}, {"down", "up", "click"}},
        {"on its child", {80, 0}, {"down", "up", "click"}},
        {"elsewhere", {400, 400}, {"down", "up"}},
    };
    // The button spans x -100 … 100 and its label x 50 … 110. A release at (10, 10) hits the
    // button itself, one at (80, 0) the label on top of it, and (400, 400) neither. In that last
    // case the pressed object still gets its "up", but no click.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder& button = MakeTarget("Button", canvas, {200, 100}, {});
        MakeImage("Label", button.Owner(), {60, 60}).Transform().SetAnchoredPosition({80, 0});
        Tap({0, 0}, c.release);
        EXPECT_EQ(button.Names(), c.expected);
        // Removed at once, so that the next case does not find this button under the pointer as
        // well.
        world.DestroyImmediate(button.Owner());
    }
}

TEST_F(EventSystemTest, HitTestSkipsWhatCannotTakeTouches) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& cover)> setUp;
    };
    const Case cases[] = {
        {"inactive object", [](SceneObject& cover) { cover.SetActive(false); }},
        {"graphic not a raycast target", [](SceneObject& cover) { cover.GetComponent<Graphic>()->SetRaycastTarget(false); }},
        {"canvas group not blocking", [](SceneObject& cover) { cover.AddComponent<CanvasGroup>().blocksRaycasts = false; }},
        {"disabled graphic", [](SceneObject& cover) { cover.GetComponent<Graphic>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder& below = MakeTarget("Below", canvas, {300, 300}, {});
        // Made after Below with the same size and place, so it lies on top and would take the
        // press if setUp did not rule it out.
        Recorder& cover = MakeTarget("Cover", canvas, {300, 300}, {});
        c.setUp(cover.Owner());
        Tap({0, 0}, {0, 0});
        EXPECT_TRUE(cover.log.empty());
        EXPECT_EQ(below.Names(), (Names{"down", "up", "click"}));
        world.DestroyImmediate(below.Owner());
        world.DestroyImmediate(cover.Owner());
    }
}

TEST_F(EventSystemTest, TopMostGraphicWinsBySiblingAndCanvasOrder) {
    Recorder& first = MakeTarget("First", canvas, {300, 300}, {});
    Recorder& second = MakeTarget("Second", canvas, {300, 300}, {50, 0});
    // The point lies in both targets: First spans x -150 … 150 and Second x -100 … 200.
    Tap({0, 0}, {0, 0});
    EXPECT_TRUE(first.log.empty());
    EXPECT_EQ(second.Names(), (Names{"down", "up", "click"}));

    // A canvas later in the scene but sorted below draws, and is hit, underneath.
    SceneObject& under = MakeCanvas("Under", -1);
    Recorder& hidden = MakeTarget("Hidden", under, {300, 300}, {});
    // Emptied so that the next comparison sees the second tap alone.
    second.log.clear();
    Tap({0, 0}, {0, 0});
    EXPECT_TRUE(hidden.log.empty());
    EXPECT_EQ(second.Names(), (Names{"down", "up", "click"}));

    // A text label on top catches nothing by default: the press goes through to the button.
    auto& label = MakeImage("Label", second.Owner(), {50, 50});
    label.SetRaycastTarget(false);
    // Asks the hit test directly, with no event or Step. The point is the centre of Second, where
    // the label lies too, so the label has to be passed over.
    EXPECT_EQ(ui.Events().Raycast(Screen({50, 0})), &second.Owner());
}

TEST_F(EventSystemTest, HandlerOnAnAncestorReceivesTheEvents) {
    Recorder& panel = MakeTarget("Panel", canvas, {600, 600}, {});
    // The icon has no handler of its own, so a press that hits it must climb to the panel.
    MakeImage("Icon", panel.Owner(), {100, 100});
    Tap({0, 0}, {0, 0});
    EXPECT_EQ(panel.Names(), (Names{"down", "up", "click"}));
}

TEST_F(EventSystemTest, DragGoesToThePressHandlerWithScreenPositions) {
    Recorder& wheel = MakeTarget("Wheel", canvas, {400, 400}, {});
    Recorder& other = MakeTarget("Other", canvas, {200, 200}, {0, 500});
    Pointer(PointerEvent::Kind::Down, {0, 0}, 3, true);
    world.Step(0.016f);
    Pointer(PointerEvent::Kind::Move, {100, 0}, 3, true);
    world.Step(0.016f);
    Pointer(PointerEvent::Kind::Move, {0, 500}, 3, true);  // over the other object, outside the wheel
    world.Step(0.016f);
    Pointer(PointerEvent::Kind::Up, {0, 500}, 3, true);
    world.Step(0.016f);

    EXPECT_TRUE(other.log.empty());
    // The first move produces both "begin" and "drag", so log[2] belongs to the first move and
    // log[3] to the second. The release gives "up" before "end", and no click, as it happens over
    // another object.
    ASSERT_EQ(wheel.Names(), (Names{"down", "begin", "drag", "drag", "up", "end"}));
    EXPECT_EQ(wheel.log[0].position, Screen({0, 0}));
    EXPECT_EQ(wheel.log[2].position, Screen({100, 0}));
    EXPECT_EQ(wheel.log[2].delta, (Vec2{100, 0}));
    EXPECT_EQ(wheel.log[3].position, Screen({0, 500}));
    // The delta runs from the previous move and not from the press: (0, 500) less (100, 0) is
    // (-100, 500).
    EXPECT_EQ(wheel.log[3].delta, (Vec2{-100, 500}));
    EXPECT_EQ(wheel.log[3].pointerId, 3);
}

TEST_F(EventSystemTest, WithMultiTouchOffOnlyTheFirstTouchCounts) {
    world.GetInput().SetMultiTouchEnabled(false);
    Recorder& left = MakeTarget("Left", canvas, {200, 200}, {-300, 0});
    Recorder& right = MakeTarget("Right", canvas, {200, 200}, {300, 0});
    // Both fingers land in the same frame, so the order in the queue decides which one counts.
    Pointer(PointerEvent::Kind::Down, {-300, 0}, 1, true);
    Pointer(PointerEvent::Kind::Down, {300, 0}, 2, true);
    world.Step(0.016f);
    // The ignored finger lifts first, and its release must not disturb the click still pending for
    // finger 1.
    Pointer(PointerEvent::Kind::Up, {300, 0}, 2, true);
    Pointer(PointerEvent::Kind::Up, {-300, 0}, 1, true);
    world.Step(0.016f);
    EXPECT_EQ(left.Names(), (Names{"down", "up", "click"}));
    EXPECT_TRUE(right.log.empty());

    // Once the first finger is up, the next touch counts, whatever its id.
    Pointer(PointerEvent::Kind::Down, {300, 0}, 2, true);
    world.Step(0.016f);
    EXPECT_EQ(right.Names(), (Names{"down"}));
}

TEST_F(EventSystemTest, HandlerThrowingDoesNotStopTheFrame) {
    struct Thrower : Component, IPointerDownHandler {
        void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("boom"); }
    };
    TestSupport::LogCapture logs;
    Image& image = MakeImage("Thrower", canvas, {100, 100});
    image.Owner().AddComponent<Thrower>();
    Recorder& next = MakeTarget("Next", canvas, {100, 100}, {300, 0});
    // All three events are handled by one Step, so Next can record its press only if the frame
    // goes on after the exception.
    Pointer(PointerEvent::Kind::Down, {0, 0});
    Pointer(PointerEvent::Kind::Up, {0, 0});
    Pointer(PointerEvent::Kind::Down, {300, 0});
    world.Step(0.016f);
    // The exception must leave a trace: its text has to reach the log as an error.
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "boom"));
    EXPECT_EQ(next.Names(), (Names{"down"}));
}

}  // namespace
