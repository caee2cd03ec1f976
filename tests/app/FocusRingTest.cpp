// The control selected with the keys or a game pad must be plain to see on
// every screen: around each of its four sides some pixel changes, against
// the unselected look, by a contrast of at least 3:1.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "QuizPlayFixture.h"
#include "app/HubScene.h"
#include "app/QuizScenes.h"
#include "engine/backend/sdl/SdlOffscreenTarget.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace {

using namespace Engine;

constexpr int kWidth = 360, kHeight = 640;

struct Picture {
    std::vector<uint32_t> pixels;  // 0xRRGGBBAA, rows from the top
    uint32_t At(int x, int y) const { return pixels[size_t(y) * kWidth + size_t(x)]; }
};

Picture Render(World& world) {
    SdlOffscreenTarget target;
    std::string error;
    EXPECT_TRUE(target.Create(kWidth, kHeight, error)) << error;
    SdlRenderer renderer(target.Renderer());
    DrawList list;
    DrawListBuilder::Build(world, list);
    renderer.Render(list);
    Picture p;
    p.pixels.resize(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) p.pixels[size_t(y) * kWidth + size_t(x)] = target.PixelAt(x, y);
    return p;
}

// Relative luminance of an sRGB colour, and the contrast ratio of two.
double Luminance(uint32_t rgba) {
    auto channel = [](uint32_t v) {
        const double c = double(v & 0xFF) / 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgba >> 24) + 0.7152 * channel(rgba >> 16) + 0.0722 * channel(rgba >> 8);
}
double Contrast(uint32_t a, uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest change on each side of the control's screen rectangle, in a
// band reaching `reach` pixels out from its edge and as far in: left, top, right, bottom.
std::vector<double> ChangeAroundSides(const Picture& before, const Picture& after, const SceneObject& control,
                                      int reach) {
    const RectTransform& t = control.Transform();
    const Rect r = t.GetRect();
    const Matrix2D m = t.LocalToWorld();
    const Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.XMax(), r.YMax()});
    // World y runs up; pictures run down.
    const int left = int(std::min(a.x, b.x)), right = int(std::max(a.x, b.x));
    const int top = kHeight - int(std::max(a.y, b.y)), bottom = kHeight - int(std::min(a.y, b.y));
    std::vector<double> best(4, 1.0);
    auto look = [&](int side, int x, int y) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
        best[size_t(side)] = std::max(best[size_t(side)], Contrast(before.At(x, y), after.At(x, y)));
    };
    for (int y = top; y <= bottom; ++y)
        for (int d = -reach; d <= reach; ++d) {
            look(0, left + d, y);
            look(2, right + d, y);
        }
    for (int x = left; x <= right; ++x)
        for (int d = -reach; d <= reach; ++d) {
            look(1, x, top + d);
            look(3, x, bottom + d);
        }
    return best;
}

class FocusTest : public QuizPlay::QuizApp {
protected:
    // Pictures `path` unselected, then selected after a navigation key, and
    // checks the change round it.
    void ExpectVisibleFocus(const std::string& where, const std::string& path) {
        world->SetScreenSize({float(kWidth), float(kHeight)});
        EventSystem* events = EventSystem::Current();
        ASSERT_NE(events, nullptr);
        SceneObject* control = world->Find(path);
        ASSERT_NE(control, nullptr) << where << ": " << path;
        ASSERT_NE(control->GetComponent<Selectable>(), nullptr) << where;
        events->SetSelectedGameObject(nullptr);
        Step(2);
        const Picture before = Render(*world);
        Key(Engine::Key::Down);  // the keys steer from here on
        events->SetSelectedGameObject(control);
        Step();
        EXPECT_NE(events->GetFocusRing().Ring(), nullptr) << where;
        const Picture after = Render(*world);
        const char* sides[] = {"left", "top", "right", "bottom"};
        const std::vector<double> change = ChangeAroundSides(before, after, *control, 8);
        for (size_t i = 0; i < change.size(); ++i)
            EXPECT_GE(change[i], 3.0) << where << ", " << sides[i] << " side of " << path;

        // A touch takes the ring away again.
        const Vec2 corner{2, 2};
        world->GetInput().PushPointer({PointerEvent::Kind::Down, 0, corner, false});
        Step();
        world->GetInput().PushPointer({PointerEvent::Kind::Up, 0, corner, false});
        Step();
        EXPECT_EQ(events->GetFocusRing().Ring(), nullptr) << where << ": a touch hides the ring";
    }
};

TEST_F(FocusTest, TheSelectedControlStandsOutOnEveryScreen) {
    Launch("ro", Lexiweave::App::kHubScene);
    ExpectVisibleFocus("hub, word game card", "Canvas/WordGame");
    ExpectVisibleFocus("hub, music switch", "Canvas/Music/Track");

    Launch("ro", "Main_Grid");
    ExpectVisibleFocus("word home, play button", "Canvas/Screens/home/PlayButton");
    ExpectVisibleFocus("word home, settings", "Canvas/Screens/home/SettingsButton");

    Launch("en", Lexiweave::App::kQuizStartScene);
    ExpectVisibleFocus("quiz menu, play", std::string(Root()) + "/Play");

    Launch("en", Lexiweave::App::QuizLevelName(1));
    Press("StartCanvas/Start");
    ASSERT_TRUE(WaitForQuestion());
    Engine::SceneObject* answer = AnswerButton(true);
    ASSERT_NE(answer, nullptr);
    ExpectVisibleFocus("quiz, an answer", answer->Path());
}

}  // namespace
