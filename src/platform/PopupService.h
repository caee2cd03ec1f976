#pragma once
// Popups addressed by id. Show(id, inData, onClosed) opens one over a dimmed
// backdrop that blocks touches behind it and calls its OnShowing(inData).
// A popup closes itself with Hide(cancelled, outData): the caller's callback
// receives the values first, then the popup runs OnHiding() at once and
// fades out over its own animation duration, switched off when the fade
// ends. The back key closes the top popup as cancelled. An unknown id logs a
// warning and calls the callback as cancelled, so no caller is left waiting.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Platform {

using PopupValues = std::vector<std::any>;
using PopupClosed = std::function<void(bool cancelled, const PopupValues& outData)>;

class Popup;

class PopupService {
public:
    virtual ~PopupService() = default;
    static PopupService* Instance() { return Engine::World::CurrentService<PopupService>(); }

    virtual void Show(const std::string& popupId, PopupValues inData = {}, PopupClosed onClosed = nullptr) = 0;
    virtual bool IsAnyPopupShowing() const = 0;
    virtual Popup* TopPopup() const = 0;
    // Called by a popup closing itself.
    virtual void OnPopupHiding(Popup& popup, bool cancelled, const PopupValues& outData) = 0;
    // The back key was used this frame to close a popup (screens then leave it alone).
    virtual bool BackKeyConsumedThisFrame() const = 0;
};

// Base of every popup: a component on the popup's root object.
class Popup : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Platform.Popup"; }

    std::string popupId;
    float animationDuration = 0.25f;  // seconds of the show and hide fades

    virtual void OnShowing(const PopupValues& inData) { (void)inData; }
    virtual void OnHiding() {}
    // Closes this popup, reporting `cancelled` and `outData` to whoever opened it.
    void Hide(bool cancelled, const PopupValues& outData = {});
    bool IsShowing() const { return showing_; }

private:
    friend class PopupManager;
    bool showing_ = false;
};

}  // namespace Platform
