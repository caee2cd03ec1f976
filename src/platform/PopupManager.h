#pragma once
// The popup service of a scene: popups are objects under this manager's
// object, shown over a dimmed backdrop that blocks touches behind them.

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "platform/PopupService.h"

namespace Platform {

class PopupManager : public Engine::Component, public PopupService {
public:
    std::string_view TypeName() const override { return "Platform.PopupManager"; }

    Engine::Color backdropColor{0, 0, 0, 0.6f};

    // Registers a popup (its object should be a child of this manager's object); it starts hidden.
    void AddPopup(Popup& popup);
    Popup* GetPopup(const std::string& popupId) const;

    void Show(const std::string& popupId, PopupValues inData = {}, PopupClosed onClosed = nullptr) override;
    bool IsAnyPopupShowing() const override { return !open_.empty(); }
    Popup* TopPopup() const override;
    void OnPopupHiding(Popup& popup, bool cancelled, const PopupValues& outData) override;
    bool BackKeyConsumedThisFrame() const override;
    Engine::SceneObject* Backdrop() const { return backdrop_.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine Fade(Engine::Handle<Popup> popup, float from, float to, bool switchOffAtEnd);
    void PlaceBackdrop();

    struct Open {
        Engine::Handle<Popup> popup;
        PopupClosed onClosed;
    };
    std::vector<Engine::Handle<Popup>> popups_;
    std::vector<Open> open_;
    std::vector<std::pair<Engine::Handle<Popup>, Engine::RoutineId>> fades_;
    Engine::Handle<Engine::SceneObject> backdrop_;
    uint64_t backConsumedFrame_ = 0;
};

}  // namespace Platform
