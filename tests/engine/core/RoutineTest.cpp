/*
 * Checks when a component's routines resume and what ends them. The host component offers small
 * coroutines that wait on seconds, frames, fixed steps, a condition or another routine and append
 * a mark to a list. Each test starts some of them, advances the world in frames of 0.1 s and
 * compares the marks, so the exact frame of a resume is part of what is tested.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

using namespace Engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> events;
    std::string_view TypeName() const override { return "Host"; }

    // The mark is taken by value because it then lives in the coroutine's own frame. The caller's
    // temporary is gone long before the wait ends.
    Routine WaitThenMark(double seconds, bool real, std::string mark) {
        if (real)
            co_await WaitRealSeconds(seconds);
        else
            co_await WaitSeconds(seconds);
        events.push_back(std::move(mark));
    }
    Routine Child() {
        events.push_back("child begins");
        co_await NextFrame();
        events.push_back("child ends");
    }
    Routine Parent() {
        events.push_back("parent begins");
        co_await Child();
        events.push_back("parent resumes");
    }
    Routine Immediate() {
        events.push_back("ran");
        co_return;
    }
    // Only a reference to the flag is kept, so the caller's variable has to stay alive while the
    // routine waits.
    Routine Until(bool& flag) {
        co_await WaitUntil([&flag] { return flag; });
        events.push_back("condition met");
    }
    Routine FixedStep() {
        co_await NextFixedStep();
        events.push_back("fixed");
    }
};

// The world is declared before the host because members are initialised in that order, and
// creating the host needs a living world.
struct RoutineTest : ::testing::Test {
    World world;
    Host& host = SceneObject::Create("host").AddComponent<Host>();
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

}  // namespace

TEST_F(RoutineTest, RunsSynchronouslyUntilItsFirstWait) {
    host.StartRoutine(host.Immediate());
    EXPECT_EQ(host.events, (std::vector<std::string>{"ran"}));
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroButRealWaitDoesNot) {
    host.StartRoutine(host.WaitThenMark(0.5, false, "scaled"));
    host.StartRoutine(host.WaitThenMark(0.5, true, "real"));
    world.Time().timeScale = 0;
    // Ten frames of 0.1 s are about 1 s of real time, enough for the real wait of 0.5 s. The
    // scaled wait gains nothing in them and still has its full 0.5 s ahead, hence the 4 + 1 frames
    // below.
    Frames(10);
    EXPECT_EQ(host.events, (std::vector<std::string>{"real"}));
    world.Time().timeScale = 1;
    Frames(4);
    EXPECT_EQ(host.events.size(), 1u);
    Frames(1);
    EXPECT_EQ(host.events, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, SecondsWaitEndsOnTheExactFrame) {
    // 0.5 s at 0.1 s per frame: resumes in the fifth frame after starting.
    host.StartRoutine(host.WaitThenMark(0.5, false, "done"));
    Frames(4);
    EXPECT_TRUE(host.events.empty());
    Frames(1);
    EXPECT_EQ(host.events.size(), 1u);
}

TEST_F(RoutineTest, ZeroWaitStillEndsInALaterFrame) {
    host.StartRoutine(host.WaitThenMark(0, false, "done"));
    // A wait of zero seconds still suspends, so nothing is marked during the StartRoutine call.
    EXPECT_TRUE(host.events.empty());
    Frames(1);
    EXPECT_EQ(host.events.size(), 1u);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    host.StartRoutine(host.Parent());
    // The child starts within the same call, up to its own first wait. One frame later it ends,
    // and the parent resumes in that same frame.
    EXPECT_EQ(host.events, (std::vector<std::string>{"parent begins", "child begins"}));
    Frames(1);
    EXPECT_EQ(host.events, (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent resumes"}));
}

TEST_F(RoutineTest, ConditionAndFixedStepWaits) {
    bool flag = false;
    host.StartRoutine(host.Until(flag));
    host.StartRoutine(host.FixedStep());
    world.Time().timeScale = 0;
    Frames(3);
    EXPECT_TRUE(host.events.empty());  // no fixed step while time is frozen
    // Time is still frozen here; a condition is checked each frame whatever the time scale.
    flag = true;
    Frames(1);
    EXPECT_EQ(host.events, (std::vector<std::string>{"condition met"}));
    world.Time().timeScale = 1;
    Frames(1);
    EXPECT_EQ(host.events.back(), "fixed");
}

TEST_F(RoutineTest, StoppedByHandleByOwnerDisableAndDestroy) {
    RoutineId a = host.StartRoutine(host.WaitThenMark(0.2, false, "a"));
    host.StartRoutine(host.WaitThenMark(0.2, false, "b"));
    // Stopping one routine by its id leaves the other, with the same wait, to finish as usual.
    host.StopRoutine(a);
    EXPECT_FALSE(host.IsRoutineRunning(a));
    Frames(3);
    EXPECT_EQ(host.events, (std::vector<std::string>{"b"}));

    host.StartRoutine(host.WaitThenMark(0.2, false, "disabled"));
    host.SetEnabled(false);
    // Enabling again does not bring the routine back: disabling ends it for good. The same holds
    // below for deactivating the owner.
    host.SetEnabled(true);
    host.StartRoutine(host.WaitThenMark(0.2, false, "deactivated"));
    host.Owner().SetActive(false);
    host.Owner().SetActive(true);
    Frames(3);
    EXPECT_EQ(host.events, (std::vector<std::string>{"b"}));

    host.StartRoutine(host.WaitThenMark(0.2, false, "destroyed"));
    world.Destroy(host.Owner());
    Frames(3);
    // The host is destroyed by now, so its event list can no longer be read; the world's count is
    // checked instead.
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, InactiveComponentCannotStartARoutine) {
    host.Owner().SetActive(false);
    // Immediate has no wait and would mark at once if it began. The refusal therefore has to come
    // before the body runs, and the returned id tests as false.
    RoutineId id = host.StartRoutine(host.Immediate());
    EXPECT_FALSE(id);
    EXPECT_TRUE(host.events.empty());
}
