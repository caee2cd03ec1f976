#include "engine/ui/Texture.h"

#include <atomic>

namespace Engine {
namespace {
std::atomic<uint64_t> gNextTextureId{1};
}

Texture::Texture(int width, int height)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height) * 4, 0), id_(gNextTextureId++) {}

}  // namespace Engine
