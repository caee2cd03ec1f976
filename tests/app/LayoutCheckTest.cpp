#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuizPlayFixture.h"
#include "app/LayoutCheck.h"
#include "app/SceneKit.h"
#include "engine/backend/sdl/SdlOffscreenTarget.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"

namespace {

using namespace Engine;
using Lexiweave::App::LayoutCheck::EdgeBars;
using Lexiweave::App::LayoutCheck::Problems;
namespace Kit = Lexiweave::SceneKit;

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

TEST(LayoutCheck, EdgeBarsAreEdgesLeftInTheClearColour) {
    constexpr uint32_t kClear = 0x1A1A1FFF, kPaint = 0x2E9E62FF;
    struct Case {
        const char* what;
        int barTop, barSide;  // rows and columns left clear at each edge
        uint32_t nearClear;   // what the first painted pixel holds
        size_t problems;
    };
    const Case cases[] = {
        {"painted to the edges", 0, 0, kPaint, 0},
        {"letterboxed above and below", 3, 0, kPaint, 2},
        {"pillarboxed at the sides", 0, 2, kPaint, 2},
        {"a painted pixel one step from the clear colour is still a bar", 0, 0, 0x1B1A1FFF, 4},
    };
    for (const Case& c : cases) {
        const int w = 20, h = 30;
        auto pixel = [&](int x, int y) {
            if (c.nearClear != kPaint) return c.nearClear;
            return y < c.barTop || y >= h - c.barTop || x < c.barSide || x >= w - c.barSide ? kClear : kPaint;
        };
        EXPECT_EQ(EdgeBars(w, h, pixel, kClear).size(), c.problems) << c.what;
    }
}

// A small screen of each fault, and of what is no fault: a caption inside
// its button, a price tag on its button, a veil over the whole screen. A
// caption too long for its button draws past the button's face.
TEST(LayoutCheck, FindsControlsAndTextsOffScreenOverlappingOrTooSmall) {
    World world;
    UIRuntime ui{world};
    world.SetScreenSize({360, 640});
    SceneObject& canvas = Kit::CanvasRoot("Canvas");
    Kit::TextButton("Play", canvas, "PLAY", {600, 160}, {0, 600}, Color::White(), nullptr, 56);
    Button& hint = Kit::TextButton("Hint", canvas, "A", {140, 140}, {-300, 300}, Color::White(), nullptr, 56);
    Kit::Label("Price", hint.Owner(), "10", 36, {100, 50}, {0, -95});
    Kit::TextButton("Tiny", canvas, "x", {100, 100}, {300, 300}, Color::White(), nullptr, 40);
    Kit::TextButton("Left", canvas, "L", {300, 150}, {-100, 0}, Color::White(), nullptr, 40);
    Kit::TextButton("Right", canvas, "R", {300, 150}, {100, 0}, Color::White(), nullptr, 40);
    Kit::Label("Small", canvas, "fine print", 24, {400, 60}, {0, -300});
    Kit::Label("Off", canvas, "over the edge", 48, {600, 80}, {500, -600});
    Kit::TextButton("Wide", canvas, "A LONG CAPTION", {300, 140}, {0, -500}, Color::White(), nullptr, 56);
    Kit::TextButton("Veil", canvas, "", {3000, 4000}, {}, Color{0, 0, 0, 0.5f}, nullptr).Owner().SetAsFirstSibling();
    world.Step(1 / 60.f);
    DrawList list;
    DrawListBuilder::Build(world, list);

    const std::vector<std::string> problems = Problems(world);
    const std::string all = Joined(problems);
    const char* expected[] = {"control Canvas/Tiny is 100 units across", "control Canvas/Left overlaps control Canvas/Right",
                              "text \"fine print\" is 24 units high", "text \"over the edge\" leaves the screen",
                              "text \"A LONG CAPTION\" spills out of control Canvas/Wide"};
    for (const char* e : expected) EXPECT_NE(all.find(e), std::string::npos) << e << " in\n" << all;
    EXPECT_EQ(problems.size(), std::size(expected)) << all;
}

// A popup's veil takes every touch behind it: what lies under it is out of
// the player's reach, the screen below (checked without the popup), and
// overlaps nothing, while the popup's own controls are checked.
TEST(LayoutCheck, WhatAVeilCoversOverlapsNothingAbove) {
    World world;
    UIRuntime ui{world};
    world.SetScreenSize({360, 640});
    SceneObject& canvas = Kit::CanvasRoot("Canvas");
    Kit::TextButton("Play", canvas, "PLAY", {600, 160}, {0, 0}, Color::White(), nullptr, 56);
    Kit::Label("Small", canvas, "fine print", 24, {400, 60}, {0, -300});
    SceneObject& veil = SceneObject::Create("Veil", &canvas);  // a plain picture that takes touches
    veil.Transform().SetCentered({3000, 4000});
    veil.AddComponent<Graphic>().SetColor(Color{0, 0, 0, 0.5f});
    Kit::TextButton("Close", canvas, "CLOSE", {400, 160}, {0, 40}, Color::White(), nullptr, 56);
    Kit::TextButton("Again", canvas, "AGAIN", {400, 160}, {0, -40}, Color::White(), nullptr, 56);
    world.Step(1 / 60.f);
    DrawList list;
    DrawListBuilder::Build(world, list);

    const std::string all = Joined(Problems(world));
    EXPECT_EQ(all.find("Canvas/Play"), std::string::npos) << all;
    EXPECT_EQ(all.find("PLAY"), std::string::npos) << all;
    EXPECT_EQ(all.find("fine print"), std::string::npos) << all;
    EXPECT_NE(all.find("control Canvas/Close overlaps control Canvas/Again"), std::string::npos) << all;
}

class GameScreenShapes : public QuizPlay::QuizApp {};

// The word game's screen on the phones players have, held either way, and on
// tablets and windows: painted to every edge, every control and text on
// screen, apart and large enough, the rewarded advert's offer included.
TEST_F(GameScreenShapes, TheWordGameScreenPassesTheChecksOnEveryScreenEitherWayUp) {
    struct Case {
        Vec2 screen;
        bool adverts;
    };
    for (const Case& c : {Case{{360, 800}, false}, Case{{412, 915}, true}, Case{{375, 667}, false},
                          Case{{1080, 1920}, true}, Case{{915, 412}, true}, Case{{800, 360}, false},
                          Case{{1280, 800}, true}, Case{{768, 1024}, true}}) {
        const Vec2 screen = c.screen;
        const std::string where = std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)) +
                                  (c.adverts ? " with adverts" : "");
        Lexiweave::App::SceneOptions options;
        options.advertsAvailable = c.adverts;  // a new player's first level shows no interstitial
        Launch("ro", "Main_Grid", options);
        world->SetScreenSize(screen);
        Step();
        Press(world->Find("Canvas/Screens/home/PlayButton"));
        StepSeconds(2);
        ASSERT_NE(world->Find("Canvas/Screens/game/LetterWheel"), nullptr) << where;
        SdlOffscreenTarget target;
        std::string error;
        ASSERT_TRUE(target.Create(int(screen.x), int(screen.y), error)) << error;
        DrawList list;
        DrawListBuilder::Build(*world, list);
        SdlRenderer(target.Renderer()).Render(list);
        std::vector<std::string> problems = Problems(*world);
        const Color32 c = Color32::From(list.clearColor);
        for (std::string& p : EdgeBars(int(screen.x), int(screen.y), [&](int x, int y) { return target.PixelAt(x, y); },
                                       uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | 0xFF))
            problems.push_back(p);
        EXPECT_TRUE(problems.empty()) << where << ":\n" << Joined(problems);
    }
}

}  // namespace
