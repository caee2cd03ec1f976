#include "app/FitCaption.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"

namespace Lexiweave::App {

namespace {

// Local-unit widths of the text's words and of its lines (split at '\n').
struct Measure {
    float widestWord = 0;
    float widestLine = 0;
    int wrappedLines = 0;  // lines after wrapping at spaces to `wrapWidth`
    int lines = 0;         // lines split at '\n' alone
    float lineHeight = 0;
};

// Height of the measured text's block of lines, wrapped or not.
float BlockHeight(const Measure& m, bool wrap, float lineSpacing) {
    const int lines = wrap ? m.wrappedLines : m.lines;
    return m.lineHeight * (1 + lineSpacing * float(std::max(lines, 1) - 1));
}

Measure MeasureText(const std::string& text, int fontSize, bool bold, float scale, float wrapWidth) {
    Measure m;
    const int raster = std::max(1, int(std::lround(float(fontSize) * scale)));
    std::shared_ptr<Engine::Font> font = Engine::Font::Get(raster, bold);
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
        ++m.lines;
        lineStart = lineEnd + 1;
    }
    return m;
}

}  // namespace

FitCaption& FitCaption::On(Engine::SceneObject& label) {
    if (auto* fit = label.GetComponent<FitCaption>()) return *fit;
    return label.AddComponent<FitCaption>();
}

void FitCaption::Awake() {
    // One a label: a second one added asks the first to shrink the label, and stands aside.
    if (FitCaption* first = Owner().GetComponent<FitCaption>(); first && first != this) {
        first->ShrinkToBox();
        SetEnabled(false);
        return;
    }
    if (maxFontSize <= 0)
        if (auto* text = Owner().GetComponent<Engine::Text>()) maxFontSize = text->FontSize();
    setSize_ = maxFontSize;
}

void FitCaption::KeepFontSize() {
    shrinks_ = false;
    fittedScale_ = -1;
}

void FitCaption::ShrinkToBox() {
    if (shrinks_) return;
    // The label's own size wins over the one kept when it was set from outside.
    if (auto* text = Owner().GetComponent<Engine::Text>(); text && text->FontSize() != setSize_)
        maxFontSize = setSize_ = text->FontSize();
    shrinks_ = true;
    fittedScale_ = -1;
}

int FitCaption::SmallestSize(const Engine::Text& text) const {
    if (shrinks_) return minFontSize;
    int size = maxFontSize;
    while (size > 1 && text.DrawnSize(size - 1) >= maxFontSize) --size;
    return size;
}

void FitCaption::Update() {
    auto* text = Owner().GetComponent<Engine::Text>();
    if (!text) return;
    const Engine::Canvas* canvas = text->GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Engine::Vec2 size = Owner().Transform().Size();
    const float textScale = Engine::TextScale::Factor();
    // A label that keeps its font size keeps the one it was last given.
    if (!shrinks_ && text->FontSize() != setSize_) {
        maxFontSize = setSize_ = text->FontSize();
        fittedScale_ = -1;
    }
    if (text->GetText() == fittedText_ && scale == fittedScale_ && size == fittedSize_ && textScale == fittedTextScale_)
        return;
    Fit();
}

void FitCaption::Fit() {
    auto* text = Owner().GetComponent<Engine::Text>();
    if (!text) return;
    const Engine::Canvas* canvas = text->GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Engine::Vec2 box = Owner().Transform().Size();
    fittedText_ = text->GetText();
    fittedScale_ = scale;
    fittedSize_ = box;
    fittedTextScale_ = Engine::TextScale::Factor();
    const bool boxFollowsText = Owner().GetComponent<Engine::ContentSizeFitter>() != nullptr;
    const bool unscaled = !shrinks_ && (fittedTextScale_ == 1 || !text->ScalesWithReading());
    if (box.x <= 0 || fittedText_.empty() || boxFollowsText || unscaled) {
        setSize_ = maxFontSize;
        if (text->FontSize() != maxFontSize) text->SetFontSize(maxFontSize);
        return;
    }

    const bool wrap = text->Wrap();
    const float spacing = text->LineSpacing();
    // Grown by the text scale, a label keeps within its box's height, or
    // within the height it takes unscaled where that is more.
    float heightRoom = 0;
    if (fittedTextScale_ != 1)
        heightRoom = std::max(box.y, BlockHeight(MeasureText(fittedText_, maxFontSize, text->Bold(), scale, box.x), wrap, spacing));
    // Measured at the size the label draws a font size at (larger when the player asked for larger text).
    auto overflow = [&](int size) {
        const Measure m = MeasureText(fittedText_, text->DrawnSize(size), text->Bold(), scale, box.x);
        // How far the widest thing is over the width (1 = just fits).
        float over = (wrap ? m.widestWord : m.widestLine) / box.x;
        if (wrap && m.wrappedLines > 1 && m.lineHeight > 0)
            over = std::max(over, std::sqrt(BlockHeight(m, wrap, spacing) / std::max(box.y, 1.0f)));
        if (heightRoom > 0) over = std::max(over, BlockHeight(m, wrap, spacing) / heightRoom);
        return over;
    };
    const int smallest = SmallestSize(*text);
    int size = maxFontSize;
    float over = overflow(size);
    // A jump close to the size that fits, then single steps down to it.
    if (over > 1) size = std::max(smallest, int(float(size) / over));
    while (size > smallest && overflow(size) > 1) --size;
    setSize_ = size;
    if (text->FontSize() != size) text->SetFontSize(size);
}

void FitCaptions(Engine::SceneObject& root) {
    std::vector<Engine::SceneObject*> pending{&root};
    while (!pending.empty()) {
        Engine::SceneObject* o = pending.back();
        pending.pop_back();
        if (o->GetComponent<Engine::Text>()) FitCaption::On(*o).ShrinkToBox();
        for (int i = 0; i < o->ChildCount(); ++i) pending.push_back(&o->Child(i));
    }
}

}  // namespace Lexiweave::App
