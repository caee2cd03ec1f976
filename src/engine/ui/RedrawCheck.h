#pragma once
// Whether a frame needs drawing at all. It keeps what the last frame drawn
// held (the screen size, the clear colour, each batch's texture and the
// texture's version, every vertex and index) and compares the next frame's
// list with it: an equal list draws the same pixels, so that frame is not
// drawn, and an idle screen makes no draw calls until input, an animation,
// a timer or a load changes what it shows. A window whose pixels went
// (exposed, resized, its renderer reset) is drawn again after Forget().

#include <cstdint>
#include <vector>

#include "engine/ui/DrawList.h"

namespace Engine {

class RedrawCheck {
public:
    // True when `list` differs from the last list drawn, or nothing was drawn since Forget().
    bool NeedsDrawing(const DrawList& list) const;
    // `list` has been drawn and presented.
    void Drawn(const DrawList& list);
    void Forget() { kept_ = false; }

private:
    struct BatchKey {
        uint64_t textureId = 0, textureVersion = 0;
        uint32_t firstIndex = 0, indexCount = 0;
        bool operator==(const BatchKey&) const = default;
    };
    static BatchKey KeyOf(const DrawBatch& batch);

    bool kept_ = false;
    Vec2 screenSize_{};
    Color clearColor_{};
    std::vector<BatchKey> batches_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace Engine
