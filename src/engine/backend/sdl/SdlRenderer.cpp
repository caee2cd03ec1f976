#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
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
    DropPicture();  // a lost device lost the picture too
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

void SdlRenderer::SetKeepLastFrame(bool on) {
    keepLastFrame_ = on;
    if (!on) DropPicture();
}

void SdlRenderer::DropPicture() {
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    pictureWidth_ = pictureHeight_ = 0;
    drawn_.clear();
}

bool SdlRenderer::PictureFits(int width, int height) {
    if (picture_ && pictureWidth_ == width && pictureHeight_ == height) return true;
    DropPicture();
    if (width <= 0 || height <= 0) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return false;
    // Only SDL's own rasteriser is known to draw a batch alike onto the
    // picture and onto the output, clipped or not. Mesa's llvmpipe, for one,
    // rounds a few blended pixels a hair differently (by one in 255) drawing
    // into a texture than into the window: a GPU draws the frame directly.
    if (!(info.flags & SDL_RENDERER_SOFTWARE) && std::string(info.name ? info.name : "") != "software") return false;
    // The output's own format, so drawing on the picture is drawing on the output.
    Uint32 format = SDL_PIXELFORMAT_RGBA32;  // the offscreen target's surface
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_)) format = SDL_GetWindowPixelFormat(window);
    picture_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!picture_) return false;
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
    pictureWidth_ = width;
    pictureHeight_ = height;
    return true;
}

namespace {

// The lowest and highest vertex a batch uses; false when it is unusable.
bool BatchRange(const DrawList& list, const DrawBatch& batch, int& lo, int& hi) {
    if (batch.indexCount == 0 || size_t(batch.firstIndex) + batch.indexCount > list.indices.size()) return false;
    const int* first = list.indices.data() + batch.firstIndex;
    lo = hi = first[0];
    for (uint32_t i = 1; i < batch.indexCount; ++i) {
        lo = std::min(lo, first[i]);
        hi = std::max(hi, first[i]);
    }
    return lo >= 0 && hi < int(list.vertices.size());
}

}  // namespace

void SdlRenderer::ChangedAreas(const DrawList& list, std::vector<Box>& out) const {
    const auto* base = reinterpret_cast<const unsigned char*>(list.vertices.data());
    auto add = [&](Box box) {
        if (box.x1 < box.x0) return;
        // Merge with every area it touches, until it touches none.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t i = 0; i < out.size(); ++i) {
                const Box& o = out[i];
                if (box.x0 <= o.x1 + 1 && o.x0 <= box.x1 + 1 && box.y0 <= o.y1 + 1 && o.y0 <= box.y1 + 1) {
                    box = {std::min(box.x0, o.x0), std::min(box.y0, o.y0), std::max(box.x1, o.x1), std::max(box.y1, o.y1)};
                    out.erase(out.begin() + std::ptrdiff_t(i));
                    merged = true;
                    break;
                }
            }
        }
        out.push_back(box);
        if (out.size() > 8) {  // scattered changes: one area holding them all
            Box all = out[0];
            for (const Box& o : out)
                all = {std::min(all.x0, o.x0), std::min(all.y0, o.y0), std::max(all.x1, o.x1), std::max(all.y1, o.y1)};
            out.assign(1, all);
        }
    };
    const size_t n = std::min(list.batches.size(), drawn_.size());
    for (size_t i = 0; i < n; ++i) {
        const DrawBatch& batch = list.batches[i];
        const DrawnBatch& was = drawn_[i];
        bool same = (batch.texture ? batch.texture->Id() : 0) == was.textureId &&
                    (batch.texture ? batch.texture->Version() : 0) == was.textureVersion &&
                    batch.indexCount == was.indexCount;
        int lo = 0, hi = 0;
        if (same && BatchRange(list, batch, lo, hi)) {
            const size_t bytes = size_t(hi - lo + 1) * sizeof(DrawVertex);
            same = bytes == was.vertexBytes &&
                   std::memcmp(base + size_t(lo) * sizeof(DrawVertex), drawnVertices_.data() + was.firstVertex, bytes) == 0;
            const int* first = list.indices.data() + batch.firstIndex;
            const int* before = drawnIndices_.data() + was.firstIndex;
            for (uint32_t k = 0; same && k < batch.indexCount; ++k) same = first[k] - lo == before[k];
        }
        if (!same) {
            add(was.box);
            add(boxes_[i]);
        }
    }
    for (size_t i = n; i < drawn_.size(); ++i) add(drawn_[i].box);
    for (size_t i = n; i < list.batches.size(); ++i) add(boxes_[i]);
}

void SdlRenderer::Remember(const DrawList& list) {
    drawn_.clear();
    drawnVertices_.clear();
    drawnIndices_.clear();
    const auto* base = reinterpret_cast<const unsigned char*>(list.vertices.data());
    for (size_t b = 0; b < list.batches.size(); ++b) {
        const DrawBatch& batch = list.batches[b];
        DrawnBatch& was = drawn_.emplace_back();
        was.textureId = batch.texture ? batch.texture->Id() : 0;
        was.textureVersion = batch.texture ? batch.texture->Version() : 0;
        was.box = boxes_[b];
        was.firstVertex = drawnVertices_.size();
        was.firstIndex = drawnIndices_.size();
        int lo = 0, hi = 0;
        if (!BatchRange(list, batch, lo, hi)) continue;  // drew nothing: nothing to compare but its count
        was.vertexBytes = size_t(hi - lo + 1) * sizeof(DrawVertex);
        drawnVertices_.insert(drawnVertices_.end(), base + size_t(lo) * sizeof(DrawVertex),
                              base + size_t(hi + 1) * sizeof(DrawVertex));
        was.indexCount = batch.indexCount;
        const int* first = list.indices.data() + batch.firstIndex;
        for (uint32_t k = 0; k < batch.indexCount; ++k) drawnIndices_.push_back(first[k] - lo);
    }
}

bool SdlRenderer::DrawOne(const DrawList& list, const DrawBatch& batch) {
    if (batch.indexCount == 0) return true;
    // SDL checks (and converts) every vertex it is given, so each call gets
    // only the vertices its batch uses, with indices counted from the first.
    int lo = 0, hi = 0;
    if (!BatchRange(list, batch, lo, hi)) return false;  // past the end: skip it rather than read beyond
    const int* first = list.indices.data() + batch.firstIndex;
    indices_.clear();
    for (uint32_t i = 0; i < batch.indexCount; ++i) indices_.push_back(first[i] - lo);
    const int count = hi - lo + 1;
    constexpr size_t stride = sizeof(DrawVertex);
    const unsigned char* v = reinterpret_cast<const unsigned char*>(list.vertices.data()) + size_t(lo) * stride;

    SDL_Texture* texture = batch.texture ? Upload(*batch.texture) : nullptr;
    if (batch.texture && !texture) return false;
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
    return SDL_RenderGeometryRaw(renderer_, texture, reinterpret_cast<const float*>(v + offsetof(DrawVertex, position)),
                                 int(stride), reinterpret_cast<const SDL_Color*>(v + offsetof(DrawVertex, color)),
                                 int(stride), uv, int(2 * sizeof(float)), count, indices_.data(), int(indices_.size()),
                                 int(sizeof(int))) == 0;
}

// Where each batch's vertices lie, in pixels.
void SdlRenderer::MeasureBatches(const DrawList& list) {
    boxes_.clear();
    for (const DrawBatch& batch : list.batches) {
        Box box{1, 1, 0, 0};
        int lo = 0, hi = 0;
        if (BatchRange(list, batch, lo, hi)) {
            box = {list.vertices[size_t(lo)].position.x, list.vertices[size_t(lo)].position.y,
                   list.vertices[size_t(lo)].position.x, list.vertices[size_t(lo)].position.y};
            for (int i = lo + 1; i <= hi; ++i) {
                const Vec2& p = list.vertices[size_t(i)].position;
                box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
            }
        }
        boxes_.push_back(box);
    }
}

// The pixel rectangles to draw again, a pixel wider than the changed vertices on
// every side; the share of the output they cover.
double SdlRenderer::ChangedRects(int width, int height) {
    rects_.clear();
    double area = 0;
    for (const Box& box : changed_) {
        int x0 = std::max(0, int(std::floor(box.x0)) - 1), y0 = std::max(0, int(std::floor(box.y0)) - 1);
        int x1 = std::min(width, int(std::ceil(box.x1)) + 1), y1 = std::min(height, int(std::ceil(box.y1)) + 1);
        if (x1 <= x0 || y1 <= y0) continue;
        rects_.push_back({x0, y0, x1 - x0, y1 - y0});
        area += double(x1 - x0) * double(y1 - y0);
    }
    return area / (double(width) * double(height));
}

// Clears `rect` (the whole output when null) and draws every batch that reaches into it.
bool SdlRenderer::DrawInto(const DrawList& list, const PixelRect* rect, Rgba clear) {
    bool ok = true;
    const SDL_Rect sdlRect = rect ? SDL_Rect{rect->x, rect->y, rect->w, rect->h} : SDL_Rect{};
    SDL_RenderSetClipRect(renderer_, rect ? &sdlRect : nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    if (rect) SDL_RenderFillRect(renderer_, &sdlRect);
    else SDL_RenderClear(renderer_);
    // Untextured geometry blends with the draw blend mode, textured with the texture's.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t i = 0; i < list.batches.size(); ++i) {
        const Box& box = boxes_[i];
        if (rect && (box.x1 < box.x0 || box.x1 < float(rect->x) - 1 || box.x0 > float(rect->x + rect->w) + 1 ||
                     box.y1 < float(rect->y) - 1 || box.y0 > float(rect->y + rect->h) + 1))
            continue;  // draws nothing inside this rectangle
        ok = DrawOne(list, list.batches[i]) && ok;
    }
    return ok;
}

// Draws into the kept picture only where batches changed since the last frame, then copies it out.
bool SdlRenderer::RenderKept(const DrawList& list, int width, int height, Rgba clear, bool hadPicture) {
    const Box whole{0, 0, float(width), float(height)};
    changed_.clear();
    if (hadPicture) ChangedAreas(list, changed_);
    else changed_.push_back(whole);
    const double share = ChangedRects(width, height);
    const bool everything = share > 0.6;
    bool ok = true;
    if (everything) ok = DrawInto(list, nullptr, clear);
    else
        for (const PixelRect& rect : rects_) ok = DrawInto(list, &rect, clear) && ok;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    redrawnShare_ = everything ? 1.0f : float(share);
    if (SDL_RenderCopy(renderer_, picture_, nullptr, nullptr) != 0) {
        DropPicture();
        return false;
    }
    Remember(list);
    return ok;
}

bool SdlRenderer::Render(const DrawList& list) {
    ++frame_;
    const Color& c = list.clearColor;
    const Rgba clear{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    const uint32_t clearKey = uint32_t(clear.r) << 24 | uint32_t(clear.g) << 16 | uint32_t(clear.b) << 8 | clear.a;
    MeasureBatches(list);

    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const bool hadPicture = picture_ && pictureWidth_ == width && pictureHeight_ == height && clearKey == drawnClear_;
    bool ok = true;
    if (keepLastFrame_ && PictureFits(width, height) && SDL_SetRenderTarget(renderer_, picture_) == 0) {
        ok = RenderKept(list, width, height, clear, hadPicture);
        if (picture_) drawnClear_ = clearKey;
    } else {
        if (picture_) DropPicture();
        redrawnShare_ = 1;
        ok = DrawInto(list, nullptr, clear);
    }
    if (!ok && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Warning(std::string("Renderer: a batch could not be drawn: ") + SDL_GetError());
    }
    if (frame_ % 64 == 0) EvictUnused();
    return ok;
}

}  // namespace Engine
