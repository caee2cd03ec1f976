#pragma once
// Turns the pages of the pack list, which the menus fill one page at a time
// (UIController::packsPerPage), and shows the page's dots under the list. A
// swipe across the pack screen (left or up for the next page, right or down
// for the one before) turns the page; showing the screen turns to the page of
// the pack being played.
//
// A page is as many packs as the list's box holds in its grid's columns and
// rows of cells: three in a column on a 9:16 phone, four from about 9:22, and
// as the screen's shape changes (a turn, a window resized) the page follows.
// The rows of a page are spread over the box's height, as much room above,
// between and below them, so that a tall phone's height is shared out
// rather than left under the list.

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace Lexiweave::App {

class PackListPager : public Engine::Component,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
public:
    std::string_view TypeName() const override { return "Lexiweave.PackListPager"; }

    Engine::Handle<Engine::Text> dotsText;  // "● ○ ○ ○"
    Engine::Handle<Engine::SceneObject> list;  // the pack list, laid out by a grid
    float swipeDistance = 120;  // reference-layout pixels

    int Page() const;
    int PageCount() const;
    void ShowPage(int page);
    // The packs a box of `height` holds in `rows`, and the room spread round each row.
    struct Fit {
        int rows = 1;
        float room = 0;
    };
    static Fit RowsIn(float height, float cellHeight, float gap);
    // The packs of a page of `list` (laid out by a grid) as its box is now.
    static int PageSize(const Engine::SceneObject& list);

    void OnBeginDrag(const Engine::PointerEventData& e) override;
    void OnDrag(const Engine::PointerEventData& e) override;
    void OnEndDrag(const Engine::PointerEventData& e) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowDots();
    // Fits the page to the list's box when the box or the grid's columns changed.
    void FitPage();

    int dotsPage_ = -1, dotsPages_ = -1;  // what the dots show
    Engine::Vec2 fittedSize_{-1, -1};
    int fittedColumns_ = 0;
    Engine::Vec2 gap_{-1, -1};  // the grid's spacing as authored
    unsigned listener_ = 0;
    bool listening_ = false;
};

}  // namespace Lexiweave::App
