/*
 * Keeps a list of screens by id and has one of them active, with a history of the ids to go back
 * to. Show(), Back(), Home() and the back key in Update() all end in Switch(), which swaps the
 * active object, updates the history, raises the two events and starts the fade. Screens must be
 * added before they are asked for: an unknown id only logs a warning.
 */
#include "platform/ScreenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/AdvertsService.h"
#include "platform/PopupService.h"

namespace Platform {

void ScreenManager::Awake() { Owner().GetWorld().Services().Set<ScreenService>(this); }
void ScreenManager::OnDestroy() { Owner().GetWorld().Services().Clear<ScreenService>(this); }

void ScreenManager::AddScreen(const std::string& screenId, Engine::SceneObject& screen) {
    screens_.push_back({screenId, Engine::Handle<Engine::SceneObject>(&screen)});
    screen.SetActive(screenId == current_);
}

Engine::SceneObject* ScreenManager::GetScreen(const std::string& screenId) const {
    for (auto& s : screens_)
        if (s.id == screenId) return s.object.Get();
    return nullptr;
}

void ScreenManager::Start() {
    // A Show() that came before this keeps its screen; otherwise the home screen opens, with
    // nothing to go back to.
    if (current_.empty()) Switch(homeScreenId, false);
}

void ScreenManager::Show(const std::string& screenId) { Switch(screenId, true); }

void ScreenManager::Back() {
    if (history_.empty()) {
        if (current_ != homeScreenId) Switch(homeScreenId, false);
        return;
    }
    // A copy, because the entry is popped before the switch. After home, A, B the history is
    // [home, A]: Back() shows A and leaves [home]. Passing false keeps B out of the history, or
    // the next Back() would return to it.
    std::string previous = history_.back();
    history_.pop_back();
    Switch(previous, false);
}

void ScreenManager::Home() {
    history_.clear();
    Switch(homeScreenId, false);
}

void ScreenManager::Switch(const std::string& screenId, bool remember) {
    Engine::SceneObject* next = GetScreen(screenId);
    if (!next) {
        Engine::Log::Warning("[ScreenManager] No screen with id \"" + screenId + "\"");
        return;
    }
    if (screenId == current_) return;
    // Raised while the old screen is still active and current; OnSwitchingScreens comes once
    // CurrentScreenId() already answers the new id.
    OnScreenShowing(screenId);
    std::string from = current_;
    if (Engine::SceneObject* old = GetScreen(from)) old->SetActive(false);
    if (remember && !from.empty()) history_.push_back(from);
    // Also drops the entry pushed just above, so the history is empty whenever home is reached.
    if (screenId == homeScreenId) history_.clear();
    current_ = screenId;
    next->SetActive(true);
    next->SetAsLastSibling();
    StopRoutine(fade_);
    fade_ = StartRoutine(FadeIn(Engine::Handle<Engine::SceneObject>(next)));
    OnSwitchingScreens(from, screenId);
}

Engine::Routine ScreenManager::FadeIn(Engine::Handle<Engine::SceneObject> screen) {
    Engine::CanvasGroup* group = screen->GetComponent<Engine::CanvasGroup>();
    if (!group) group = &screen->AddComponent<Engine::CanvasGroup>();
    // Checked after every wait, as the group may be destroyed between frames. With a duration of
    // 0.15 and frames of 0.05 seconds, alpha goes from 0 by thirds to 1; a duration of 0 skips the
    // loop and shows the screen at once.
    Engine::Handle<Engine::CanvasGroup> g(group);
    float elapsed = 0;
    g->alpha = fadeDuration > 0 ? 0.f : 1.f;
    while (elapsed < fadeDuration) {
        co_await Engine::NextFrame();
        if (!g) co_return;
        elapsed += Engine::Time::UnscaledDeltaTime();
        g->alpha = Engine::Clamp01(elapsed / fadeDuration);
    }
    g->alpha = 1;
}

void ScreenManager::Update() {
    if (!Owner().GetWorld().GetInput().GetKeyDown(Engine::Key::Back)) return;
    // An open popup or advert has the key first, and so does one that took it this frame, so one
    // press does not also leave the screen.
    if (PopupService* popups = PopupService::Instance())
        if (popups->IsAnyPopupShowing() || popups->BackKeyConsumedThisFrame()) return;
    if (AdvertsService* adverts = AdvertsService::Instance(); adverts && adverts->BackKeyConsumedThisFrame()) return;
    if (current_ != homeScreenId) Back();
}

}  // namespace Platform
