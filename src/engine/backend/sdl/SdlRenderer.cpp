#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/DrawList.h"

namespace Engine {
namespace {

// DrawVertex is handed to SDL as-is through strides, so its fields must have
// the layout SDL reads.
static_assert(sizeof(Vec2) == 2 * sizeof(float));
static_assert(sizeof(Color32) == sizeof(SDL_Color));
static_assert(offsetof(Color32, r) == offsetof(SDL_Color, r) && offsetof(Color32, a) == offsetof(SDL_Color, a));

Uint8 ToByte(float v) { return Uint8(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); }

}  // namespace

SdlRenderer::~SdlRenderer() { ForgetTextures(); }

SDL_Texture* SdlRenderer::Upload(Texture& texture) {
    Entry& entry = textures_[texture.Id()];
    entry.lastUsedFrame = frame_;
    if (entry.texture && entry.version == texture.Version()) return entry.texture;
    if (texture.Width() <= 0 || texture.Height() <= 0 ||
        texture.Pixels().size() < size_t(texture.Width()) * size_t(texture.Height()) * 4)
        return nullptr;
    int w = 0, h = 0;
    if (entry.texture) SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
    if (entry.texture && (w != texture.Width() || h != texture.Height())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        // RGBA32 names the byte order R, G, B, A in memory on any endianness,
        // which is how Texture keeps its pixels.
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          texture.Width(), texture.Height());
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(entry.texture, nullptr, texture.Pixels().data(), texture.Width() * 4);
    entry.version = texture.Version();
    ++uploads_;
    return entry.texture;
}

void SdlRenderer::ForgetTextures() {
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
    textures_.clear();
}

void SdlRenderer::EvictUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsedFrame > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlRenderer::Render(const DrawList& list) {
    ++frame_;
    const Color& c = list.clearColor;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderClear(renderer_);
    // Untextured geometry blends with the draw blend mode, textured with the texture's.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    bool ok = true;
    const int vertexCount = int(list.vertices.size());
    const auto* base = reinterpret_cast<const unsigned char*>(list.vertices.data());
    constexpr size_t stride = sizeof(DrawVertex);
    for (const DrawBatch& batch : list.batches) {
        if (batch.indexCount == 0) continue;
        if (size_t(batch.firstIndex) + batch.indexCount > list.indices.size()) {
            ok = false;  // a batch past the end of the indices: skip it rather than read beyond
            continue;
        }
        // SDL checks (and converts) every vertex it is given, so each call gets
        // only the vertices its batch uses, with indices counted from the first.
        const int* first = list.indices.data() + batch.firstIndex;
        int lo = first[0], hi = first[0];
        for (uint32_t i = 1; i < batch.indexCount; ++i) {
            lo = std::min(lo, first[i]);
            hi = std::max(hi, first[i]);
        }
        if (lo < 0 || hi >= vertexCount) {
            ok = false;
            continue;
        }
        indices_.clear();
        for (uint32_t i = 0; i < batch.indexCount; ++i) indices_.push_back(first[i] - lo);
        const int count = hi - lo + 1;
        const unsigned char* v = base + size_t(lo) * stride;

        SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
        if (batch.texture && !texture) {
            ok = false;
            continue;
        }
        const float* uv = nullptr;
        if (texture) {
            // SDL refuses texture coordinates outside 0 … 1; soft edges reach a
            // hair beyond, which clamping draws the same.
            uvs_.clear();
            for (int i = 0; i < count; ++i) {
                const Vec2& t = reinterpret_cast<const DrawVertex*>(v)[i].uv;
                uvs_.push_back(std::clamp(t.x, 0.0f, 1.0f));
                uvs_.push_back(std::clamp(t.y, 0.0f, 1.0f));
            }
            uv = uvs_.data();
        }
        if (SDL_RenderGeometryRaw(renderer_, texture, reinterpret_cast<const float*>(v + offsetof(DrawVertex, position)),
                                  int(stride), reinterpret_cast<const SDL_Color*>(v + offsetof(DrawVertex, color)),
                                  int(stride), uv, int(2 * sizeof(float)), count, indices_.data(),
                                  int(indices_.size()), int(sizeof(int))) != 0)
            ok = false;
    }
    if (!ok && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Warning(std::string("Renderer: a batch could not be drawn: ") + SDL_GetError());
    }
    if (frame_ % 64 == 0) EvictUnused();
    return ok;
}

}  // namespace Engine
