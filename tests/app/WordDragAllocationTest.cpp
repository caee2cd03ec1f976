// A drag across the letter wheel of the real game screen, through pointer
// events and the event system, must not touch the heap once the gesture's
// buffers have grown to size: the line's points, spline and mesh are reused,
// and the selected-letters display and letters only change state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainGridPlaying.h"
#include "engine/core/Clock.h"
#include "engine/ui/DrawList.h"
#include "platform/ScreenService.h"
#include "support/AllocationCounter.h"
#include "word/field/LetterWheel.h"
#include "word/field/UILine.h"
#include "word/game/GameController.h"
#include "word/levelgen/CalendarDate.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

// Noon of a day, far from any midnight in the time zones players live in.
double Noon(int year, int month, int day) {
    return double(Levels::CalendarDate{year, month, day}.DayNumber()) * 86'400'000.0 + 12 * 3'600'000.0;
}

struct WordDragAllocation : MainGridPlaying, ::testing::WithParamInterface<bool> {
    // The wall clock is the test's: it ticks over a second in the middle of
    // the counted gesture, as it does in play (the home screen's daily entry
    // looks at the calendar once a second).
    ManualClock clock{Noon(2027, 3, 10)};
    LetterWheel* wheel = nullptr;
    UILine* line = nullptr;
    std::vector<Vec2> letters;  // screen positions
    DrawList list;

    void OpenGameScreen() {
        SceneOptions options;
        options.advertsAvailable = false;  // no interstitial over the wheel
        Open(options);
        // Objects of a hidden screen cannot be found by path: show it first.
        Platform::ScreenService::Instance()->Show("game");
        Frames(2);
        wheel = Get<LetterWheel>("Canvas/Screens/game/LetterWheel");
        ASSERT_NE(wheel, nullptr);
        line = wheel->uiLine.Get();
        ASSERT_NE(line, nullptr);
        line->cubicSpline = GetParam();
        ASSERT_NE(GameController::Instance(), nullptr);
        // The dictionary's hand-over (on this thread, when the loader is
        // done) would otherwise land inside the counted gesture.
        ASSERT_TRUE(WaitForDictionary());
        GameController::Instance()->StartLevel(0, 0, 0);
        Wait(2);
        for (const auto& handle : wheel->LetterUIs()) letters.push_back(handle->Transform().WorldPosition());
        ASSERT_GE(letters.size(), 3u);
    }
    void Push(PointerEvent::Kind kind, Vec2 at) {
        world.GetInput().PushPointer({kind, 1, at, true});
        world.Step(kFrame);
        DrawListBuilder::Build(world, list);
    }
    // Across every letter after the first, then out past the last; `counter` starts after the first step.
    void Across(TestSupport::AllocationCounter* counter) {
        for (size_t i = 0; i + 1 < letters.size(); ++i)
            for (int k = 1; k <= 6; ++k) {
                Push(PointerEvent::Kind::Move, letters[i] + (letters[i + 1] - letters[i]) * (float(k) / 6));
                if (counter && i == 0 && k == 1) counter->Reset();
                if (counter && i == 0 && k == 3) clock.Advance(1000);
            }
        Vec2 out = letters.back() + (letters.back() - wheel->Transform().WorldPosition()) * 0.6f;
        for (int k = 1; k <= 6; ++k) Push(PointerEvent::Kind::Move, letters.back() + (out - letters.back()) * (float(k) / 6));
    }
};

TEST_P(WordDragAllocation, ASecondGestureAllocatesNothingWhileTheFingerMoves) {
    OpenGameScreen();
    // The first gesture grows every buffer to the size of a whole-wheel word.
    Push(PointerEvent::Kind::Down, letters[0]);
    Across(nullptr);
    Push(PointerEvent::Kind::Up, letters.back());
    Wait(1);

    Push(PointerEvent::Kind::Down, letters[0]);
    TestSupport::AllocationCounter counter;
    Across(&counter);
    long allocations = counter.Count();
    EXPECT_EQ(wheel->SelectedLetterUIs().size(), letters.size());
    EXPECT_GT(line->LinePoints().size(), letters.size());  // the line reached out to the finger
    Push(PointerEvent::Kind::Up, letters.back());
    EXPECT_EQ(allocations, 0);
}

INSTANTIATE_TEST_SUITE_P(SplineOffAndOn, WordDragAllocation, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Spline" : "Straight"; });

}  // namespace
}  // namespace Lexiweave::App
