#pragma once
// A text label: UTF-8 text in a font size, colour and alignment, wrapped to
// its rectangle's width when wrapping is on. Its mesh is one quad (four
// vertices, two triangles) per visible glyph in text order, textured from
// the font atlas. Preferred size is measured with the real font.
//
// A label draws at its font size times the world's text scale (TextScale),
// unless it is one whose size its owner fixes to a cell (a board's letters).

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    std::string_view TypeName() const override { return "Text"; }
    LX_CLONEABLE(Text)

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    // Whether the label grows with the world's text scale (it does unless told not to).
    bool ScalesWithReading() const { return scalesWithReading_; }
    void SetScalesWithReading(bool scales);
    // The size, in local units, at which a font size of `size` draws this
    // label: `size` times the text scale, or `size` itself for a label that
    // does not scale.
    int DrawnSize(int size) const;
    int DrawnSize() const { return DrawnSize(fontSize_); }
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float factor);

    // Size the text wants: its widest line and the height of all lines (unwrapped width when not wrapping).
    float PreferredWidth();
    float PreferredHeight();
    std::shared_ptr<Texture> MainTexture() const override;
    // Follows the canvas's scale (glyphs are drawn at the pixel size they
    // take on screen, so they stay sharp on any screen) and the text scale,
    // and rebuilds the glyph quads when the font's atlas was started afresh.
    void PrepareForDraw(Vec2 worldScale) override;
    // The font the glyphs come from: the drawn size times the canvas scale, in
    // pixels (null when no font file exists). Its metrics divided by
    // RasterRatio() are local units.
    Font* GetFont() const;
    int RasterSize() const { return rasterSize_ > 0 ? rasterSize_ : std::max(DrawnSize(), 1); }
    float RasterRatio() const { return float(RasterSize()) / float(std::max(DrawnSize(), 1)); }
    void RemapReferences(const CloneMap& map) override;
    // Text labels catch no touches unless asked to.
    Text() { SetRaycastTarget(false); }

protected:
    void PopulateMesh(VertexHelper& vh) override;

private:
    struct Line {
        int begin = 0;  // code point indices, end exclusive
        int end = 0;
        float width = 0;  // without trailing spaces
    };
    // Splits the decoded text into lines (at '\n', and at `wrapWidth` when > 0).
    void LayOut(Font& font, float wrapWidth);
    void TextChanged();

    std::string text_;
    int fontSize_ = 48;
    bool bold_ = false;
    bool scalesWithReading_ = true;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool wrap_ = false;
    float lineSpacing_ = 1;
    // Scratch of the last layout, kept so rebuilding allocates nothing once warm.
    std::vector<char32_t> codePoints_;
    std::vector<Line> lines_;
    mutable std::shared_ptr<Font> font_;
    uint64_t builtGeneration_ = 0;
    int rasterSize_ = 0;     // 0: the drawn size itself
    int preparedSize_ = 0;   // the drawn size the raster size was chosen for
    Handle<Canvas> canvas_;  // the canvas whose scale the raster size follows
};

}  // namespace Engine
