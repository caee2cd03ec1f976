/*
 * Fits the pack list's grid to its box, tells the menus how many packs make a page, and turns
 * pages on a swipe or when the pack screen shows. The page and page count are held by
 * UIController; this class caches only what it last fitted and drew. Update repeats both steps,
 * each returning early when nothing changed. The listener added in Start captures this object, so
 * OnDestroy removes it.
 */
#include "app/PackListPager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "platform/ScreenService.h"
#include "engine/ui/Image.h"
#include "word/menus/UIController.h"

namespace Lexiweave::App {

int PackListPager::Page() const {
    const UIController* menus = UIController::Instance();
    return menus ? menus->PackPage() : 0;
}

int PackListPager::PageCount() const {
    const UIController* menus = UIController::Instance();
    return menus ? menus->PackPageCount() : 1;
}

// The page is passed on as given, so a swipe back on page 0 sends -1; ShowDots then reads back the
// page the menus hold.
void PackListPager::ShowPage(int page) {
    if (UIController* menus = UIController::Instance()) menus->SetPackPage(page);
    ShowDots();
}

void PackListPager::Start() {
    if (Platform::ScreenService* screens = Platform::ScreenService::Instance()) {
        listener_ = screens->OnScreenShowing.AddListener([this](const std::string& id) {
            if (id != "pack") return;
            if (UIController* menus = UIController::Instance()) ShowPage(menus->NextPackPage());
        });
        listening_ = true;
    }
    ShowDots();
}

void PackListPager::OnDestroy() {
    // listener_ starts at 0 and cannot tell whether Start found a screen service, so listening_
    // does.
    if (listening_)
        if (Platform::ScreenService* screens = Platform::ScreenService::Instance())
            screens->OnScreenShowing.RemoveListener(listener_);
}

// The menus may refill the list, and move its page, whenever they update.
void PackListPager::Update() {
    // Fitting comes first because it can change the packs per page, and with them the page count
    // ShowDots reads.
    FitPage();
    ShowDots();
}

// One gap is added to the height because n rows need only n - 1 gaps. For height 1000, cells of
// 300 and a gap of 20, 1020 / 320 = 3.19 gives 3 rows, and the room is (1000 - 900 - 40) / 4 = 15.
PackListPager::Fit PackListPager::RowsIn(float height, float cellHeight, float gap) {
    Fit fit;
    if (cellHeight <= 0) return fit;
    // A hair of tolerance: a box made to hold exactly three rows holds three.
    fit.rows = std::max(1, int((height + gap) / (cellHeight + gap) + 0.001f));
    fit.room = std::max(0.f, height - float(fit.rows) * cellHeight - float(fit.rows - 1) * gap) / float(fit.rows + 1);
    return fit;
}

int PackListPager::ColumnsIn(float width, float cellWidth, float gap) {
    return cellWidth > 0 ? std::max(1, int((width + gap) / (cellWidth + gap) + 0.001f)) : 1;
}

int PackListPager::PageSize(const Engine::SceneObject& list) {
    const auto* grid = Engine::GridLayoutGroup::EnabledOn(list);
    if (!grid) return 1;
    const Engine::Vec2 size = list.Transform().Size();
    return ColumnsIn(size.x, grid->cellSize.x, grid->spacing.x) * RowsIn(size.y, grid->cellSize.y, grid->spacing.y).rows;
}

Engine::Vec2 PackListPager::AuthoredGap(const Engine::GridLayoutGroup& grid) {
    // The first call for a grid must come before its spacing is spread. Later calls return the
    // stored gap, so room is never added on top of room.
    for (const auto& [known, gap] : gaps_)
        if (known == &grid) return gap;
    gaps_.emplace_back(&grid, grid.spacing);
    return grid.spacing;
}

void PackListPager::FitPage() {
    Engine::SceneObject* box = list.Get();
    Engine::GridLayoutGroup* grid = box ? Engine::GridLayoutGroup::EnabledOn(*box) : nullptr;
    if (!grid) return;
    const Engine::Vec2 size = box->Transform().Size();
    if (size == fittedSize_ && grid == fittedGrid_) return;
    fittedSize_ = size;
    fittedGrid_ = grid;
    const Engine::Vec2 gap = AuthoredGap(*grid);
    const int columns = ColumnsIn(size.x, grid->cellSize.x, gap.x);
    const Fit fit = RowsIn(size.y, grid->cellSize.y, gap.y);
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    Engine::RectOffset padding = grid->padding;
    // In the example at RowsIn, 15 above, 900 of cells and two gaps of 35 leave 15 of the 1000
    // below the last row.
    padding.top = fit.room;
    grid->SetPadding(padding);
    grid->SetSpacing({gap.x, gap.y + fit.room});
    if (UIController* menus = UIController::Instance()) menus->SetPacksPerPage(columns * fit.rows);
    dotsPage_ = -1;  // the pages may have changed
}

void PackListPager::ShowDots() {
    Engine::Text* dots = dotsText.Get();
    const int page = Page(), pages = PageCount();
    if (!dots || (page == dotsPage_ && pages == dotsPages_)) return;
    dotsPage_ = page;
    dotsPages_ = pages;
    std::string text;
    for (int p = 0; p < pages; ++p) text += std::string(p ? " " : "") + (p == page ? "●" : "○");
    if (pages <= 1) text.clear();
    if (dots->GetText() != text) dots->SetText(text);
}

// Nothing moves during the drag: OnEndDrag measures the whole swipe from press to release.
void PackListPager::OnBeginDrag(const Engine::PointerEventData&) {}
void PackListPager::OnDrag(const Engine::PointerEventData&) {}

void PackListPager::OnEndDrag(const Engine::PointerEventData& e) {
    // Reference units, whichever way the screen is held.
    const Engine::Canvas* canvas = Owner().GetComponentInParent<Engine::Canvas>();
    // The floor keeps the division finite. At a scale of 2, 300 screen pixels count as 150, past
    // the default swipeDistance of 120.
    const float scale = std::max(1e-3f, canvas ? canvas->ScaleFactor() : 1);
    const Engine::Vec2 moved{(e.position.x - e.pressPosition.x) / scale, (e.position.y - e.pressPosition.y) / scale};
    const int page = Page();
    // Screen y runs up: a finger moving up or left asks for the next page.
    if (std::fabs(moved.x) >= std::fabs(moved.y)) {
        if (moved.x <= -swipeDistance) ShowPage(page + 1);
        else if (moved.x >= swipeDistance) ShowPage(page - 1);
    } else {
        if (moved.y >= swipeDistance) ShowPage(page + 1);
        else if (moved.y <= -swipeDistance) ShowPage(page - 1);
    }
}

}  // namespace Lexiweave::App
