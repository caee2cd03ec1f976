// Labels and the player's text size: a kit label grows by the text scale as
// far as its box allows and is never drawn smaller than its font size; one
// fitted to its box shrinks to it; both follow a change of the scale while
// the screen is open.

#include <gtest/gtest.h>

#include "app/FitCaption.h"
#include "app/SceneKit.h"
#include "engine/core/World.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UIRuntime.h"

namespace Lexiweave::App {
namespace {

using namespace Engine;
namespace Kit = SceneKit;

struct FitCaptionScreen : ::testing::Test {
    World world;
    UIRuntime ui{world};
    SceneObject& canvas = Kit::CanvasRoot("Canvas");

    void Frames(int n = 2) {
        DrawList list;
        for (int i = 0; i < n; ++i) {
            world.Step(1 / 60.f);
            DrawListBuilder::Build(world, list);
        }
    }
};

TEST_F(FitCaptionScreen, LabelsGrowByTheTextScaleAsFarAsTheirBoxAllows) {
    // "SETĂRI" at 48 is about 190 units wide and 56 high.
    struct Case {
        const char* what;
        Vec2 box;
        bool shrinks;
        float scale;
        int drawnAtLeast, drawnAtMost;
    };
    const Case cases[] = {
        {"unscaled, a label keeps its size", {1000, 200}, false, 1, 48, 48},
        {"room to grow", {1000, 200}, false, 1.5f, 72, 72},
        {"room for part of the growth", {240, 200}, false, 1.5f, 52, 64},
        {"no room at all: never smaller than its own size", {100, 200}, false, 1.5f, 48, 48},
        {"a box as high as the text: no taller", {1000, 60}, false, 1.5f, 48, 52},
        {"fitted to its box, it shrinks below its size", {100, 200}, true, 1.5f, 12, 30},
        {"fitted, with room it grows as well", {1000, 200}, true, 1.25f, 60, 60},
    };
    for (const Case& c : cases) {
        TextScale::SetFactor(1);
        Text& label = Kit::Label(c.what, canvas, "SETĂRI", 48, c.box, {}, Color::White(), TextAnchor::MiddleCenter, true);
        if (c.shrinks) FitCaptions(label.Owner());
        Frames();
        TextScale::SetFactor(c.scale);
        Frames();
        EXPECT_GE(label.DrawnSize(), c.drawnAtLeast) << c.what;
        EXPECT_LE(label.DrawnSize(), c.drawnAtMost) << c.what;
        if (c.drawnAtMost > 48 || c.shrinks) {
            EXPECT_LE(label.PreferredWidth(), c.box.x) << c.what;
        }
        world.DestroyImmediate(label.Owner());
    }
}

TEST_F(FitCaptionScreen, ASizeGivenLaterIsTheOneKeptAndASecondFitterShrinksTheLabel) {
    Text& label = Kit::Label("Later", canvas, "SETĂRI", 48, {1000, 200}, {}, Color::White());
    Frames();
    label.SetFontSize(60);
    TextScale::SetFactor(1.5f);
    Frames();
    EXPECT_EQ(label.DrawnSize(), 90);
    TextScale::SetFactor(1);
    Frames();
    EXPECT_EQ(label.FontSize(), 60);

    // The screens that fit a caption add a FitCaption of their own to a kit label.
    Text& tight = Kit::Label("Tight", canvas, "SETĂRI", 48, {100, 200}, {}, Color::White());
    tight.Owner().AddComponent<FitCaption>();
    Frames();
    EXPECT_LT(tight.FontSize(), 48);
    EXPECT_LE(tight.PreferredWidth(), 100);
}

}  // namespace
}  // namespace Lexiweave::App
