/*
 * Runs the app with command-line options just as a user would, lets it write a PNG, and loads that
 * file again to look at its pixels. Shoot does the run and the loading, and Pixel makes colours
 * comparable as single numbers. The tests sample a grid of points instead of comparing with a
 * stored picture, so changes to the demo's design do not break them.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>

#include "app/App.h"
#include "support/TempDir.h"

namespace Lexiweave::App {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Runs the app's screenshot path and loads the picture it wrote, as RGBA.
SurfacePtr Shoot(const TestSupport::TempDir& dir, const std::string& size) {
    std::string path = dir / "demo.png";
    std::string error;
    auto options = Options::Parse({"--scene", "ui-demo", "--frames", "30", "--size", size, "--screenshot", path}, error);
    EXPECT_TRUE(options) << error;
    std::ostringstream out, err;
    EXPECT_EQ(Run(*options, out, err), 0) << err.str();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order in memory as R, G, B, A on every platform, and Pixel relies on
    // that. The converted surface is a separate copy, so the loaded one is freed here; a failed
    // load gives a null pointer.
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    return SurfacePtr(rgba, SDL_FreeSurface);
}

uint32_t Pixel(const SDL_Surface& s, int x, int y) {
    // Rows are pitch bytes apart, which may be more than width times 4. Opaque red, for example,
    // comes out as 0xFF0000FF.
    const auto* p = static_cast<const uint8_t*>(s.pixels) + y * s.pitch + x * 4;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

TEST(Screenshot, TheDemoIsWrittenAtTheScreenSizeAndShowsSomething) {
    TestSupport::TempDir dir;
    SurfacePtr shot = Shoot(dir, "1080x1920");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 1080);
    EXPECT_EQ(shot->h, 1920);
    std::set<uint32_t> colours;
    // Every seventh pixel both ways is 155 × 275 points, plenty to find 50 colours without reading
    // the whole picture.
    for (int y = 0; y < shot->h; y += 7)
        for (int x = 0; x < shot->w; x += 7) colours.insert(Pixel(*shot, x, y));
    EXPECT_GT(colours.size(), 50u) << "a demo screen has shapes, text and blends, not one flat colour";
}

TEST(Screenshot, AWiderScreenIsLetterboxedWithTheCanvasCentred) {
    TestSupport::TempDir dir;
    SurfacePtr shot = Shoot(dir, "1600x900");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->w, 1600);
    // The canvas keeps its portrait shape (506 × 900 here), centred: the bars
    // at either side are the plain clear colour from top to bottom.
    const uint32_t bar = Pixel(*shot, 0, 0);
    // With a canvas 506 wide, each bar is (1600 − 506) / 2 = 547 pixels wide. Columns 10 and 1590
    // therefore lie well inside the bars, and column 800, sampled below, runs through the middle
    // of the canvas.
    for (int y = 0; y < shot->h; y += 50) {
        EXPECT_EQ(Pixel(*shot, 10, y), bar);
        EXPECT_EQ(Pixel(*shot, 1590, y), bar);
    }
    std::set<uint32_t> middle;
    for (int y = 0; y < shot->h; y += 5) middle.insert(Pixel(*shot, 800, y));
    EXPECT_GT(middle.size(), 3u);
}

}  // namespace
}  // namespace Lexiweave::App
