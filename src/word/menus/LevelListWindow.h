#pragma once
// Shows a long level list a few rows at a time, so that a category of any
// size costs the same to open and to draw. The menus make entries only for
// the rows in view (`rows` rows of `columns` from FirstRow()) under `list`,
// and for the one row on either side of them under `above` and `below`.
// Those two sit where the next rows would be, drawn fully transparent and
// letting touches through, so that the arrow keys and a game-pad move the
// selection onto them as onto any entry; a selection that lands there
// scrolls the list by one row and moves onto the same level, now in view.
//
// A vertical drag anywhere on the list's screen scrolls a row for every
// `rowPitch` reference pixels the finger moves (finger up: later levels);
// let go while moving and the list keeps scrolling, slowing down. A press
// whose drag scrolled the list is no tap on the entry under the finger.
// A list that fits in view never scrolls. While the list shows, the arrow
// keys start (from nothing selected) at the level to play next, or at the
// first open level in view; the screen shown before gets its own start back.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Lexiweave {

class LevelListWindow : public Engine::Component,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    std::string_view TypeName() const override { return "Lexiweave.LevelListWindow"; }

    Engine::Handle<Engine::SceneObject> list, above, below;
    int columns = 5;
    int rows = 5;
    float rowPitch = 202;  // reference-layout pixels from one row to the next
    // Called whenever the rows in view change: the menus fill the entries again.
    std::function<void()> onScrolled;

    // Levels [begin, end) of the list.
    struct Range {
        std::size_t begin = 0, end = 0;
    };
    // Sets the number of levels, keeping the first row in bounds; calls nothing.
    void SetLevelCount(std::size_t count);
    std::size_t LevelCount() const { return count_; }
    int FirstRow() const { return first_; }
    int LastFirstRow() const;
    Range InView() const;
    Range Above() const;  // empty at the top
    Range Below() const;  // empty at the bottom

    // Scrolls to a first row (kept in bounds); onScrolled when it changed.
    void ScrollTo(int row);
    // Scrolls as little as needed to bring a level's row into view.
    void ShowLevel(std::size_t index);
    // Takes the columns of the list's grid, and as many rows as the list's box
    // holds (the screen may have turned), keeping the first level in view;
    // onScrolled when they changed. Every frame the list shows.
    void FollowGrid();
    // The press being released has scrolled the list.
    bool PressScrolled() const { return scrolled_; }

    void OnBeginDrag(const Engine::PointerEventData& e) override;
    void OnDrag(const Engine::PointerEventData& e) override;
    void OnEndDrag(const Engine::PointerEventData& e) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    float RowsMoved(const Engine::PointerEventData& e) const;
    void FollowSelection();
    void OfferFirstSelection();
    void Fling(float seconds);

    std::size_t count_ = 0;
    int first_ = 0;
    int dragStartRow_ = 0;
    bool dragging_ = false;
    bool scrolled_ = false;
    float speed_ = 0;       // rows per second of the fling, or of the finger while it drags
    float flingRows_ = 0;   // the fling's part of a row not yet scrolled
    double lastDragTime_ = 0;
    float lastDragRows_ = 0;
    bool offering_ = false;  // the event system's first selection is ours; `before_` was there
    Engine::Handle<Engine::SceneObject> before_;
};

}  // namespace Lexiweave
