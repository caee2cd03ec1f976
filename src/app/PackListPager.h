#pragma once
// Turns the pages of the pack list, which the menus fill one page at a time
// (UIController::packsPerPage), and shows the page's dots under the list. A
// swipe across the pack screen (left or up for the next page, right or down
// for the one before) turns the page; showing the screen turns to the page of
// the pack being played.
//
// A page is as many packs as the list's box holds in columns and rows of its
// grid's cells: three in a column on a 9:16 phone, four from about 9:22, and
// as the screen's shape changes (a turn, a window resized) the page follows.
// The rows of a page are spread over the box's height, as much room above,
// between and below them, so that a tall phone's height is shared out
// rather than left under the list.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GridLayoutGroup.h"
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
    // The columns a box of `width` holds.
    static int ColumnsIn(float width, float cellWidth, float gap);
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
    // The spacing `grid` was authored with, before FitPage spread its rows.
    Engine::Vec2 AuthoredGap(const Engine::GridLayoutGroup& grid);

    Engine::Vec2 fittedSize_{-1, -1};
    const Engine::GridLayoutGroup* fittedGrid_ = nullptr;
    std::vector<std::pair<const Engine::GridLayoutGroup*, Engine::Vec2>> gaps_;  // one for each way the screen is held
    unsigned listener_ = 0;
    bool listening_ = false;
};

}  // namespace Lexiweave::App
