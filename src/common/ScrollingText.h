#pragma once
// A long text read through a label a screenful of lines at a time (the
// engine draws no clipped text, so the label shows only the lines in view).
// The text is broken into lines that fit the label's width, at spaces, and
// at every line break it holds (a blank line stays a blank line). A
// vertical drag on the label's object scrolls a line for every line height
// the finger moves (finger up: later lines), and the up and down keys
// scroll a few lines. An optional thumb, a child of a track as tall as the
// label, shows where the view is.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace Lexiweave {

class ScrollingText : public Engine::Component, public Engine::IBeginDragHandler, public Engine::IDragHandler {
public:
    std::string_view TypeName() const override { return "Lexiweave.ScrollingText"; }

    Engine::Handle<Engine::Text> label;          // shows the lines in view; it does not wrap them itself
    Engine::Handle<Engine::SceneObject> thumb;   // optional, in its track
    int keyLines = 3;                            // lines an arrow key scrolls

    // Breaks `text` into lines for the label and shows its first ones.
    void SetContent(const std::string& text);
    const std::vector<std::string>& Lines() const { return lines_; }
    int LinesInView() const { return inView_; }
    int FirstLine() const { return first_; }
    int LastFirstLine() const;
    void ScrollTo(int line);

    void OnBeginDrag(const Engine::PointerEventData& e) override;
    void OnDrag(const Engine::PointerEventData& e) override;

protected:
    void Update() override;

private:
    void Show();
    float LineHeight() const;

    std::vector<std::string> lines_;
    int inView_ = 1;
    int first_ = 0;
    int dragStart_ = 0;
};

}  // namespace Lexiweave
