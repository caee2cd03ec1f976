#pragma once
// The running engine: scene tree, scenes, time, input, timed routines and the
// frame loop. One world is current at a time (the one constructed last and
// still alive); components reach it through their object or World::Current().
//
// Step(frameTime) runs one frame, in this order: time, systems' BeforeUpdate
// (input dispatch), Start of new components, Update, timed routines, systems'
// AfterUpdate (animation clips, layout), end-of-frame destruction and scene
// loads, then systems' Draw.

#include <cstdint>
#include <exception>
#include <utility>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace Engine {

void LogComponentException(Component& c, const char* hook, const char* what);

// Engine-wide services that run at fixed points of every frame (event system,
// animation clips, layout, renderer). Registered with World::AddSystem.
class System {
public:
    virtual ~System() = default;
    virtual void BeforeUpdate() {}
    virtual void AfterUpdate() {}
    virtual void Draw() {}
};

// How far in from each edge of the screen the parts a player can see and
// touch start, in pixels: a phone's notch, rounded corners, status bar and
// gesture bar. Zero on a desktop window.
struct EdgeInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const EdgeInsets&) const = default;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // One frame of `frameTime` real seconds.
    void Step(float frameTime);

    TimeState& Time() { return time_; }
    const TimeState& Time() const { return time_; }
    Input& GetInput() { return input_; }
    SceneManager& Scenes() { return scenes_; }

    // Screen size in pixels (the window's drawable size, or the headless size).
    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }
    // The screen's safe area, as insets from its edges in pixels.
    EdgeInsets SafeAreaInsets() const { return safeAreaInsets_; }
    void SetSafeAreaInsets(EdgeInsets insets) { safeAreaInsets_ = insets; }

    // Destroys the object (and its subtree) or the component at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Destroys at once, outside the frame loop (tear-down, tests).
    void DestroyImmediate(SceneObject& object);
    // Keeps a root object alive across scene loads.
    void DontDestroyOnLoad(SceneObject& object);

    // Root objects of the active scene and the kept objects, in order.
    void GetRootObjects(std::vector<SceneObject*>& out) const;
    SceneObject& ActiveSceneRoot() { return *sceneRoot_; }
    SceneObject& PersistentRoot() { return *persistentRoot_; }
    // An active object by path of names from a root ("TimerIcon/Circle").
    SceneObject* Find(std::string_view path) const;
    // The first active object with the tag, or null.
    SceneObject* FindWithTag(std::string_view tag) const;
    void FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    // The first active and enabled component of type T in the loaded scenes.
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : active_)
            if (c)
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }

    // The app goes to the background (true), comes back (false), or closes (true).
    void SendPause(bool paused);
    // The game asks to leave the app; the frame loop ends after this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    void AddSystem(System& system);
    void RemoveSystem(System& system);
    // The system of type T added last, or null.
    template <class T>
    T* FindSystem() const {
        for (auto it = systems_.rbegin(); it != systems_.rend(); ++it)
            if (auto* t = dynamic_cast<T*>(*it)) return t;
        return nullptr;
    }

    // The enabled components of one kind that an engine system walks every
    // frame instead of the tree (layout controllers, selectables, animation
    // clips), kept by the world that owns them. Components join and leave
    // through a ComponentListEntry (engine/core/ComponentList.h).
    template <class T>
    std::vector<T*>& ComponentList() {
        const size_t slot = ComponentListSlot<T>();
        if (slot >= componentLists_.size()) componentLists_.resize(slot + 1);
        std::unique_ptr<ComponentListBase>& list = componentLists_[slot];
        if (!list) list = std::make_unique<ComponentListOf<T>>();
        return static_cast<ComponentListOf<T>&>(*list).items;
    }

    // Marks the UI as needing a layout pass this frame.
    void MarkLayoutDirty() { layoutDirty_ = true; }
    bool ConsumeLayoutDirty() { return std::exchange(layoutDirty_, false); }

    // Runs `fn` for every component hook, catching and logging exceptions.
    template <class F>
    void SafeCall(Component& c, const char* hook, F&& fn);

    // Routines (used by Component).
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines(const Component& owner);
    bool IsRoutineRunning(RoutineId id) const;
    size_t RunningRoutineCount() const;

    // Internal bookkeeping called by SceneObject and Component.
    void RegisterActive(Component& c);
    void UnregisterActive(Component& c);

private:
    friend class SceneManager;
    struct ComponentListBase {
        virtual ~ComponentListBase() = default;
    };
    template <class T>
    struct ComponentListOf : ComponentListBase {
        std::vector<T*> items;
    };
    static size_t NextComponentListSlot();
    template <class T>
    static size_t ComponentListSlot() {
        static const size_t slot = NextComponentListSlot();
        return slot;
    }
    struct RoutineEntry {
        Routine::HandleType handle;
        Handle<Component> owner;
        const Component* ownerKey = nullptr;
        RoutineId id;
        bool stopped = false;
    };
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    // Ends the frames of stopped routines and drops their entries; never while one runs.
    void ReapStoppedRoutines();
    bool ResumeRoutine(RoutineEntry& entry);
    void EndOfFrame();
    void DestroyNow(SceneObject& object);
    void CallDestroyHooks(SceneObject& object);
    void CompactActive();
    void ReplaceSceneRoot();

    TimeState time_;
    Input input_;
    SceneManager scenes_{*this};
    Vec2 screenSize_{1080, 1920};
    EdgeInsets safeAreaInsets_;
    bool quitRequested_ = false;
    // Before the roots: the components they own leave their lists as they go.
    std::vector<std::unique_ptr<ComponentListBase>> componentLists_;
    std::unique_ptr<SceneObject> sceneRoot_;
    std::unique_ptr<SceneObject> persistentRoot_;
    std::vector<Component*> active_;
    bool activeHasHoles_ = false;
    std::vector<Handle<Object>> pendingDestroy_;
    std::vector<Handle<Object>> destroyScratch_;
    std::vector<RoutineEntry> routines_;
    uint64_t nextRoutineId_ = 1;
    std::vector<System*> systems_;
    bool layoutDirty_ = true;
    World* previous_ = nullptr;
};

template <class F>
void World::SafeCall(Component& c, const char* hook, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        LogComponentException(c, hook, e.what());
    } catch (...) {
        LogComponentException(c, hook, "unknown exception");
    }
}

}  // namespace Engine
