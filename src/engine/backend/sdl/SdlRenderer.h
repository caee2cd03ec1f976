#pragma once
// Draws a DrawList through an SDL renderer (a window's, or a software one
// over a surface for screenshots): clears to the list's clear colour (which
// also fills the letterbox bars around the canvas), then one
// SDL_RenderGeometry call per batch with alpha blending. Textures are
// uploaded from their RGBA pixels on first use, uploaded again when their
// version changes, filtered linearly, and dropped once no batch has used
// them for a while.
//
// Most of a frame is what the last frame drew: backgrounds, panels, the
// board, the text of a screen at rest. So the renderer keeps the last frame
// in a picture of the output's size and compares the new list with the last,
// batch by batch (texture and version, vertices, indices). Only where a
// batch changed (where it was, and where it is now) is the picture drawn
// again: each such rectangle is filled with the clear colour and every batch
// that reaches into it is drawn again, in order, clipped to it; then the
// picture is copied to the output. Outside those rectangles every pixel is
// drawn by the same batches in the same order as before, and inside them
// clipping changes no pixel, so the frame looks exactly as a full redraw;
// blended full-screen layers are no longer rasterised every frame. That
// holds for SDL's software renderer (screenshots, and windows without a
// GPU), which does it; through a GPU every frame is drawn directly, whole.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class DrawList;
struct DrawBatch;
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

    // Keeping the last frame (on unless switched off, for comparisons), and
    // the share of the output the last frame drew again (1: all of it).
    void SetKeepLastFrame(bool on);
    float RedrawnShare() const { return redrawnShare_; }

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
    bool DrawOne(const DrawList& list, const DrawBatch& batch);
    struct Box {
        float x0, y0, x1, y1;  // pixels; empty when x1 < x0
    };
    // What a batch drew: its texture and version, its vertices and indices
    // (counted from its first vertex) and where its vertices lie.
    struct DrawnBatch {
        uint64_t textureId = 0, textureVersion = 0;
        size_t firstVertex = 0, vertexBytes = 0;  // in drawnVertices_
        size_t firstIndex = 0, indexCount = 0;    // in drawnIndices_
        Box box{};
    };
    // Where the new list differs from the last frame's, as pixel rectangles.
    void ChangedAreas(const DrawList& list, std::vector<Box>& out) const;
    void MeasureBatches(const DrawList& list);
    double ChangedRects(int width, int height);
    struct PixelRect {
        int x, y, w, h;
    };
    struct Rgba {
        uint8_t r, g, b, a;
    };
    bool DrawInto(const DrawList& list, const PixelRect* rect, Rgba clear);
    bool RenderKept(const DrawList& list, int width, int height, Rgba clear, bool hadPicture);
    void Remember(const DrawList& list);
    bool PictureFits(int width, int height);
    void DropPicture();

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> textures_;  // by Texture::Id
    std::vector<int> indices_;  // one batch's indices, from its first vertex (reused)
    std::vector<float> uvs_;    // one batch's texture coordinates, clamped (reused)
    // The last frame: its batches, and the picture it drew.
    std::vector<DrawnBatch> drawn_;
    std::vector<unsigned char> drawnVertices_;
    std::vector<int> drawnIndices_;
    std::vector<PixelRect> rects_;  // this frame's pixel rectangles to draw again (reused)
    std::vector<Box> boxes_, changed_;  // this frame's batch boxes, and the areas to draw again (reused)
    uint32_t drawnClear_ = 0;
    SDL_Texture* picture_ = nullptr;  // null: no last frame kept
    int pictureWidth_ = 0, pictureHeight_ = 0;
    bool keepLastFrame_ = true;
    float redrawnShare_ = 1;
    uint64_t frame_ = 0;
    int uploads_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace Engine
