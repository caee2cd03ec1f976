/*
 * Opens fonts through SDL_ttf and packs their glyphs into a growing texture. Font::Get looks in a
 * cache shared by the whole program, and on a miss starts the library, finds the font file and
 * creates the first atlas. Glyph does the drawing work: it renders a character, trims it to its
 * ink, asks Place for a spot, and falls back on GrowAtlas and then StartAtlasAfresh when there is
 * none. Both fallbacks bump generation_, so texture coordinates are only good for the generation
 * they were read in.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Utf8CodePoints.h"
#include "engine/io/ContentFolder.h"

namespace Engine {
namespace {

constexpr int kPadding = 1;  // empty pixels around each glyph, so neighbours never bleed in
constexpr int kMaxAtlasSide = 2048;  // beyond it the atlas is started afresh instead

bool InitTtf() {
    // The static initialiser runs once, so a failed start is logged once and remembered for the
    // rest of the run.
    static const bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(std::string("[Font] SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

// Where the font files are, looked up once (again after ClearCache).
struct FontFiles {
    std::filesystem::path systemFolder = "/usr/share/fonts/truetype/dejavu";
    bool searched = false;
    std::string regular, bold;
};

FontFiles& Files() {
    static FontFiles files;
    return files;
}

std::string FindFontFile(const char* file) {
    // The system folder wins over the content folder when both hold the file. The error_code
    // overload makes an unreadable path count as absent instead of throwing.
    const std::filesystem::path candidates[] = {Files().systemFolder / file, ContentFolder::Root() / "fonts" / file};
    std::error_code ec;
    for (const auto& path : candidates)
        if (std::filesystem::is_regular_file(path, ec)) return path.string();
    return {};
}

const std::string& FontFile(bool bold) {
    FontFiles& files = Files();
    if (!files.searched) {
        // Set before the search, so a search that finds nothing is not repeated, nor its error
        // logged again, until ClearCache.
        files.searched = true;
        files.regular = FindFontFile("DejaVuSans.ttf");
        files.bold = FindFontFile("DejaVuSans-Bold.ttf");
        // Each face stands in for the other: bold falls back to regular here, regular to bold
        // below. Both paths stay empty only when neither file exists, and Font::Get then returns
        // null.
        if (files.bold.empty()) files.bold = files.regular;  // bold drawn regular beats no text
        if (files.regular.empty()) {
            files.regular = files.bold;
            if (files.regular.empty())
                Log::Error("[Font] No font file found: looked for DejaVuSans.ttf in " + files.systemFolder.string() +
                           " and " + (ContentFolder::Root() / "fonts").string() + "; text will not be drawn");
        }
    }
    return bold ? files.bold : files.regular;
}

// Fonts by (pixel size, bold); a failed open is remembered as null so it is reported once.
std::map<std::pair<int, bool>, std::shared_ptr<Font>>& Cache() {
    static std::map<std::pair<int, bool>, std::shared_ptr<Font>> cache;
    return cache;
}

}  // namespace

struct Font::Impl {
    TTF_Font* font = nullptr;
    // The pen is the top-left corner of the next free spot in the current row; rowHeight is the
    // tallest glyph placed in that row so far.
    int penX = kPadding, penY = kPadding, rowHeight = 0;
    ~Impl() {
        if (font) TTF_CloseFont(font);
    }
};

// Defined here because destroying the unique_ptr needs the complete Impl type.
Font::~Font() = default;

std::shared_ptr<Font> Font::Get(int pixelSize, bool bold) {
    // Clamped before the key is made, so sizes of 0 or less share the entry for size 1.
    pixelSize = std::max(pixelSize, 1);
    auto key = std::make_pair(pixelSize, bold);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    std::shared_ptr<Font> result;
    if (InitTtf()) {
        const std::string& path = FontFile(bold);
        if (!path.empty()) {
            if (TTF_Font* ttf = TTF_OpenFont(path.c_str(), pixelSize)) {
                // The constructor is private, which rules out make_shared.
                result.reset(new Font());
                result->impl_ = std::make_unique<Impl>();
                result->impl_->font = ttf;
                result->pixelSize_ = pixelSize;
                result->bold_ = bold;
                result->ascent_ = float(TTF_FontAscent(ttf));
                result->descent_ = float(TTF_FontDescent(ttf));
                result->lineHeight_ = float(TTF_FontLineSkip(ttf));
                // Room for the letters of a few words to start with; it grows
                // as more are asked for.
#if defined(__EMSCRIPTEN__)
                // A phone's browser holds each atlas twice (here and in its
                // graphics process), and most sizes show a handful of letters:
                // every atlas starts at the smallest side and doubles as it fills.
                const int side = 256;
#else
                const int side = pixelSize <= 24 ? 256 : (pixelSize <= 64 ? 512 : 1024);
#endif
                result->atlas_ = std::make_shared<Texture>(side, side);
                result->atlas_->SetName("font atlas " + std::to_string(pixelSize) + (bold ? " bold" : ""));
            } else {
                Log::Error("[Font] Could not open " + path + ": " + TTF_GetError());
            }
        }
    }
    // Failures are stored too: a null entry keeps returning null until ClearCache.
    cache.emplace(key, result);
    return result;
}

// Fonts still held elsewhere live on through their shared_ptr, but a later Get for the same size
// makes a separate Font with its own atlas.
void Font::ClearCache() {
    Cache().clear();
    Files().searched = false;
}

void Font::SetSystemFontFolder(std::filesystem::path folder) {
    // Without this the paths already found in the old folder would stay in use.
    ClearCache();
    Files().systemFolder = std::move(folder);
}

// Keeps the texture and its size but empties it. Clearing glyphs_ also ends the life of references
// that Glyph returned earlier.
void Font::StartAtlasAfresh() {
    std::fill(atlas_->Pixels().begin(), atlas_->Pixels().end(), uint8_t(0));
    atlas_->MarkChanged();
    glyphs_.clear();
    impl_->penX = impl_->penY = kPadding;
    impl_->rowHeight = 0;
    ++generation_;
}

bool Font::GrowAtlas() {
    const int side = atlas_->Width();
    if (side >= kMaxAtlasSide) return false;
    auto grown = std::make_shared<Texture>(side * 2, side * 2);
    grown->SetName(atlas_->Name());
    const size_t row = size_t(side) * 4;
    // Rows are copied one by one because a row in the new atlas is twice as long. Glyphs keep
    // their pixel positions: one at x = 64 goes from u = 64/256 = 0.25 to 64/512 = 0.125. The pen
    // is left alone, so packing goes on from where it stood.
    for (int y = 0; y < side; ++y)
        std::copy_n(atlas_->Pixels().data() + size_t(y) * row, row, grown->Pixels().data() + size_t(y) * row * 2);
    atlas_ = std::move(grown);
    // The glyphs keep their pixels, so their uvs halve; meshes built before must be rebuilt.
    for (auto& [cp, glyph] : glyphs_)
        glyph.uv = {glyph.uv.x / 2, glyph.uv.y / 2, glyph.uv.width / 2, glyph.uv.height / 2};
    ++generation_;
    return true;
}

// Reserves a spot and returns its corner in x and y, or returns false with both untouched. In a
// 256 atlas with the pen at 240, a glyph 20 wide needs 240 + 20 + 1 = 261, so it opens a new row
// below the tallest glyph of the current one.
bool Font::Place(int width, int height, int& x, int& y) {
    const int side = atlas_->Width();
    if (width + 2 * kPadding > side || height + 2 * kPadding > side) return false;
    Impl& a = *impl_;
    if (a.penX + width + kPadding > side) {
        a.penX = kPadding;
        a.penY += a.rowHeight + kPadding;
        a.rowHeight = 0;
    }
    if (a.penY + height + kPadding > side) return false;
    x = a.penX;
    y = a.penY;
    a.penX += width + kPadding;
    a.rowHeight = std::max(a.rowHeight, height);
    return true;
}

// The returned reference lasts until the atlas is started afresh, which a later call may do, so
// copy what is needed beyond that.
const GlyphInfo& Font::Glyph(char32_t codePoint) {
    if (auto it = glyphs_.find(codePoint); it != glyphs_.end()) return it->second;
    TTF_Font* ttf = impl_->font;
    // Excluding '?' itself stops endless recursion in a font that lacks it.
    if (codePoint != '?' && !TTF_GlyphIsProvided32(ttf, codePoint)) {
        GlyphInfo stand_in = Glyph('?');  // a visible stand-in rather than a gap
        return glyphs_[codePoint] = stand_in;
    }

    GlyphInfo info;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(ttf, codePoint, &minX, &maxX, &minY, &maxY, &advance);
    info.advance = float(advance);

    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(ttf, codePoint, SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (rgba) {
        // The surface has the pen at x = max(0, -minX) and the baseline at the
        // ascent; keep only the inked pixels.
        auto alphaAt = [&](int x, int y) { return static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]; };
        // The box starts inside out, so a glyph without ink, such as a space, leaves x1 at -1. It
        // skips the atlas and is stored with just its advance.
        int x0 = rgba->w, x1 = -1, y0 = rgba->h, y1 = -1;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (alphaAt(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            int w = x1 - x0 + 1, h = y1 - y0 + 1, ax = 0, ay = 0;
            bool placed = Place(w, h, ax, ay);
            while (!placed && GrowAtlas()) placed = Place(w, h, ax, ay);
            if (!placed && !glyphs_.empty()) {
                StartAtlasAfresh();
                placed = Place(w, h, ax, ay);
            }
            if (placed) {
                // Read after placing, since growing replaces atlas_ and doubles its side.
                const int side = atlas_->Width();
                auto& pixels = atlas_->Pixels();
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        uint8_t* p = &pixels[(size_t(ay + y) * size_t(side) + size_t(ax + x)) * 4];
                        p[0] = p[1] = p[2] = 255;
                        p[3] = alphaAt(x0 + x, y0 + y);
                    }
                atlas_->MarkChanged();
                info.uv = {float(ax) / float(side), float(ay) / float(side), float(w) / float(side),
                           float(h) / float(side)};
                info.size = {float(w), float(h)};
                // With minX = -2 the pen is at surface column 2, so ink from column 0 gets a
                // bearing of -2. An ascent of 20 and first inked row 5 put the top 15 above the
                // baseline.
                info.bearing = {float(x0 - std::max(0, -minX)), ascent_ - float(y0)};
            } else {
                Log::Warning("[Font] Glyph U+" + std::to_string(uint32_t(codePoint)) + " does not fit the atlas");
            }
        }
        SDL_FreeSurface(rgba);
    }
    return glyphs_[codePoint] = info;
}

float Font::Kerning(char32_t left, char32_t right) {
    // Zero means no neighbour, as for the first character in MeasureWidth.
    if (!left || !right) return 0;
    return float(TTF_GetFontKerningSizeGlyphs32(impl_->font, left, right));
}

// Measuring renders glyphs not seen before, so it can grow or restart the atlas and change the
// generation. It stops at the first line break.
float Font::MeasureWidth(std::string_view utf8) {
    float width = 0;
    char32_t previous = 0, cp;
    size_t pos = 0;
    while (Utf8::Next(utf8, pos, cp)) {
        if (cp == '\n') break;
        width += Glyph(cp).advance + Kerning(previous, cp);
        previous = cp;
    }
    return width;
}

}  // namespace Engine
