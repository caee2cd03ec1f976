// The quiz's top bars and bottom controls keep to the screen's edges on a
// phone taller than 9:16, clear of its notch and gesture bar, at the same
// distance from them as on a 9:16 screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "QuizPlayFixture.h"
#include "app/QuizScenes.h"
#include "engine/core/World.h"

namespace {

using namespace Engine;

// An object's rectangle in screen pixels, y up.
Rect OnScreen(const SceneObject& o) {
    const Rect r = o.Transform().GetRect();
    const Matrix2D m = o.Transform().LocalToWorld();
    const Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.XMax(), r.YMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class QuizScreenEdges : public QuizPlay::QuizApp {
protected:
    // How far the node is from the edge it keeps to, less that edge's inset;
    // NaN when it is not there.
    float Gap(const std::string& path, bool top, Vec2 screen, EdgeInsets insets) {
        world->SetScreenSize(screen);
        world->SetSafeAreaInsets(insets);
        Step(2);
        SceneObject* node = Find(path);
        if (!node) return std::nanf("");
        const Rect placed = OnScreen(*node);
        return top ? screen.y - insets.top - placed.YMax() : placed.y - insets.bottom;
    }
};

TEST_F(QuizScreenEdges, TopBarsAndBottomControlsKeepToTheEdgesOfATallPhone) {
    struct Case {
        const char* scene;
        const char* node;
        bool top;  // else the bottom edge
    };
    const std::string level = Lexiweave::App::QuizLevelName(1);
    const Case cases[] = {
        {Lexiweave::App::kQuizStartScene, "Title", true},
        {Lexiweave::App::kQuizStartScene, "StatisticsButton", true},
        {Lexiweave::App::kQuizStartScene, "Back", false},
        {Lexiweave::App::kQuizStartScene, "SoundToggle", false},
        {Lexiweave::App::kQuizStartScene, "Languages/en", false},
        {level.c_str(), "LevelTitle", true},
        {level.c_str(), "Hearts", true},
        {level.c_str(), "TopButtons/Pause", true},
        {level.c_str(), "TopButtons/SoundToggle", true},
        {level.c_str(), "PlayersObject/Seat0", false},
    };
    const Vec2 reference{1080, 1920};
    const Vec2 tall{1080, 2400};  // 9:20
    const EdgeInsets notch{0, 90, 0, 60};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.node);
        Launch("en", c.scene);
        if (c.scene == level) Press("StartCanvas/Start");
        const float authored = Gap(c.node, c.top, reference, {});
        ASSERT_FALSE(std::isnan(authored));
        EXPECT_NEAR(Gap(c.node, c.top, tall, {}), authored, 1) << "on a tall phone";
        EXPECT_NEAR(Gap(c.node, c.top, tall, notch), authored, 1) << "under a notch and over a gesture bar";
    }
}

}  // namespace
