#include "app/PackListPager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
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
    if (listening_)
        if (Platform::ScreenService* screens = Platform::ScreenService::Instance())
            screens->OnScreenShowing.RemoveListener(listener_);
}

// The menus may refill the list, and move its page, whenever they update.
void PackListPager::Update() { ShowDots(); }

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

void PackListPager::OnBeginDrag(const Engine::PointerEventData&) {}
void PackListPager::OnDrag(const Engine::PointerEventData&) {}

void PackListPager::OnEndDrag(const Engine::PointerEventData& e) {
    const Engine::Vec2 screen = Owner().GetWorld().ScreenSize();
    const float scale = std::min(screen.x / 1080, screen.y / 1920);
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
