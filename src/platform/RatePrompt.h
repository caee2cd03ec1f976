#pragma once
// Asks the player, now and then, to rate the game. A request shows the
// prompt at most once every few requests and never again once it has been
// answered; the state is kept across runs. Callers get no result.

#include "platform/ServiceSlot.h"

namespace Platform {

class RatePrompt {
public:
    virtual ~RatePrompt() = default;
    static RatePrompt* Instance() { return ServiceSlot<RatePrompt>::Get(); }
    virtual void RequestPrompt() = 0;
};

}  // namespace Platform
