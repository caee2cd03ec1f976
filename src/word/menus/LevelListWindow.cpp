/*
 * Keeps a window of whole rows over a long level list, with first_ as the top row in view. InView,
 * Above and Below turn that row into index ranges, and ScrollTo reports each move through
 * onScrolled. Drags, flings and selection changes all scroll through ScrollTo, while FollowGrid
 * adapts the window to the grid's size. Update runs these per-frame steps and also offers the
 * event system an entry to select first.
 */
#include "word/menus/LevelListWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Button.h"
#include "word/menus/ClickableListItem.h"
#include "word/menus/LevelItemUI.h"

namespace Lexiweave {
namespace {
// A release faster than this keeps the list moving; a fling slower than the
// stop speed ends. The fling loses this share of its speed every second.
constexpr float kFlingStartRowsPerSecond = 3;
constexpr float kFlingStopRowsPerSecond = 1;
constexpr float kFlingDecayPerSecond = 2.5f;
// A finger held still this long before lifting throws nothing.
constexpr double kStillBeforeRelease = 0.1;
}  // namespace

void LevelListWindow::SetLevelCount(std::size_t count) {
    count_ = count;
    // A shorter list may pull first_ back. onScrolled is not called for this, so refreshing the
    // entries is up to the caller.
    first_ = std::clamp(first_, 0, LastFirstRow());
}

int LevelListWindow::LastFirstRow() const {
    const std::size_t perRow = std::size_t(std::max(1, columns));
    // Rounds up: 23 levels in 4 columns make 6 rows, so with 5 rows in view the last first row is
    // 1.
    const std::size_t allRows = (count_ + perRow - 1) / perRow;
    return int(allRows > std::size_t(std::max(1, rows)) ? allRows - std::size_t(std::max(1, rows)) : 0);
}

LevelListWindow::Range LevelListWindow::InView() const {
    const std::size_t perRow = std::size_t(std::max(1, columns));
    // With first_ 1, 4 columns, 5 rows and 23 levels this gives 4 up to, not including, 23.
    const std::size_t begin = std::min(count_, std::size_t(first_) * perRow);
    return {begin, std::min(count_, begin + std::size_t(std::max(1, rows)) * perRow)};
}

LevelListWindow::Range LevelListWindow::Above() const {
    const std::size_t begin = InView().begin, perRow = std::size_t(std::max(1, columns));
    // At the top of the list this is the empty range {begin, begin}.
    return {begin >= perRow ? begin - perRow : begin, begin};
}

LevelListWindow::Range LevelListWindow::Below() const {
    const std::size_t end = InView().end;
    return {end, std::min(count_, end + std::size_t(std::max(1, columns)))};
}

void LevelListWindow::ScrollTo(int row) {
    const int target = std::clamp(row, 0, LastFirstRow());
    if (target == first_) return;
    first_ = target;
    if (onScrolled) onScrolled();
}

void LevelListWindow::ShowLevel(std::size_t index) {
    // An index past the end counts as the last level, and an empty list gives row 0.
    const int row = int(std::min(index, count_ ? count_ - 1 : 0) / std::size_t(std::max(1, columns)));
    // Scrolls only as far as needed: with rows 0 to 4 in view, row 7 makes first_ 3, so it becomes
    // the bottom row.
    if (row < first_) ScrollTo(row);
    else if (row >= first_ + std::max(1, rows)) ScrollTo(row - std::max(1, rows) + 1);
}

float LevelListWindow::RowsMoved(const Engine::PointerEventData& e) const {
    // Reference units, whichever way the screen is held.
    const Engine::Canvas* canvas = Owner().GetComponentInParent<Engine::Canvas>();
    // 300 pixels at scale 2 with a row pitch of 100 are 1.5 rows. The lower bounds here and below
    // keep the divisors above zero.
    const float scale = std::max(1e-3f, canvas ? canvas->ScaleFactor() : 1);
    // Screen y runs up: a finger moving up brings later rows into view.
    return (e.position.y - e.pressPosition.y) / scale / std::max(1.0f, rowPitch);
}

void LevelListWindow::OnBeginDrag(const Engine::PointerEventData&) {
    dragging_ = true;
    scrolled_ = false;
    dragStartRow_ = first_;
    speed_ = flingRows_ = lastDragRows_ = 0;
    lastDragTime_ = Owner().GetWorld().Time().unscaledTime;
}

void LevelListWindow::OnDrag(const Engine::PointerEventData& e) {
    const float moved = RowsMoved(e);
    const int before = first_;
    // Counted from the row where the drag began, so rounding does not add up over many moves.
    // Truncation needs a full row of travel in either direction: 1.5 gives 1, -0.9 gives 0.
    ScrollTo(dragStartRow_ + int(std::trunc(moved)));
    scrolled_ = scrolled_ || first_ != before;
    const double now = Owner().GetWorld().Time().unscaledTime;
    if (now > lastDragTime_) {  // moves within one frame share its time
        // Speed covers only the latest stretch between two frames, in rows per second, so a fling
        // follows how the finger left and not the whole drag.
        speed_ = float((moved - lastDragRows_) / (now - lastDragTime_));
        lastDragTime_ = now;
        lastDragRows_ = moved;
    }
}

void LevelListWindow::OnEndDrag(const Engine::PointerEventData&) {
    dragging_ = false;
    scrolled_ = false;
    const bool still = Owner().GetWorld().Time().unscaledTime - lastDragTime_ > kStillBeforeRelease;
    // A speed of 0 is what keeps Update from starting a fling.
    if (still || std::fabs(speed_) < kFlingStartRowsPerSecond) speed_ = 0;
    flingRows_ = 0;
}

void LevelListWindow::FollowGrid() {
    Engine::SceneObject* box = list.Get();
    const Engine::GridLayoutGroup* grid = box ? Engine::GridLayoutGroup::EnabledOn(*box) : nullptr;
    if (!grid || grid->constraint != Engine::GridLayoutGroup::Constraint::FixedColumnCount) return;
    const int newColumns = std::max(1, grid->constraintCount);
    // n rows have n - 1 gaps, so one spacing is added to the height before dividing: cells of 90
    // with a spacing of 10 in a box of 490 give 500 / 100 = 5 rows.
    const float pitch = grid->cellSize.y + grid->spacing.y;
    if (pitch <= 0) return;
    // A hair of tolerance: a box made to hold exactly five rows holds five.
    const int newRows = std::max(1, int((box->Transform().Height() + grid->spacing.y) / pitch + 0.001f));
    // This runs on every Update, so onScrolled must not be called when nothing has changed.
    if (newColumns == columns && newRows == rows && pitch == rowPitch) return;
    // The first level in view stays in view.
    const std::size_t firstLevel = InView().begin;
    columns = newColumns;
    rows = newRows;
    rowPitch = pitch;
    // If level index 20 was first with 4 columns, it is in row 4 once there are 5.
    first_ = std::clamp(int(firstLevel / std::size_t(columns)), 0, LastFirstRow());
    if (onScrolled) onScrolled();
}

void LevelListWindow::Update() {
    // The grid comes first because the steps after it work with its columns and rows.
    FollowGrid();
    FollowSelection();
    OfferFirstSelection();
    if (!dragging_ && speed_ != 0) Fling(Owner().GetWorld().Time().unscaledDeltaTime);
}

void LevelListWindow::Fling(float seconds) {
    // Collects fractions of a row across frames: 0.6 and 0.6 make 1.2, which scrolls one row and
    // keeps 0.2.
    flingRows_ += speed_ * seconds;
    const int whole = int(std::trunc(flingRows_));
    if (whole != 0) {
        flingRows_ -= float(whole);
        const int before = first_;
        ScrollTo(first_ + whole);
        if (first_ == before) speed_ = 0;  // an end of the list stops it
    }
    // Scaling by elapsed time makes the decay independent of frame rate. A fling at 3 rows per
    // second falls below the stop speed after about 0.44 seconds.
    speed_ *= std::exp(-kFlingDecayPerSecond * seconds);
    if (std::fabs(speed_) < kFlingStopRowsPerSecond) speed_ = flingRows_ = 0;
}

// When the selection lands on an entry under `above` or `below`, its level is scrolled into view
// and the selection passes to the active entry in `list` with the same Index. If there is none,
// the selection stays where it is.
void LevelListWindow::FollowSelection() {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    Engine::SceneObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    Engine::SceneObject* parent = selected ? selected->Parent() : nullptr;
    if (!parent || (parent != above.Get() && parent != below.Get())) return;
    const ClickableListItem* entry = selected->GetComponent<ClickableListItem>();
    if (!entry || entry->Index < 0) return;
    // Read before scrolling, since onScrolled may give the entry another Index.
    const int level = entry->Index;
    speed_ = 0;
    ShowLevel(std::size_t(level));
    Engine::SceneObject* shown = list.Get();
    for (int i = 0; shown && i < shown->ChildCount(); ++i) {
        Engine::SceneObject& child = shown->Child(i);
        const ClickableListItem* item = child.ActiveSelf() ? child.GetComponent<ClickableListItem>() : nullptr;
        if (item && item->Index == level) return events->SetSelectedGameObject(&child);
    }
}

// Prefers the first pressable entry whose completed mark is off, then the first pressable one,
// else null. An entry without a mark can only be the fallback.
void LevelListWindow::OfferFirstSelection() {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    Engine::SceneObject* shown = list.Get();
    if (!events || !shown) return;
    Engine::SceneObject *next = nullptr, *firstOpen = nullptr;
    for (int i = 0; i < shown->ChildCount() && !next; ++i) {
        Engine::SceneObject& child = shown->Child(i);
        LevelItemUI* entry = child.ActiveSelf() ? child.GetComponent<LevelItemUI>() : nullptr;
        Engine::Button* button = entry ? entry->UIButton() : nullptr;
        if (!button || !button->Interactable()) continue;
        if (!firstOpen) firstOpen = &child;
        Engine::SceneObject* done = entry->completedIndicator.Get();
        if (done && !done->ActiveSelf()) next = &child;
    }
    Engine::SceneObject* start = next ? next : firstOpen;
    // Saved on the first offer only; later the field holds this window's own choice, and OnDisable
    // would restore that instead.
    if (!offering_) before_ = events->firstSelectedGameObject;
    offering_ = true;
    events->firstSelectedGameObject = start;
}

void LevelListWindow::OnDisable() {
    if (!offering_) return;
    offering_ = false;
    if (Engine::EventSystem* events = Engine::EventSystem::Current()) events->firstSelectedGameObject = before_;
}

}  // namespace Lexiweave
