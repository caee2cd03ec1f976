#pragma once
// A font at one pixel size, with its glyphs rendered into an atlas texture
// on demand (SDL2_ttf; works without a display). Text labels measure and
// build their glyph quads through it. The default font is DejaVu Sans (and
// DejaVu Sans Bold), found in the system font folder or under content/fonts.
// Glyphs are packed in rows into one atlas per font, which starts small and
// doubles when full; at its largest size it is cleared instead and refilled
// with the glyphs asked for from then on.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/Texture.h"

namespace Engine {

struct GlyphInfo {
    Rect uv;         // in the atlas, 0 … 1, y down
    Vec2 size;       // quad size in pixels
    Vec2 bearing;    // offset of the quad's top-left from the pen position (x right, y up from baseline)
    float advance = 0;
};

class Font {
public:
    // The shared font for a pixel size (and bold); null when no font file can be opened.
    static std::shared_ptr<Font> Get(int pixelSize, bool bold = false);
    // Forgets the fonts and where their files are (labels keep the fonts they hold).
    static void ClearCache();
    // Where DejaVu Sans is looked for first (the system font folder by
    // default; content/fonts comes next). Clears the cache.
    static void SetSystemFontFolder(std::filesystem::path folder);

    int PixelSize() const { return pixelSize_; }
    bool Bold() const { return bold_; }
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }  // negative
    float LineHeight() const { return lineHeight_; }
    // The glyph for a code point, rendered into the atlas when first needed.
    const GlyphInfo& Glyph(char32_t codePoint);
    float Kerning(char32_t left, char32_t right);
    // The atlas texture; a new one when the atlas grows.
    std::shared_ptr<Texture> Atlas() const { return atlas_; }
    // Bumped when the atlas grew or was started afresh: glyph uvs taken
    // before then are stale and meshes holding them must be rebuilt.
    uint64_t Generation() const { return generation_; }
    // Width of a single line of UTF-8 text in pixels.
    float MeasureWidth(std::string_view utf8);

    ~Font();

private:
    Font() = default;
    bool Place(int width, int height, int& x, int& y);
    bool GrowAtlas();
    void StartAtlasAfresh();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    int pixelSize_ = 0;
    bool bold_ = false;
    uint64_t generation_ = 0;
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    std::shared_ptr<Texture> atlas_;
    std::unordered_map<char32_t, GlyphInfo> glyphs_;
};

}  // namespace Engine
