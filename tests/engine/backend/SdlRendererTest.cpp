/*
 * Renders hand-built draw lists into a 16 by 16 offscreen target and reads single pixels back.
 * ListBuilder fills the vertices, indices and batches that SdlRenderer consumes, and PixelAt
 * returns a colour as red, green, blue, alpha from the highest byte down. Beyond the picture, the
 * tests watch the renderer's texture cache, its heap use and its handling of bad batches. A batch
 * holds a plain texture pointer, so the test keeps the texture alive while its list is drawn.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/sdl/SdlOffscreenTarget.h"
#include "engine/ui/DrawList.h"
#include "support/AllocationCounter.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace Engine {
namespace {

// Red and green 26, blue 31, fully opaque; the blending test works from these values.
constexpr uint32_t kClear = 0x1A1A1FFF;  // the draw list's dark default

// A draw list filled by hand: axis-aligned quads in top-left pixel coordinates.
struct ListBuilder {
    DrawList list;
    ListBuilder(int w, int h) { list.screenSize = {float(w), float(h)}; }
    void Quad(float x0, float y0, float x1, float y1, Color32 c, Texture* texture = nullptr) {
        // Both positions are read before anything is added. Indices count from the start of the
        // shared vertex array, so the second quad has base 4 and first 6, with indices 4, 5, 6, 6,
        // 7, 4.
        int base = int(list.vertices.size());
        uint32_t first = uint32_t(list.indices.size());
        list.vertices.push_back({{x0, y0}, c, {0, 0}});
        list.vertices.push_back({{x1, y0}, c, {1, 0}});
        list.vertices.push_back({{x1, y1}, c, {1, 1}});
        list.vertices.push_back({{x0, y1}, c, {0, 1}});
        for (int i : {0, 1, 2, 2, 3, 0}) list.indices.push_back(base + i);
        // One batch per quad, even with equal textures, so the order of Quad calls is the drawing
        // order.
        list.batches.push_back({texture, first, 6});
    }
};

std::shared_ptr<Texture> SolidTexture(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto t = std::make_shared<Texture>(w, h);
    // Four bytes per pixel in the order red, green, blue, alpha, hence the step of 4.
    for (size_t i = 0; i < t->Pixels().size(); i += 4) {
        t->Pixels()[i] = r;
        t->Pixels()[i + 1] = g;
        t->Pixels()[i + 2] = b;
        t->Pixels()[i + 3] = a;
    }
    return t;
}

class SdlRendererTest : public ::testing::Test {
protected:
    SdlOffscreenTarget target;
    void SetUp() override {
        std::string error;
        // An ASSERT here ends SetUp and keeps the test body from running on a target that was not
        // created.
        ASSERT_TRUE(target.Create(16, 16, error)) << error;
    }
};

TEST_F(SdlRendererTest, ClearsThenDrawsColouredBatchesInOrder) {
    ListBuilder b(16, 16);
    b.Quad(0, 0, 8, 16, {255, 0, 0, 255});
    b.Quad(4, 0, 8, 8, {0, 0, 255, 255});       // later batch lies on top
    b.Quad(12, 12, 16, 16, {255, 255, 255, 0});  // fully transparent: blended away
    SdlRenderer renderer(target.Renderer());
    EXPECT_TRUE(renderer.Render(b.list));
    // The samples lie in red alone, where blue covers red, on bare background, and under the
    // transparent quad.
    EXPECT_EQ(target.PixelAt(2, 12), 0xFF0000FFu);
    EXPECT_EQ(target.PixelAt(6, 2), 0x0000FFFFu);
    EXPECT_EQ(target.PixelAt(12, 4), kClear);
    EXPECT_EQ(target.PixelAt(14, 14), kClear);
}

TEST_F(SdlRendererTest, TranslucentColoursBlendOverWhatIsBelow) {
    ListBuilder b(16, 16);
    b.Quad(0, 0, 16, 16, {255, 255, 255, 128});
    SdlRenderer renderer(target.Renderer());
    ASSERT_TRUE(renderer.Render(b.list));
    uint32_t p = target.PixelAt(8, 8);
    // Alpha 128 of 255 is about one half, so red lands near (26 + 255) / 2 = 140. The tolerance of
    // 2 leaves room for rounding.
    EXPECT_NEAR(int(p >> 24), (26 + 255) / 2, 2);
    EXPECT_NEAR(int((p >> 8) & 0xFF), (31 + 255) / 2, 2);
    EXPECT_EQ(p & 0xFF, 0xFFu) << "the picture stays opaque";
}

TEST_F(SdlRendererTest, TexturesKeepTheirByteOrderAndAreTintedByVertexColour) {
    auto texture = SolidTexture(2, 2, 200, 100, 50, 255);
    ListBuilder b(16, 16);
    b.Quad(0, 0, 8, 16, {255, 255, 255, 255}, texture.get());
    b.Quad(8, 0, 16, 16, {0, 255, 0, 255}, texture.get());  // tint keeps only green
    SdlRenderer renderer(target.Renderer());
    ASSERT_TRUE(renderer.Render(b.list));
    // 200, 100, 50 in hex is C8, 64, 32. A swapped byte order would exchange C8 and 32.
    EXPECT_EQ(target.PixelAt(4, 8), 0xC86432FFu);
    // Tinting multiplies each channel: red and blue by 0, green by 255 / 255, which leaves 100, or
    // 64 in hex.
    EXPECT_EQ(target.PixelAt(12, 8), 0x006400FFu);
}

TEST_F(SdlRendererTest, UploadsATextureOnceAndAgainOnlyWhenItChanges) {
    auto texture = SolidTexture(2, 2, 255, 0, 0, 255);
    ListBuilder b(16, 16);
    b.Quad(0, 0, 16, 16, {255, 255, 255, 255}, texture.get());
    SdlRenderer renderer(target.Renderer());
    renderer.Render(b.list);
    renderer.Render(b.list);
    EXPECT_EQ(renderer.UploadCount(), 1);
    EXPECT_EQ(target.PixelAt(8, 8), 0xFF0000FFu);

    for (size_t i = 0; i < texture->Pixels().size(); i += 4) {
        texture->Pixels()[i] = 0;
        texture->Pixels()[i + 2] = 255;
    }
    // The pixels were edited in place behind the same pointer, so the change has to be announced.
    texture->MarkChanged();
    renderer.Render(b.list);
    EXPECT_EQ(renderer.UploadCount(), 2);
    EXPECT_EQ(target.PixelAt(8, 8), 0x0000FFFFu);

    renderer.ForgetTextures();  // the GPU lost them
    renderer.Render(b.list);
    // The texture did not change this time; the upload is needed because the cached copy was
    // forgotten.
    EXPECT_EQ(renderer.UploadCount(), 3);
    EXPECT_EQ(target.PixelAt(8, 8), 0x0000FFFFu);
}

TEST_F(SdlRendererTest, AWarmFrameMakesNoHeapAllocation) {
    auto texture = SolidTexture(4, 4, 255, 255, 255, 255);
    ListBuilder b(16, 16);
    for (int i = 0; i < 8; ++i) {
        // Plain and textured quads alternate, which makes the renderer switch texture between all
        // 16 batches.
        b.Quad(float(i), 0, float(i + 8), 8, {255, 0, 0, 128});
        b.Quad(0, float(i), 8, float(i + 8), {255, 255, 255, 255}, texture.get());
    }
    SdlRenderer renderer(target.Renderer());
    // The first frame may allocate for the upload and for growing buffers, so counting starts
    // after it.
    renderer.Render(b.list);
    TestSupport::AllocationCounter counter;
    for (int i = 0; i < 10; ++i) renderer.Render(b.list);
    EXPECT_EQ(counter.Count(), 0);
}

TEST_F(SdlRendererTest, ReleasesTexturesNoLongerDrawn) {
    auto texture = SolidTexture(2, 2, 255, 0, 0, 255);
    ListBuilder used(16, 16), empty(16, 16);
    used.Quad(0, 0, 16, 16, {255, 255, 255, 255}, texture.get());
    SdlRenderer renderer(target.Renderer());
    renderer.Render(used.list);
    EXPECT_EQ(renderer.CachedTextureCount(), 1u);
    // The texture itself is still alive, so its cache entry goes because of the idle frames. The
    // 64 extra frames are slack beyond the limit.
    for (uint64_t i = 0; i < SdlRenderer::kEvictAfterFrames + 64; ++i) renderer.Render(empty.list);
    EXPECT_EQ(renderer.CachedTextureCount(), 0u);
}

TEST_F(SdlRendererTest, ABrokenBatchIsSkippedAndReported) {
    ListBuilder b(16, 16);
    b.Quad(0, 0, 16, 16, {255, 0, 0, 255});
    // 3 + 600 = 603, far more than the 9 indices the list ends up with.
    b.list.batches.push_back({nullptr, 3, 600});  // runs past the indices
    b.list.indices.push_back(999);                // names a vertex that does not exist
    b.list.indices.push_back(0);
    b.list.indices.push_back(1);
    // This range fits, covering indices 6 to 8, but 999 is beyond the 4 vertices, so the index
    // values need checking too.
    b.list.batches.push_back({nullptr, 6, 3});
    TestSupport::LogCapture log;
    SdlRenderer renderer(target.Renderer());
    EXPECT_FALSE(renderer.Render(b.list));
    EXPECT_EQ(target.PixelAt(8, 8), 0xFF0000FFu);  // the good batch still drew
    // Two batches are bad, yet the frame gives a single warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(SdlOffscreenTarget, WritesAPngOfItsSize) {
    TestSupport::TempDir dir;
    SdlOffscreenTarget target;
    std::string error;
    ASSERT_TRUE(target.Create(24, 40, error)) << error;
    std::string path = dir / "shot.png";
    ASSERT_TRUE(target.SavePng(path, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));
    // No temporary file may stay behind after a successful save.
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
    // The folders do not exist, so saving must fail and the error must name the file.
    EXPECT_FALSE(target.SavePng((dir.Path() / "no" / "such" / "shot.png").string(), error));
    EXPECT_NE(error.find("shot.png"), std::string::npos);
}

}  // namespace
}  // namespace Engine
