#pragma once
// The rate-the-app prompt: a small panel over everything, on a canvas of its
// own, asking the player to rate the game in the store, in the language of
// the game that asks (the hub's captions "rate.*"). It offers "rate" (opens
// the store page and never asks again), "later" (just closes) and "never"
// (never asks again). With afterWinsOnly a request counts only when a win
// was noted (in this run) since the last one, so a player who has won nothing,
// as at start-up, is never asked. A request shows it only on every
// requestsPerPrompt-th counted request, so it does not nag; the count and the
// answer are kept in the settings store across runs.
//
// Put it on a root object of its own; it builds its panel when it wakes and
// registers as the rate prompt while it is alive. Keep the object across
// scene loads so every scene's requests reach it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/RatePrompt.h"

namespace Platform {

class RatePromptPopup : public Engine::Component, public RatePrompt {
public:
    std::string_view TypeName() const override { return "Platform.RatePromptPopup"; }

    // The store page "rate" opens.
    std::string storeAddress = "https://play.google.com/store/apps/details?id=ro.lexiweave.game";
    int requestsPerPrompt = 5;
    bool afterWinsOnly = true;
    int sortingOrder = 900;  // above the game's canvases and popups

    static constexpr const char* RequestsKey = "RatePromptRequests";
    static constexpr const char* AnsweredKey = "RatePromptAnswered";

    void RequestPrompt(std::string_view language = {}) override;
    void NoteWin() override { winNoted_ = true; }
    bool IsShowing() const;
    void Rate();
    void Later();
    void Never();

    // The panel's parts, for the scene and for tests.
    Engine::SceneObject* Panel() const { return panel_.Get(); }
    Engine::SceneObject* RateButton() const { return rateButton_.Get(); }
    Engine::SceneObject* LaterButton() const { return laterButton_.Get(); }
    Engine::SceneObject* NeverButton() const { return neverButton_.Get(); }
    std::string Message() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Build();
    void Show(const std::string& language);
    void Hide();
    void MarkAnswered();

    bool winNoted_ = false;
    Engine::Handle<Engine::SceneObject> panel_;
    Engine::Handle<Engine::SceneObject> rateButton_;
    Engine::Handle<Engine::SceneObject> laterButton_;
    Engine::Handle<Engine::SceneObject> neverButton_;
};

}  // namespace Platform
