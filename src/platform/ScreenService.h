#pragma once
// Screens of a menu scene, addressed by id. Showing a screen hides the
// previous one (a short fade) and remembers it, so Back() returns to it;
// Home() clears the history. Before a switch, OnScreenShowing(id) is raised,
// then OnSwitchingScreens(from, to). The back key goes back one screen and
// does nothing on the home screen.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/World.h"

namespace Platform {

class ScreenService {
public:
    virtual ~ScreenService() = default;
    static ScreenService* Instance() { return Engine::World::CurrentService<ScreenService>(); }

    virtual void Show(const std::string& screenId) = 0;
    virtual void Back() = 0;
    virtual void Home() = 0;
    virtual const std::string& HomeScreenId() const = 0;
    virtual const std::string& CurrentScreenId() const = 0;

    Engine::Event<const std::string&> OnScreenShowing;
    Engine::Event<const std::string&, const std::string&> OnSwitchingScreens;
};

}  // namespace Platform
