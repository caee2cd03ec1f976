#pragma once
// Turns the pages of the pack list, which the menus fill one page at a time
// (UIController::packsPerPage), and shows the page's dots under the list. A
// swipe across the pack screen (left or up for the next page, right or down
// for the one before) turns the page; showing the screen turns to the page of
// the pack being played.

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
    float swipeDistance = 120;  // reference-layout pixels

    int Page() const;
    int PageCount() const;
    void ShowPage(int page);

    void OnBeginDrag(const Engine::PointerEventData& e) override;
    void OnDrag(const Engine::PointerEventData& e) override;
    void OnEndDrag(const Engine::PointerEventData& e) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowDots();

    int dotsPage_ = -1, dotsPages_ = -1;  // what the dots show
    unsigned listener_ = 0;
    bool listening_ = false;
};

}  // namespace Lexiweave::App
