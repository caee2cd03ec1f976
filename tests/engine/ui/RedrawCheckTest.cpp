// A frame is drawn only when what it would draw differs from the last frame
// drawn: any change to a vertex, an index, a batch, a texture's pixels, the
// screen or the clear colour draws it; an equal list does not.

#include "engine/ui/RedrawCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Engine {
namespace {

// A small frame to alter: indices 0 to 2 are drawn without a texture and 3 to 5 with one. Both
// textures are 2 × 2, so swapping them changes which texture is used and not its size.
struct Fixture {
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(2, 2);
    std::shared_ptr<Texture> other = std::make_shared<Texture>(2, 2);
    DrawList list;

    Fixture() {
        list.screenSize = {540, 960};
        for (int i = 0; i < 6; ++i)
            list.vertices.push_back({{float(i * 10), float(i * 20)}, Color32{10, 20, 30, 255}, {0.5f, 0.5f}});
        list.indices = {0, 1, 2, 3, 4, 5};
        list.batches = {{nullptr, 0, 3}, {texture.get(), 3, 3}};
    }
};

TEST(RedrawCheckTest, AFrameIsDrawnOnlyWhenWhatItDrawsChanged) {
    // Some changes are easy to miss. The split adds an empty batch, so the same indices are
    // covered but the batch list differs. Marking the texture changed leaves every value in the
    // list as it was, pointer included, so the check must also ask the texture.
    const struct {
        const char* what;
        std::function<void(Fixture&)> change;
    } cases[] = {
        {"a vertex moved", [](Fixture& f) { f.list.vertices[4].position.x += 0.25f; }},
        {"a vertex's colour", [](Fixture& f) { f.list.vertices[0].color.a = 254; }},
        {"a texture coordinate", [](Fixture& f) { f.list.vertices[5].uv.y = 0.75f; }},
        {"an index", [](Fixture& f) { f.list.indices[2] = 1; }},
        {"another texture", [](Fixture& f) { f.list.batches[1].texture = f.other.get(); }},
        {"the texture's pixels", [](Fixture& f) { f.texture->MarkChanged(); }},
        {"a batch split in two", [](Fixture& f) { f.list.batches = {{nullptr, 0, 3}, {f.texture.get(), 3, 0}, {f.texture.get(), 3, 3}}; }},
        {"one more vertex", [](Fixture& f) { f.list.vertices.push_back(f.list.vertices.back()); }},
        {"the screen's size", [](Fixture& f) { f.list.screenSize = {960, 540}; }},
        {"the clear colour", [](Fixture& f) { f.list.clearColor.g = 0.5f; }},
    };
    for (const auto& c : cases) {
        // A new fixture and check for each case keep one change from hiding another.
        Fixture f;
        RedrawCheck check;
        EXPECT_TRUE(check.NeedsDrawing(f.list)) << "the first frame";
        check.Drawn(f.list);
        // The copy holds its vertices, indices and batches at other addresses, so only a
        // comparison by content finds it equal.
        DrawList same = f.list;
        EXPECT_FALSE(check.NeedsDrawing(same)) << "an equal list";
        c.change(f);
        EXPECT_TRUE(check.NeedsDrawing(f.list)) << c.what;
        check.Drawn(f.list);
        EXPECT_FALSE(check.NeedsDrawing(f.list)) << c.what << ", once drawn";
        // Forgetting must force a draw even though the list has just been found unchanged.
        check.Forget();
        EXPECT_TRUE(check.NeedsDrawing(f.list)) << c.what << ", after the window lost its pixels";
    }
}

}  // namespace
}  // namespace Engine
