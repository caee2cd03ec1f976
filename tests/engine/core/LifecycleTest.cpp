/*
 * Checks the order and timing of component hooks, deferred destruction, lookup and reparenting in
 * the object tree, and listener removal on events. The lifecycle tests attach a component that
 * writes its hooks into a journal owned by the test, step the world by hand and compare the
 * journal with the exact expected sequence. Objects are created without being passed a world, so a
 * World has to be alive before the first Create call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace {

// Records every hook it receives into a shared journal.
class Recorder : public Component {
public:
    // The label prefixes each entry, so a test can name its recorder. The journal is kept by
    // reference, not copied, and has to outlive the component.
    explicit Recorder(std::vector<std::string>& journal, std::string label = "r")
        : journal_(journal), label_(std::move(label)) {}
    std::string_view TypeName() const override { return "Recorder"; }

protected:
    void Awake() override { journal_.push_back(label_ + ".Awake"); }
    void OnEnable() override { journal_.push_back(label_ + ".OnEnable"); }
    void Start() override { journal_.push_back(label_ + ".Start"); }
    void Update() override { journal_.push_back(label_ + ".Update"); }
    void OnDisable() override { journal_.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { journal_.push_back(label_ + ".OnDestroy"); }
    // One hook serves both directions, and the flag picks the entry: true writes "r.Pause", false
    // writes "r.Resume".
    void OnPause(bool paused) override { journal_.push_back(label_ + (paused ? ".Pause" : ".Resume")); }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};

using Journal = std::vector<std::string>;

}  // namespace

// On an active object AddComponent runs Awake and OnEnable before it returns. Start waits for the
// next frame, where it comes just before the first Update.
TEST(Lifecycle, HooksRunInOrderAcrossActivationChanges) {
    Journal j;  // outlives the world, whose tear-down still calls hooks
    World world;
    SceneObject& o = SceneObject::Create("o");
    o.AddComponent<Recorder>(j);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));
    world.Step(0.1f);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
    j.clear();
    o.SetActive(false);
    world.Step(0.1f);
    o.SetActive(true);
    world.Step(0.1f);
    // Awake and Start run once; an inactive object gets no Update.
    EXPECT_EQ(j, (Journal{"r.OnDisable", "r.OnEnable", "r.Update"}));
}

TEST(Lifecycle, ComponentUnderInactiveParentWakesWhenParentActivates) {
    Journal j;  // outlives the world, whose tear-down still calls hooks
    World world;
    SceneObject& parent = SceneObject::Create("parent");
    // The parent is switched off before the child exists, so the child's own flag is never
    // touched. It counts as inactive only through its ancestor, and that alone must hold back
    // Awake.
    parent.SetActive(false);
    SceneObject& child = SceneObject::Create("child", &parent);
    child.AddComponent<Recorder>(j, "c");
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(j.empty());
    world.Step(0.1f);
    EXPECT_TRUE(j.empty());
    // Activation runs the postponed Awake and OnEnable inside this call, without a step in
    // between. Start still waits for the frame that follows.
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));
    world.Step(0.1f);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
}

TEST(Lifecycle, DisabledComponentGetsNoUpdateAndNoStartUntilEnabled) {
    Journal j;  // outlives the world, whose tear-down still calls hooks
    World world;
    SceneObject& o = SceneObject::Create("o");
    Recorder& r = o.AddComponent<Recorder>(j);
    // Awake and OnEnable have already run inside AddComponent, so disabling adds only OnDisable.
    // Start has not run yet and stays pending through the next step.
    r.SetEnabled(false);
    world.Step(0.1f);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    // Enabling again repeats OnEnable but not Awake. The pending Start then runs in the next
    // frame, ahead of the first Update.
    r.SetEnabled(true);
    world.Step(0.1f);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST(Lifecycle, DestroyHappensAtEndOfFrameAndHandlesReadNone) {
    Journal j;  // outlives the world, whose tear-down still calls hooks
    World world;
    SceneObject& o = SceneObject::Create("o");
    SceneObject& child = SceneObject::Create("child", &o);
    Recorder& r = child.AddComponent<Recorder>(j);
    // The handles point at the parent, the child and the child's component. Destroying the parent
    // alone has to empty all three.
    Handle<SceneObject> ho(&o), hc(&child);
    Handle<Recorder> hr(&r);
    // Uses up Start in an ordinary frame, so that after the clear the journal holds only what the
    // frame of destruction does.
    world.Step(0.1f);
    world.Destroy(o);
    EXPECT_TRUE(ho);  // still there until the frame ends
    EXPECT_TRUE(hr);
    j.clear();
    world.Step(0.1f);
    // The doomed component still gets its Update in this frame. OnDisable and then OnDestroy
    // follow once the updates are over.
    EXPECT_EQ(j, (Journal{"r.Update", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    // The object must also be unlinked from the tree; empty handles alone would not show that.
    EXPECT_EQ(world.ActiveSceneRoot().ChildCount(), 0);
}

TEST(Lifecycle, DestroyingAComponentKeepsItsObject) {
    Journal j;  // outlives the world, whose tear-down still calls hooks
    World world;
    SceneObject& o = SceneObject::Create("o");
    Recorder& r = o.AddComponent<Recorder>(j);
    Handle<Recorder> hr(&r);
    world.Destroy(r);
    world.Step(0.1f);
    // After the step the component is gone by each route to it: the handle, the count and the
    // lookup by type. The owner stays valid and can still be queried.
    EXPECT_FALSE(hr);
    EXPECT_EQ(o.ComponentCount(), 0);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
}

namespace {
// Counts before it throws, so the counter shows how often the hook was entered even though it
// never returns normally.
class Thrower : public Component {
public:
    int updates = 0;
    std::string_view TypeName() const override { return "Thrower"; }

protected:
    void Update() override {
        ++updates;
        throw std::runtime_error("boom");
    }
};
}  // namespace

TEST(Lifecycle, ExceptionInHookIsLoggedWithObjectNameAndFrameGoesOn) {
    TestSupport::LogCapture log;
    Journal j;  // outlives the world, whose tear-down still calls hooks
    World world;
    SceneObject& bad = SceneObject::Create("Exploder");
    Thrower& t = bad.AddComponent<Thrower>();
    SceneObject::Create("good").AddComponent<Recorder>(j);
    world.Step(0.1f);
    world.Step(0.1f);
    // Two steps give two updates on both objects. The exception therefore neither cuts the frame
    // short for others nor takes the throwing component out of later frames.
    EXPECT_EQ(t.updates, 2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "r.Update"), 2);
    // The quotes are part of the searched text: the log has to name the object as 'Exploder', and
    // the exception's own message has to appear as well.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Exploder'"));
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(Lifecycle, PauseReachesActiveComponents) {
    Journal j;  // outlives the world, whose tear-down still calls hooks
    World world;
    SceneObject::Create("o").AddComponent<Recorder>(j);
    // Drops the Awake and OnEnable entries. No step follows, so the pause hooks must run inside
    // SendPause itself.
    j.clear();
    world.SendPause(true);
    world.SendPause(false);
    EXPECT_EQ(j, (Journal{"r.Pause", "r.Resume"}));
}

TEST(Hierarchy, FindByPathAndTag) {
    World world;
    SceneObject& timer = SceneObject::Create("TimerIcon");
    SceneObject& circle = SceneObject::Create("Circle", &timer);
    SceneObject& tagged = SceneObject::Create("Speaker");
    tagged.SetTag("GameController");
    EXPECT_EQ(world.Find("TimerIcon/Circle"), &circle);
    EXPECT_EQ(world.Find("TimerIcon/Missing"), nullptr);
    EXPECT_EQ(world.FindWithTag("GameController"), &tagged);
    tagged.SetActive(false);
    EXPECT_EQ(world.FindWithTag("GameController"), nullptr);
    // Circle's own flag is still on here. The inactive parent is enough to hide it from the search
    // through the world.
    timer.SetActive(false);
    EXPECT_EQ(world.Find("TimerIcon/Circle"), nullptr);  // only active objects are found
    EXPECT_EQ(timer.Find("Circle"), &circle);          // a child path finds inactive ones too
}

TEST(Hierarchy, ReparentingPutsObjectLastAndKeepsWorldOrLocalPlacement) {
    World world;
    SceneObject& a = SceneObject::Create("a");
    a.Transform().SetAnchoredPosition({100, 0});
    SceneObject& b = SceneObject::Create("b");
    b.Transform().SetAnchoredPosition({-50, 20});
    SceneObject& x = SceneObject::Create("x", &a);
    SceneObject::Create("y", &b);
    x.Transform().SetAnchoredPosition({10, 10});
    Vec2 worldBefore = x.Transform().WorldPosition();
    x.SetParent(&b, true);
    // The new parent already holds "y" at index 0, so the moved object lands at index 1.
    EXPECT_EQ(x.SiblingIndex(), 1);
    EXPECT_NEAR(x.Transform().WorldPosition().x, worldBefore.x, 1e-4);
    EXPECT_NEAR(x.Transform().WorldPosition().y, worldBefore.y, 1e-4);
    // With false the local numbers are kept and the world position changes. The first move turned
    // (10, 10) under a (100, 0) into 100 + 10 + 50 = 160 and 0 + 10 - 20 = -10 under b (-50, 20),
    // and those values stay after the move back.
    x.SetParent(&a, false);
    EXPECT_EQ(x.Transform().AnchoredPosition(), (Vec2{160, -10}));
}

#include "engine/core/Event.h"

TEST(Event, ListenersRunInOrderAndMayRemoveThemselvesWhileRaised) {
    Engine::Event<int> e;
    std::vector<std::string> calls;
    // Declared before the listener because the lambda captures it by reference: the token is known
    // only once AddListener has returned, and the lambda reads it later, when the event is raised.
    Engine::Event<int>::Token second = 0;
    e.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    second = e.AddListener([&](int v) {
        calls.push_back("b" + std::to_string(v));
        e.RemoveListener(second);
    });
    // The second listener removes itself during this call, after writing "b1". The next raise
    // reaches only the first one and adds "a2".
    e(1);
    e(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
}
