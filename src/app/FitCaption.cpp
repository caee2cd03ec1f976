/*
 * Lowers a label's font size until its text fits the box, and does so again when what it measured
 * has changed. Update compares the label's text, the canvas scale and the box size with those kept
 * from the last fit, and calls Fit on a difference. Fit tries sizes through MeasureText, starting
 * from maxFontSize each time, so a caption that gets shorter can grow back.
 */
#include "app/FitCaption.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace Lexiweave::App {

namespace {

// Local-unit widths of the text's words and of its lines (split at '\n').
struct Measure {
    float widestWord = 0;
    float widestLine = 0;
    int wrappedLines = 0;  // lines after wrapping at spaces to `wrapWidth`
    float lineHeight = 0;
};

Measure MeasureText(const std::string& text, int fontSize, bool bold, float scale, float wrapWidth) {
    Measure m;
    // The size in screen pixels, at least 1, is what gets measured; toLocal turns the results back
    // into the label's own units. At font size 40 and scale 0.33 the raster size is 13 and toLocal
    // is 40 / 13, about 3.08.
    const int raster = std::max(1, int(std::lround(float(fontSize) * scale)));
    std::shared_ptr<Engine::Font> font = Engine::Font::Get(raster, bold);
    // With no font every measure stays 0, which Fit takes as fitting.
    if (!font) return m;
    const float toLocal = float(fontSize) / float(raster);
    const float space = font->MeasureWidth(" ") * toLocal;
    m.lineHeight = font->LineHeight() * toLocal;
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        const std::string_view line(text.data() + lineStart, lineEnd - lineStart);
        m.widestLine = std::max(m.widestLine, font->MeasureWidth(line) * toLocal);
        // Greedy wrap at spaces, as the label does it.
        float x = 0;
        int lines = 1;
        size_t wordStart = 0;
        while (wordStart <= line.size()) {
            size_t wordEnd = line.find(' ', wordStart);
            if (wordEnd == std::string_view::npos) wordEnd = line.size();
            if (wordEnd > wordStart) {
                const float w = font->MeasureWidth(line.substr(wordStart, wordEnd - wordStart)) * toLocal;
                m.widestWord = std::max(m.widestWord, w);
                // The first word of a line never wraps, however wide. With wrapWidth 100 and a
                // space of 5, words of 60 and 30 reach 95; a word of 20 would make 120, so it
                // starts the next line.
                if (x > 0 && x + space + w > wrapWidth) {
                    ++lines;
                    x = w;
                } else {
                    x += (x > 0 ? space : 0) + w;
                }
            }
            wordStart = wordEnd + 1;
        }
        m.wrappedLines += lines;
        lineStart = lineEnd + 1;
    }
    return m;
}

}  // namespace

void FitCaption::Awake() {
    if (maxFontSize <= 0)
        if (auto* text = Owner().GetComponent<Engine::Text>()) maxFontSize = text->FontSize();
}

void FitCaption::Update() {
    auto* text = Owner().GetComponent<Engine::Text>();
    if (!text) return;
    const Engine::Canvas* canvas = text->GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Engine::Vec2 size = Owner().Transform().Size();
    if (text->GetText() == fittedText_ && scale == fittedScale_ && size == fittedSize_) return;
    Fit();
}

void FitCaption::Fit() {
    auto* text = Owner().GetComponent<Engine::Text>();
    if (!text) return;
    const Engine::Canvas* canvas = text->GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Engine::Vec2 box = Owner().Transform().Size();
    // Stored before the early return below, so an empty label or box is not fitted again every
    // frame.
    fittedText_ = text->GetText();
    fittedScale_ = scale;
    fittedSize_ = box;
    if (box.x <= 0 || fittedText_.empty()) {
        if (text->FontSize() != maxFontSize) text->SetFontSize(maxFontSize);
        return;
    }

    const bool wrap = text->Wrap();
    auto overflow = [&](int size) {
        const Measure m = MeasureText(fittedText_, size, text->Bold(), scale, box.x);
        // How far the widest thing is over the width (1 = just fits).
        float over = (wrap ? m.widestWord : m.widestLine) / box.x;
        if (wrap && m.wrappedLines > 1 && m.lineHeight > 0) {
            // Smaller type makes the lines lower and also fewer, so the height falls roughly with
            // the square of the size. A height of 400 in a box of 100 gives 2, the factor to
            // divide the size by.
            const float height = m.lineHeight * (1 + text->LineSpacing() * float(m.wrappedLines - 1));
            over = std::max(over, std::sqrt(height / std::max(box.y, 1.0f)));
        }
        return over;
    };
    int size = maxFontSize;
    float over = overflow(size);
    // A jump close to the size that fits, then single steps down to it.
    if (over > 1) size = std::max(minFontSize, int(float(size) / over));
    while (size > minFontSize && overflow(size) > 1) --size;
    if (text->FontSize() != size) text->SetFontSize(size);
}

void FitCaptions(Engine::SceneObject& root) {
    std::vector<Engine::SceneObject*> pending{&root};
    while (!pending.empty()) {
        Engine::SceneObject* o = pending.back();
        pending.pop_back();
        // A label that already has a FitCaption keeps it, with its own size limits.
        if (o->GetComponent<Engine::Text>() && !o->GetComponent<FitCaption>()) o->AddComponent<FitCaption>();
        for (int i = 0; i < o->ChildCount(); ++i) pending.push_back(&o->Child(i));
    }
}

}  // namespace Lexiweave::App
