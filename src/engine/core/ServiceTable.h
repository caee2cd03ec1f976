#pragma once
// The services of one world, by kind: the screens, popups, sound, save
// registry and the like that the game reaches through their Instance()
// accessors, and values the world keeps for its whole life (the settings, the
// quiz's level map, the one-instance components' slots).
//
// A kind is a type: Set<ScreenService>(manager) registers the manager as the
// world's screen service, Get<ScreenService>() answers it, Clear takes it out
// again (only when it is the one registered, so a second object going does
// not take the first one's place away). Keep<T>(args) answers a T the table
// owns, made from the arguments on first use and destroyed with the table;
// Forget<T>() drops it, so the next Keep makes a new one.
// Nothing here is shared between worlds, so two worlds (two tests, or the
// game before and after a reload) never see each other's services.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class ServiceTable {
public:
    ServiceTable() = default;
    ServiceTable(const ServiceTable&) = delete;
    ServiceTable& operator=(const ServiceTable&) = delete;
    // The kept values go last first, so one made later (and possibly using
    // an earlier one) goes before it.
    ~ServiceTable();

    template <class T>
    T* Get() const {
        const Cell* cell = Find(SlotOf<T>());
        return cell ? static_cast<T*>(cell->service) : nullptr;
    }
    template <class T>
    void Set(T* service) {
        CellAt(SlotOf<T>()).service = service;
    }
    template <class T>
    void Clear(const T* service) {
        Cell* cell = Find(SlotOf<T>());
        if (cell && cell->service == service) cell->service = nullptr;
    }

    template <class T, class... Args>
    T& Keep(Args&&... args) {
        const size_t slot = SlotOf<KeptTag<T>>();
        Cell& cell = CellAt(slot);
        if (!cell.kept) {
            cell.kept = std::make_shared<T>(std::forward<Args>(args)...);
            std::erase(keptOrder_, slot);
            keptOrder_.push_back(slot);
        }
        return *static_cast<T*>(cell.kept.get());
    }
    // The kept T, or null when none was made (or it was forgotten).
    template <class T>
    T* FindKept() const {
        const Cell* cell = Find(SlotOf<KeptTag<T>>());
        return cell ? static_cast<T*>(cell->kept.get()) : nullptr;
    }
    template <class T>
    void Forget() {
        if (Cell* cell = Find(SlotOf<KeptTag<T>>())) cell->kept.reset();
    }

private:
    template <class T>
    struct KeptTag {};
    struct Cell {
        void* service = nullptr;
        std::shared_ptr<void> kept;
    };
    static size_t NextSlot();
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    Cell& CellAt(size_t slot) {
        if (slot >= cells_.size()) cells_.resize(slot + 1);
        return cells_[slot];
    }
    Cell* Find(size_t slot) { return slot < cells_.size() ? &cells_[slot] : nullptr; }
    const Cell* Find(size_t slot) const { return slot < cells_.size() ? &cells_[slot] : nullptr; }

    std::vector<Cell> cells_;
    std::vector<size_t> keptOrder_;  // slots in the order their values were made
};

}  // namespace Engine
