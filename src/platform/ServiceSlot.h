#pragma once
// The one registered instance of a platform service. Implementations set
// themselves when they come to life and clear themselves when they go, so a
// caller finds either a live service or none.

namespace Platform {

template <class Service>
class ServiceSlot {
public:
    static Service* Get() { return current_; }
    static void Set(Service* service) { current_ = service; }
    static void Clear(Service* service) {
        if (current_ == service) current_ = nullptr;
    }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace Platform
