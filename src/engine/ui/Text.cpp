/*
 * Turns a label's UTF-8 text into glyph quads, measuring and drawing through the same line
 * splitter. The setters mark what they invalidate, PrepareForDraw picks the pixel size of the
 * glyphs from the text scale and the canvas scale, and PopulateMesh builds quads at that size.
 * Layout works in font pixels, and RasterRatio converts to and from local units. LayOut overwrites
 * the shared codePoints_ and lines_, so its caller must read the lines before another measurement
 * runs.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Utf8CodePoints.h"
#include "engine/core/World.h"
#include "engine/ui/TextScale.h"

namespace Engine {

void Text::TextChanged() {
    SetVerticesDirty();
    // A content-size fitter or layout group sizing from this label must look again.
    if (World* world = World::CurrentOrNull()) world->MarkLayoutDirty();
}

void Text::SetText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    TextChanged();
}

void Text::SetFontSize(int size) {
    if (fontSize_ == size) return;
    fontSize_ = size;
    TextChanged();
}

void Text::SetScalesWithReading(bool scales) {
    if (scalesWithReading_ == scales) return;
    scalesWithReading_ = scales;
    TextChanged();
}

int Text::DrawnSize(int size) const {
    if (!scalesWithReading_) return size;
    const float factor = TextScale::Factor();
    // At factor 1.5 a size of 48 draws at 72. The lower bound of 1 applies to scaled sizes alone;
    // at factor 1 the size passes through as it is.
    return factor == 1 ? size : std::max(1, int(std::lround(float(size) * factor)));
}

void Text::SetBold(bool bold) {
    if (bold_ == bold) return;
    bold_ = bold;
    TextChanged();
}

void Text::SetAlignment(TextAnchor a) {
    if (alignment_ == a) return;
    alignment_ = a;
    // Alignment moves the quads but changes neither preferred size, so the layout is not marked.
    SetVerticesDirty();
}

void Text::SetWrap(bool wrap) {
    if (wrap_ == wrap) return;
    wrap_ = wrap;
    TextChanged();
}

void Text::SetLineSpacing(float factor) {
    if (lineSpacing_ == factor) return;
    lineSpacing_ = factor;
    TextChanged();
}

Font* Text::GetFont() const {
    // The font is looked up on demand and kept until the raster size or boldness differs. While
    // the lookup yields null, each call tries again.
    if (!font_ || font_->PixelSize() != RasterSize() || font_->Bold() != bold_) font_ = Font::Get(RasterSize(), bold_);
    return font_.get();
}

void Text::RemapReferences(const CloneMap& /*map*/) {
    canvas_.Reset();  // a copy finds its own canvas
}

std::shared_ptr<Texture> Text::MainTexture() const {
    Font* font = GetFont();
    return font ? font->Atlas() : nullptr;
}

void Text::PrepareForDraw(Vec2 /*worldScale*/) {
    // The canvas scale, not the whole world scale: a label growing in an
    // animation keeps its glyphs rather than opening a font per frame.
    Canvas* canvas = canvas_.Get();
    if (!canvas) {
        canvas = GetCanvas();
        canvas_ = canvas;
    }
    const int drawn = DrawnSize();
    int wanted = canvas ? std::max(1, int(std::lround(float(drawn) * canvas->ScaleFactor()))) : drawn;
    // Zero makes RasterSize follow the drawn size. With a drawn size of 48, a canvas scale of 1.5
    // stores 72, while a scale of 1 stores 0.
    if (wanted == std::max(drawn, 1)) wanted = 0;
    // The text scale changed since the last frame: the glyphs and the layout's sizes with it.
    const bool rescaled = preparedSize_ != 0 && drawn != preparedSize_;
    preparedSize_ = drawn;
    if (wanted != rasterSize_ || rescaled) {
        rasterSize_ = wanted;
        TextChanged();
        return;
    }
    Font* font = GetFont();
    // The atlas was started afresh after these quads were built, so their texture coordinates are
    // stale. The sizes are the same, so no layout is needed.
    if (font && font->Generation() != builtGeneration_) SetVerticesDirty();
}

// wrapWidth is in font pixels, and zero or less splits at newlines alone.
void Text::LayOut(Font& font, float wrapWidth) {
    codePoints_.clear();
    Utf8::Decode(text_, codePoints_);
    // Tabs read as spaces; other control characters take no room.
    std::erase_if(codePoints_, [](char32_t& cp) {
        if (cp == '\t') cp = ' ';
        return cp < 0x20 && cp != '\n' && cp != ' ';
    });
    lines_.clear();
    const int n = int(codePoints_.size());
    auto trimmedWidth = [&](int begin, int end) {
        while (end > begin && codePoints_[size_t(end - 1)] == ' ') --end;
        float w = 0;
        char32_t previous = 0;
        for (int i = begin; i < end; ++i) {
            char32_t cp = codePoints_[size_t(i)];
            w += font.Glyph(cp).advance + font.Kerning(previous, cp);
            previous = cp;
        }
        return w;
    };
    int begin = 0;
    // Running up to and including n gives empty text one empty line, and text ending in a newline
    // an empty last line. lines_ is therefore never empty, which the height sums rely on when they
    // subtract 1 from its size.
    while (begin <= n) {
        int end = begin;
        while (end < n && codePoints_[size_t(end)] != '\n') ++end;
        // One paragraph [begin, end); wrapped greedily at spaces, or inside a
        // word too long for a line of its own.
        int lineBegin = begin;
        if (wrapWidth > 0) {
            float w = 0;
            char32_t previous = 0;
            int lastSpace = -1;
            for (int i = lineBegin; i < end; ++i) {
                char32_t cp = codePoints_[size_t(i)];
                float step = font.Glyph(cp).advance + font.Kerning(previous, cp);
                // A space never forces a break, so trailing spaces may hang past the edge.
                // Requiring i > lineBegin leaves at least one character on each line; without it,
                // a width narrower than one glyph would loop forever.
                if (cp != ' ' && w + step > wrapWidth && i > lineBegin) {
                    // With advances of 10, no kerning and a width of 40, "aa bb" overflows at
                    // index 4. The cut falls on the space at 2, and the next line starts at 3.
                    int cut = lastSpace > lineBegin ? lastSpace : i;
                    lines_.push_back({lineBegin, cut, trimmedWidth(lineBegin, cut)});
                    lineBegin = cut;
                    while (lineBegin < end && codePoints_[size_t(lineBegin)] == ' ') ++lineBegin;
                    // The loop's increment brings i back to lineBegin, so characters carried over
                    // from the cut line are measured again on the new one.
                    i = lineBegin - 1;
                    w = 0;
                    previous = 0;
                    lastSpace = -1;
                    continue;
                }
                if (cp == ' ') lastSpace = i;
                w += step;
                previous = cp;
            }
        }
        lines_.push_back({lineBegin, end, trimmedWidth(lineBegin, end)});
        begin = end + 1;
    }
}

float Text::PreferredWidth() {
    Font* font = GetFont();
    if (!font) return 0;
    // Measured unwrapped even when wrap_ is on, so the result does not depend on the current
    // rectangle.
    LayOut(*font, 0);
    float width = 0;
    for (const Line& line : lines_) width = std::max(width, line.width);
    return width / RasterRatio();
}

float Text::PreferredHeight() {
    Font* font = GetFont();
    if (!font) return 0;
    const float ratio = RasterRatio();
    LayOut(*font, wrap_ ? Transform().Width() * ratio : 0);
    // The first line takes its full height and each further one the spaced height: three lines of
    // 60 at spacing 1.5 and ratio 1 give 60 * (1 + 1.5 * 2) = 240.
    return font->LineHeight() * (1 + lineSpacing_ * float(lines_.size() - 1)) / ratio;
}

void Text::PopulateMesh(VertexHelper& vh) {
    Font* font = GetFont();
    if (!font || text_.empty()) return;
    // Laid out in the font's pixels (screen pixels), then scaled back to local units.
    const float ratio = RasterRatio();
    const Rect local = Transform().GetRect();
    const Rect r{local.x * ratio, local.y * ratio, local.width * ratio, local.height * ratio};
    const float toLocal = 1 / ratio;
    // Laying out may fill the atlas and start it afresh, leaving the quads
    // made before then pointing at wiped glyphs: then lay out once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        vh.Clear();
        uint64_t generation = font->Generation();
        LayOut(*font, wrap_ && r.width > 0 ? r.width : 0);

        const float lineAdvance = font->LineHeight() * lineSpacing_;
        const float blockHeight = font->LineHeight() + lineAdvance * float(lines_.size() - 1);
        // Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5,
        // giving column 2 and row 1.
        const int column = int(alignment_) % 3, row = int(alignment_) / 3;
        float top = row == 0 ? r.YMax() : (row == 1 ? r.Center().y + blockHeight / 2 : r.y + blockHeight);
        // Whole pixels of the font, which are screen pixels, keep glyphs sharp.
        float baseline = std::round(top - font->Ascent());
        const Color32 color = Color32::From(GetColor());

        for (const Line& line : lines_) {
            float x = column == 0 ? r.x : (column == 1 ? r.Center().x - line.width / 2 : r.XMax() - line.width);
            x = std::round(x);
            char32_t previous = 0;
            for (int i = line.begin; i < line.end; ++i) {
                char32_t cp = codePoints_[size_t(i)];
                x += font->Kerning(previous, cp);
                const GlyphInfo g = font->Glyph(cp);
                // Glyphs without pixels get no quad but still advance x below.
                if (g.size.x > 0 && g.size.y > 0) {
                    float left = x + g.bearing.x, upper = baseline + g.bearing.y;
                    float right = left + g.size.x, lower = upper - g.size.y;
                    left *= toLocal, upper *= toLocal, right *= toLocal, lower *= toLocal;
                    // Positions have y up and texture coordinates y down, so the upper edge takes
                    // g.uv.y.
                    UIVertex quad[4] = {{{left, upper, 0}, color, {g.uv.x, g.uv.y}},
                                        {{right, upper, 0}, color, {g.uv.XMax(), g.uv.y}},
                                        {{right, lower, 0}, color, {g.uv.XMax(), g.uv.YMax()}},
                                        {{left, lower, 0}, color, {g.uv.x, g.uv.YMax()}}};
                    vh.AddQuad(quad);
                }
                x += g.advance;
                previous = cp;
            }
            baseline -= lineAdvance;
        }
        // PrepareForDraw compares this with the font's generation to notice a later restart of the
        // atlas.
        builtGeneration_ = font->Generation();
        if (builtGeneration_ == generation) break;
    }
}

}  // namespace Engine
