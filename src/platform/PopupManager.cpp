/*
 * Runs popups as a stack, open_, whose last entry is the top popup. Show pushes an entry with the
 * caller's callback, puts the backdrop under the popup, starts a fade in and calls OnShowing.
 * Popup::Hide comes back through OnPopupHiding, which removes the entry, runs the callback and
 * fades the popup out. fades_ remembers the routine started for a popup, so that the next fade can
 * stop it.
 */
#include "platform/PopupManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Platform {

void Popup::Hide(bool cancelled, const PopupValues& outData) {
    // Without a service there is no callback to run and no fade, so the popup switches itself off
    // at once.
    if (PopupService* service = PopupService::Instance()) {
        service->OnPopupHiding(*this, cancelled, outData);
    } else {
        showing_ = false;
        OnHiding();
        Owner().SetActive(false);
    }
}

void PopupManager::Awake() {
    Owner().GetWorld().Services().Set<PopupService>(this);
    Engine::SceneObject& backdrop = Engine::SceneObject::Create("popup_backdrop", &Owner());
    backdrop.Transform().StretchToParent();
    // Far larger than the screen, so letterbox bars are dimmed too and nothing behind is touchable.
    backdrop.Transform().SetSizeDelta({4000, 4000});
    Engine::Graphic& g = backdrop.AddComponent<Engine::Graphic>();
    g.SetColor(backdropColor);
    backdrop.SetActive(false);
    backdrop_ = &backdrop;
}

void PopupManager::OnDestroy() { Owner().GetWorld().Services().Clear<PopupService>(this); }

void PopupManager::AddPopup(Popup& popup) {
    popups_.emplace_back(&popup);
    if (!popup.IsShowing()) popup.Owner().SetActive(false);
}

Popup* PopupManager::GetPopup(const std::string& popupId) const {
    for (auto& p : popups_)
        if (p && p->popupId == popupId) return p.Get();
    return nullptr;
}

Popup* PopupManager::TopPopup() const { return open_.empty() ? nullptr : open_.back().popup.Get(); }

void PopupManager::Show(const std::string& popupId, PopupValues inData, PopupClosed onClosed) {
    Popup* popup = GetPopup(popupId);
    if (!popup) {
        Engine::Log::Warning("[PopupManager] No popup with id \"" + popupId + "\"");
        if (onClosed) onClosed(true, {});
        return;
    }
    // A popup that is already open moves to the top instead of being listed twice: with A and B
    // open, showing A gives B, A.
    std::erase_if(open_, [&](const Open& o) { return o.popup.Get() == popup; });
    open_.push_back({Engine::Handle<Popup>(popup), std::move(onClosed)});
    popup->showing_ = true;
    popup->Owner().SetActive(true);
    popup->Owner().SetAsLastSibling();
    PlaceBackdrop();
    Engine::CanvasGroup* group = popup->Owner().GetComponent<Engine::CanvasGroup>();
    if (!group) group = &popup->Owner().AddComponent<Engine::CanvasGroup>();
    group->blocksRaycasts = true;
    // A fade out still under way would go on setting the same alpha, so it is stopped before the
    // fade in starts.
    for (auto& [p, id] : fades_)
        if (p.Get() == popup) StopRoutine(id);
    std::erase_if(fades_, [&](auto& f) { return !f.first || f.first.Get() == popup; });
    fades_.push_back({Engine::Handle<Popup>(popup), StartRoutine(Fade(Engine::Handle<Popup>(popup), 0, 1, false))});
    // Runs last, when the entry, the backdrop and the fade are in place, so a popup that calls
    // Hide from here closes the usual way.
    popup->OnShowing(inData);
}

void PopupManager::OnPopupHiding(Popup& popup, bool cancelled, const PopupValues& outData) {
    PopupClosed onClosed;
    bool wasOpen = false;
    for (auto it = open_.begin(); it != open_.end(); ++it)
        if (it->popup.Get() == &popup) {
            // The callback is moved out and the entry erased before it runs, so it may itself
            // change open_ by showing a popup, and a second Hide of this popup finds no entry and
            // does nothing.
            onClosed = std::move(it->onClosed);
            open_.erase(it);
            wasOpen = true;
            break;
        }
    if (!wasOpen) return;
    if (onClosed) onClosed(cancelled, outData);
    // The callback may have shown this popup again.
    if (std::any_of(open_.begin(), open_.end(), [&](const Open& o) { return o.popup.Get() == &popup; })) return;
    popup.showing_ = false;
    popup.OnHiding();
    if (auto* group = popup.Owner().GetComponent<Engine::CanvasGroup>()) group->blocksRaycasts = false;
    for (auto& [p, id] : fades_)
        if (p.Get() == &popup) StopRoutine(id);
    std::erase_if(fades_, [&](auto& f) { return !f.first || f.first.Get() == &popup; });
    fades_.push_back({Engine::Handle<Popup>(&popup), StartRoutine(Fade(Engine::Handle<Popup>(&popup), 1, 0, true))});
    PlaceBackdrop();
}

void PopupManager::PlaceBackdrop() {
    Engine::SceneObject* backdrop = backdrop_.Get();
    if (!backdrop) return;
    Popup* top = TopPopup();
    if (!top) {
        backdrop->SetActive(false);
        return;
    }
    backdrop->SetActive(true);
    if (backdrop->Parent() == top->Owner().Parent()) {
        int topIndex = top->Owner().SiblingIndex();
        int backdropIndex = backdrop->SiblingIndex();
        // Taking the backdrop out from below the popup moves the popup down by one, hence the
        // minus one: backdrop at 0 and popup at 3 gives 2, with the popup again at 3. From above,
        // the backdrop takes the popup's index and pushes the popup up.
        backdrop->SetSiblingIndex(backdropIndex < topIndex ? topIndex - 1 : topIndex);
    }
}

// The handle is tested again after each frame, since the popup may be destroyed in between. With a
// duration of 0.25, 0.1 seconds elapsed is 0.4 of the way: alpha 0.4 fading in, 0.6 fading out. A
// zero duration goes straight to `to`.
Engine::Routine PopupManager::Fade(Engine::Handle<Popup> popup, float from, float to, bool switchOffAtEnd) {
    float duration = popup ? popup->animationDuration : 0;
    float elapsed = 0;
    auto setAlpha = [&](float a) {
        if (popup)
            if (auto* g = popup->Owner().GetComponent<Engine::CanvasGroup>()) g->alpha = a;
    };
    setAlpha(duration > 0 ? from : to);
    while (elapsed < duration) {
        co_await Engine::NextFrame();
        if (!popup) co_return;
        elapsed += Engine::Time::UnscaledDeltaTime();
        setAlpha(Engine::Lerp(from, to, Engine::Clamp01(elapsed / duration)));
    }
    setAlpha(to);
    // A popup that is showing again by now stays switched on.
    if (switchOffAtEnd && popup && !popup->IsShowing()) popup->Owner().SetActive(false);
}

void PopupManager::Update() {
    Engine::World& world = Owner().GetWorld();
    if (!world.GetInput().GetKeyDown(Engine::Key::Back)) return;
    if (Popup* top = TopPopup()) {
        // Noted before Hide, so that a callback run by it already sees the key as used.
        backConsumedFrame_ = world.Time().frameCount;
        top->Hide(true);
    }
}

bool PopupManager::BackKeyConsumedThisFrame() const {
    return backConsumedFrame_ != 0 && backConsumedFrame_ == Owner().GetWorld().Time().frameCount;
}

}  // namespace Platform
