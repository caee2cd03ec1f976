#include "engine/ui/RedrawCheck.h"

#include <cstring>

namespace Engine {

// Lists are compared byte for byte, so a vertex must have no padding.
static_assert(sizeof(DrawVertex) == 2 * sizeof(Vec2) + sizeof(Color32));

RedrawCheck::BatchKey RedrawCheck::KeyOf(const DrawBatch& batch) {
    return {batch.texture ? batch.texture->Id() : 0, batch.texture ? batch.texture->Version() : 0, batch.firstIndex,
            batch.indexCount};
}

bool RedrawCheck::NeedsDrawing(const DrawList& list) const {
    if (!kept_ || !(list.screenSize == screenSize_) || !(list.clearColor == clearColor_)) return true;
    if (list.batches.size() != batches_.size() || list.vertices.size() != vertices_.size() ||
        list.indices.size() != indices_.size())
        return true;
    for (size_t i = 0; i < batches_.size(); ++i)
        if (!(KeyOf(list.batches[i]) == batches_[i])) return true;
    // The bytes, not the values: a vertex written the same way twice has the same bytes.
    return std::memcmp(list.vertices.data(), vertices_.data(), vertices_.size() * sizeof(DrawVertex)) != 0 ||
           std::memcmp(list.indices.data(), indices_.data(), indices_.size() * sizeof(int)) != 0;
}

void RedrawCheck::Drawn(const DrawList& list) {
    kept_ = true;
    screenSize_ = list.screenSize;
    clearColor_ = list.clearColor;
    batches_.clear();
    for (const DrawBatch& batch : list.batches) batches_.push_back(KeyOf(batch));
    vertices_.assign(list.vertices.begin(), list.vertices.end());
    indices_.assign(list.indices.begin(), list.indices.end());
}

}  // namespace Engine
