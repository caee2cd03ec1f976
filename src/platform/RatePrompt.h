#pragma once
// Asks the player, now and then, to rate the game, at a good moment: only
// a request that follows a win (a won round, a completed level) counts, and
// the prompt shows at most once every few of those and never again once it
// has been answered; the state is kept across runs. Callers get no result.

#include <string_view>

#include "engine/core/World.h"

namespace Platform {

class RatePrompt {
public:
    virtual ~RatePrompt() = default;
    static RatePrompt* Instance() { return Engine::World::CurrentService<RatePrompt>(); }
    // `language` ("ro", "en", "es"): the game's that asks; empty, the device's.
    virtual void RequestPrompt(std::string_view language = {}) = 0;
    // The player has just won; the next request may ask.
    virtual void NoteWin() = 0;
};

}  // namespace Platform
