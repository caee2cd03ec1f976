/*
 * Destroys kept values in reverse order of making and hands out slot numbers.
 */
#include "engine/core/ServiceTable.h"

#include <atomic>

namespace Engine {

ServiceTable::~ServiceTable() {
    for (auto it = keptOrder_.rbegin(); it != keptOrder_.rend(); ++it) cells_[*it].kept.reset();
}

size_t ServiceTable::NextSlot() {
    // One counter for the whole process, so a kind has the same slot in every table.
    static std::atomic<size_t> next{0};
    return next++;
}

}  // namespace Engine
