/*
 * Shows a list of packs one page at a time by switching its entries on and off, with a row of dots
 * for the position. The page follows the next pack when the pack screen opens, and swipes
 * afterwards. Update applies the page again every frame, so entries added or removed later fall
 * into place.
 */
#include "app/PackListPager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"
#include "platform/ScreenService.h"
#include "word/model/WordGame.h"

namespace Lexiweave::App {

// Rounds up: 7 entries at 3 per page give (7 + 2) / 3 = 3 pages. An empty or absent list still
// counts as one page.
int PackListPager::PageCount() const {
    Engine::SceneObject* container = list.Get();
    const int entries = container ? container->ChildCount() : 0;
    const int per = std::max(1, perPage);
    return std::max(1, (entries + per - 1) / per);
}

// A swipe past either end stays on the last or first page.
void PackListPager::ShowPage(int page) {
    page_ = std::clamp(page, 0, PageCount() - 1);
    Apply();
}

void PackListPager::Start() {
    if (Platform::ScreenService* screens = Platform::ScreenService::Instance()) {
        listener_ = screens->OnScreenShowing.AddListener([this](const std::string& id) {
            if (id != "pack") return;
            WordGame* game = WordGame::Instance();
            ShowPage(game ? game->NextPackIndex() / std::max(1, perPage) : 0);
        });
        listening_ = true;
    }
    // Sets the page at once as well, without waiting for the next showing. Pack index 7 at 3 per
    // page gives page 2, counted from 0.
    WordGame* game = WordGame::Instance();
    ShowPage(game ? game->NextPackIndex() / std::max(1, perPage) : 0);
}

void PackListPager::OnDestroy() {
    // The listener captures this object, so it must not outlive it.
    if (listening_)
        if (Platform::ScreenService* screens = Platform::ScreenService::Instance())
            screens->OnScreenShowing.RemoveListener(listener_);
}

void PackListPager::Update() { Apply(); }

void PackListPager::Apply() {
    Engine::SceneObject* container = list.Get();
    if (!container) return;
    const int pages = PageCount();
    page_ = std::clamp(page_, 0, pages - 1);
    const int first = page_ * std::max(1, perPage);
    for (int i = 0; i < container->ChildCount(); ++i) {
        Engine::SceneObject& entry = container->Child(i);
        const bool shown = i >= first && i < first + perPage;
        if (entry.ActiveSelf() != shown) entry.SetActive(shown);
    }
    Engine::Text* dots = dotsText.Get();
    // The text is rebuilt only when the page or page count changes. Page 1 of 3 reads "○ ● ○"; a
    // single page shows no dots.
    if (dots && (page_ != dotsPage_ || pages != dotsPages_)) {
        dotsPage_ = page_;
        dotsPages_ = pages;
        std::string text;
        for (int p = 0; p < pages; ++p) text += std::string(p ? " " : "") + (p == page_ ? "●" : "○");
        if (pages <= 1) text.clear();
        if (dots->GetText() != text) dots->SetText(text);
    }
}

void PackListPager::OnBeginDrag(const Engine::PointerEventData&) {}
void PackListPager::OnDrag(const Engine::PointerEventData&) {}

void PackListPager::OnEndDrag(const Engine::PointerEventData& e) {
    const Engine::Vec2 screen = Owner().GetWorld().ScreenSize();
    // Converts pixels to layout units, so a swipe needs the same share of any window: at 540 × 960
    // the scale is 0.5, and 50 pixels count as 100.
    const float scale = std::min(screen.x / 1080, screen.y / 1920);
    const Engine::Vec2 moved{(e.position.x - e.pressPosition.x) / scale, (e.position.y - e.pressPosition.y) / scale};
    // Screen y runs up: a finger moving up or left asks for the next page.
    if (std::fabs(moved.x) >= std::fabs(moved.y)) {
        if (moved.x <= -swipeDistance) ShowPage(page_ + 1);
        else if (moved.x >= swipeDistance) ShowPage(page_ - 1);
    } else {
        if (moved.y >= swipeDistance) ShowPage(page_ + 1);
        else if (moved.y <= -swipeDistance) ShowPage(page_ - 1);
    }
}

}  // namespace Lexiweave::App
