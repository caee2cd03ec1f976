/*
 * Breaks a text into lines measured with the label's font and writes only the lines in view,
 * inView_ of them from first_, into the label. SetContent fills lines_ and inView_; drags and keys
 * then go through ScrollTo, which clamps the line and calls Show only when it changes. Show
 * redraws label and thumb from that state. Lines are broken only in SetContent, so a change of the
 * label's font size or width needs SetContent again.
 */
#include "common/ScrollingText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Font.h"

namespace Lexiweave {

namespace {

// Words of `paragraph` gathered into lines no wider than `width`; a word wider than that stands alone.
void BreakParagraph(const std::string& paragraph, Engine::Font& font, float width, std::vector<std::string>& out) {
    std::string line;
    size_t at = 0;
    while (at <= paragraph.size()) {
        size_t space = paragraph.find(' ', at);
        if (space == std::string::npos) space = paragraph.size();
        const std::string word = paragraph.substr(at, space - at);
        at = space + 1;
        // Leading, trailing and repeated spaces give empty words, so a run of spaces shrinks to
        // one; a paragraph of spaces alone still yields one empty line.
        if (word.empty()) continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && font.MeasureWidth(longer) > width) {
            out.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    out.push_back(line);
}

}  // namespace

// Never below 1, because SetContent and OnDrag divide by it.
float ScrollingText::LineHeight() const {
    const Engine::Text* text = label.Get();
    if (!text) return 1;
    auto font = Engine::Font::Get(text->FontSize(), text->Bold());
    return std::max(1.0f, font ? font->LineHeight() * text->LineSpacing() : float(text->FontSize()));
}

void ScrollingText::SetContent(const std::string& content) {
    lines_.clear();
    first_ = 0;
    Engine::Text* text = label.Get();
    if (!text) return;
    auto font = Engine::Font::Get(text->FontSize(), text->Bold());
    // A little narrower than the label: the label's glyphs are drawn at the screen's size, whose widths round apart.
    const float width = text->Transform().SizeDelta().x * 0.97f;
    size_t at = 0;
    // Runs once more after a final line break, and once for empty content; the trimming below
    // drops the blank line this adds.
    while (at <= content.size()) {
        size_t end = content.find('\n', at);
        if (end == std::string::npos) end = content.size();
        std::string paragraph = content.substr(at, end - at);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        if (font && !paragraph.empty())
            BreakParagraph(paragraph, *font, width, lines_);
        else
            lines_.push_back(paragraph);
        at = end + 1;
    }
    while (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
    // Whole lines only: a label 500 high with lines of 60 has 8 in view.
    inView_ = std::max(1, int(std::floor(text->Transform().SizeDelta().y / LineHeight())));
    Show();
}

// With 20 lines and 8 in view this is 12; a text that fits gives 0 and cannot scroll.
int ScrollingText::LastFirstLine() const { return std::max(0, int(lines_.size()) - inView_); }

void ScrollingText::ScrollTo(int line) {
    const int target = std::clamp(line, 0, LastFirstLine());
    if (target == first_) return;
    first_ = target;
    Show();
}

void ScrollingText::Show() {
    if (Engine::Text* text = label.Get()) {
        std::string shown;
        const int end = std::min(int(lines_.size()), first_ + inView_);
        for (int i = first_; i < end; ++i) shown += (i > first_ ? "\n" : "") + lines_[size_t(i)];
        text->SetText(shown);
    }
    Engine::SceneObject* bar = thumb.Get();
    Engine::SceneObject* track = bar ? bar->Parent() : nullptr;
    if (!bar || !track) return;
    const float trackHeight = track->Transform().SizeDelta().y;
    const float share = lines_.empty() ? 1 : std::min(1.0f, float(inView_) / float(lines_.size()));
    const float height = trackHeight * share;
    const float along = LastFirstLine() > 0 ? float(first_) / float(LastFirstLine()) : 0;
    bar->SetActive(share < 1);
    const Engine::Vec2 size = bar->Transform().SizeDelta();
    bar->Transform().SetSizeDelta({size.x, height});
    // The offset runs over the track height the thumb leaves free: a thumb of 100 in a track of
    // 400 goes from 150 at the first line to -150 at the last.
    bar->Transform().SetAnchoredPosition({0, (trackHeight - height) / 2 - along * (trackHeight - height)});
}

// OnDrag measures from this line and the press position, so fractions of a line are not lost
// between events.
void ScrollingText::OnBeginDrag(const Engine::PointerEventData&) { dragStart_ = first_; }

void ScrollingText::OnDrag(const Engine::PointerEventData& e) {
    const Engine::Vec2 screen = Owner().GetWorld().ScreenSize();
    // On a 540 by 1200 screen the scale is 0.5, so 60 pixels of travel count as 120 units, three
    // lines of 40.
    const float scale = std::max(1e-3f, std::min(screen.x / 1080, screen.y / 1920));
    // Screen y runs up: a finger moving up brings later lines into view.
    ScrollTo(dragStart_ + int(std::trunc((e.position.y - e.pressPosition.y) / scale / LineHeight())));
}

void ScrollingText::Update() {
    const Engine::Input& input = Owner().GetWorld().GetInput();
    if (input.GetKeyDown(Engine::Key::Down)) ScrollTo(first_ + keyLines);
    if (input.GetKeyDown(Engine::Key::Up)) ScrollTo(first_ - keyLines);
}

}  // namespace Lexiweave
