#pragma once
// Reads the positional values a popup is shown with. A missing value or one
// of another type reads as the given fallback, so a caller's slip shows a
// plain popup instead of throwing out of the popup service.

#include <any>
#include <cstdint>

#include "platform/PopupService.h"

namespace Lexiweave {

class PopupValueReader {
public:
    explicit PopupValueReader(const Platform::PopupValues& values) : values_(values) {}

    int Int(size_t index, int fallback = 0) const {
        if (index >= values_.size()) return fallback;
        const std::any& v = values_[index];
        if (auto* i = std::any_cast<int>(&v)) return *i;
        if (auto* l = std::any_cast<long>(&v)) return int(*l);
        if (auto* ll = std::any_cast<long long>(&v)) return int(*ll);
        if (auto* i64 = std::any_cast<int64_t>(&v)) return int(*i64);
        return fallback;
    }
    bool Bool(size_t index, bool fallback = false) const {
        if (index >= values_.size()) return fallback;
        if (auto* b = std::any_cast<bool>(&values_[index])) return *b;
        return fallback;
    }
    // A value held as T, T* or std::shared_ptr<T>; null when none.
    template <class T>
    const T* Get(size_t index) const {
        if (index >= values_.size()) return nullptr;
        const std::any& v = values_[index];
        if (auto* t = std::any_cast<T>(&v)) return t;
        if (auto* p = std::any_cast<T*>(&v)) return *p;
        if (auto* cp = std::any_cast<const T*>(&v)) return *cp;
        if (auto* sp = std::any_cast<std::shared_ptr<T>>(&v)) return sp->get();
        return nullptr;
    }

private:
    const Platform::PopupValues& values_;
};

}  // namespace Lexiweave
