#pragma once
// Registers a test's stand-in as the current world's service of kind
// `Kind` for as long as it lives: make the test's world first.

#include "engine/core/World.h"

namespace TestSupport {

template <class Kind>
class RegisteredService {
public:
    explicit RegisteredService(Kind* service) : world_(Engine::World::Current()), service_(service) {
        world_.Services().Set<Kind>(service_);
    }
    ~RegisteredService() { world_.Services().Clear<Kind>(service_); }
    RegisteredService(const RegisteredService&) = delete;
    RegisteredService& operator=(const RegisteredService&) = delete;

private:
    Engine::World& world_;
    Kind* service_;
};

}  // namespace TestSupport
