#pragma once
// The screen service of a menu scene: screens are objects under one
// container, one shown at a time, faded in over a short time.

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "platform/ScreenService.h"

namespace Platform {

class ScreenManager : public Engine::Component, public ScreenService {
public:
    std::string_view TypeName() const override { return "Platform.ScreenManager"; }

    std::string homeScreenId = "home";
    float fadeDuration = 0.15f;

    // Registers a screen; every screen but the one shown stays switched off.
    void AddScreen(const std::string& screenId, Engine::SceneObject& screen);
    Engine::SceneObject* GetScreen(const std::string& screenId) const;

    void Show(const std::string& screenId) override;
    void Back() override;
    void Home() override;
    const std::string& HomeScreenId() const override { return homeScreenId; }
    const std::string& CurrentScreenId() const override { return current_; }
    const std::vector<std::string>& History() const { return history_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Switch(const std::string& screenId, bool remember);
    Engine::Routine FadeIn(Engine::Handle<Engine::SceneObject> screen);

    struct Entry {
        std::string id;
        Engine::Handle<Engine::SceneObject> object;
    };
    std::vector<Entry> screens_;
    std::vector<std::string> history_;
    std::string current_;
    Engine::RoutineId fade_;
};

}  // namespace Platform
