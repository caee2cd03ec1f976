#pragma once
// A notification with any number of listeners, called in the order they were
// added. Listeners may add or remove listeners (or clear the event) while it
// is being raised; those changes apply from the next raise.

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Token = unsigned;

    Token AddListener(Listener listener) {
        listeners_.push_back({++nextToken_, std::move(listener)});
        return nextToken_;
    }
    void RemoveListener(Token token) {
        for (auto& l : listeners_)
            if (l.token == token) l.fn = nullptr;
        dirty_ = true;
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.fn = nullptr;
        dirty_ = true;
    }
    bool HasListeners() const {
        for (auto& l : listeners_)
            if (l.fn) return true;
        return false;
    }
    void Invoke(Args... args) {
        ++depth_;
        size_t n = listeners_.size();
        for (size_t i = 0; i < n && i < listeners_.size(); ++i)
            if (listeners_[i].fn) {
                auto fn = listeners_[i].fn;  // the listener may remove itself
                fn(args...);
            }
        if (--depth_ == 0 && dirty_) {
            std::erase_if(listeners_, [](auto& l) { return !l.fn; });
            dirty_ = false;
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        Token token;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    Token nextToken_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace Engine
