#pragma once
// Draws a DrawList through an SDL renderer (a window's, or a software one
// over a surface for screenshots): clears to the list's clear colour (which
// also fills the letterbox bars around the canvas), then one
// SDL_RenderGeometry call per batch with alpha blending. Textures are
// uploaded from their RGBA pixels on first use, uploaded again when their
// version changes, filtered linearly, and dropped once no batch has used
// them for a while.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class DrawList;
class Texture;

class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the whole list; false when SDL refused a batch (logged once per run).
    bool Render(const DrawList& list);

    // Drops every upload, so each texture is uploaded again on its next draw
    // (after SDL_RENDER_DEVICE_RESET, when the GPU lost them).
    void ForgetTextures();

    // Uploads so far (first uploads and re-uploads), and textures held now.
    int UploadCount() const { return uploads_; }
    size_t CachedTextureCount() const { return textures_.size(); }

    // Frames a texture may go unused before its upload is released.
    static constexpr uint64_t kEvictAfterFrames = 300;

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
        uint64_t lastUsedFrame = 0;
    };
    SDL_Texture* Upload(Texture& texture);
    void EvictUnused();

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> textures_;  // by Texture::Id
    std::vector<int> indices_;  // one batch's indices, from its first vertex (reused)
    std::vector<float> uvs_;    // one batch's texture coordinates, clamped (reused)
    uint64_t frame_ = 0;
    int uploads_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace Engine
