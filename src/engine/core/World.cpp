/*
 * Runs a world frame by frame: Step advances the clocks, lets systems, component Start and Update
 * and then coroutines run, and carries out queued destruction before the systems draw. Two hidden
 * roots own the objects; one is replaced along with the scene, the other is kept. Active
 * components sit in a flat list whose slots are nulled and compacted later, and stopped routines
 * are marked first and freed later, so that loops over both can go on while hooks change them.
 * Step and SendPause make their world the current one for their duration.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Verify.h"

namespace Engine {
namespace {
World* gCurrent = nullptr;
// Slack for rounding in summed frame times, so a wait or fixed step that is due is not put off by
// a frame over a tiny shortfall.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void LogComponentException(Component& c, const char* hook, const char* what) {
    std::string object = c.Owner().Name();
    Log::Error("Exception in " + std::string(c.TypeName()) + "." + hook + " on '" + object + "': " + Log::Echo(what));
}

// The new world becomes current before its roots are built and remembers the one it displaced.
// Worlds therefore nest, and must be destroyed in the reverse order of their creation.
World::World() {
    previous_ = gCurrent;
    gCurrent = this;
    sceneRoot_.reset(new SceneObject(*this, "<scene>"));
    sceneRoot_->isSceneRoot_ = true;
    persistentRoot_.reset(new SceneObject(*this, "<kept>"));
    persistentRoot_->isSceneRoot_ = true;
    active_.reserve(1024);
    routines_.reserve(256);
    pendingDestroy_.reserve(64);
    destroyScratch_.reserve(64);
}

World::~World() {
    // Components get OnDisable and OnDestroy while the world still stands.
    for (SceneObject* root : {sceneRoot_.get(), persistentRoot_.get()}) {
        if (root->activeInHierarchy_) root->PropagateActivation(false);
        CallDestroyHooks(*root);
    }
    // Coroutine frames go before the object trees, because their locals may still refer to
    // components.
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    sceneRoot_.reset();
    persistentRoot_.reset();
    gCurrent = previous_;
}

// The counter is shared by all worlds and atomic, so no two calls get the same slot, even from
// different threads.
size_t World::NextComponentListSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

World& World::Current() {
    LX_VERIFY(gCurrent, "World::Current() with no world alive");
    return *gCurrent;
}
World* World::CurrentOrNull() { return gCurrent; }

void World::Step(float frameTime) {
    World* saved = gCurrent;
    gCurrent = this;
    if (frameTime < 0) frameTime = 0;
    time_.frameCount++;
    time_.unscaledDeltaTime = frameTime;
    time_.deltaTime = frameTime * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += frameTime;
    time_.fixedAccumulator += time_.deltaTime;
    // Only counts the fixed steps that fit; the rest carries over. With a delta of 0.05 and a step
    // of 0.02 it counts two and keeps 0.01. The test for a positive step length prevents an
    // endless loop.
    while (time_.fixedDeltaTime > 0 && time_.fixedAccumulator + kTimeEpsilon >= time_.fixedDeltaTime) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        time_.fixedStepCount++;
    }
    input_.BeginFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeUpdate();
    RunStarts();
    RunUpdates();
    RunRoutines();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterUpdate();
    // Destruction and scene loading happen before drawing, so systems do not draw objects
    // destroyed this frame.
    EndOfFrame();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Draw();
    gCurrent = saved;
}

void World::RunStarts() {
    // The size is read again on each pass, so components activated by another's Start are started
    // in this same frame, before any Update.
    for (size_t i = 0; i < active_.size(); ++i) {
        Component* c = active_[i];
        if (c && !c->started_) {
            // Set before the call, so Start is not run a second time if the hook leads back here
            // or fails.
            c->started_ = true;
            SafeCall(*c, "Start", [&] { c->Start(); });
        }
    }
}

void World::RunUpdates() {
    // The count is fixed up front: components added during an Update wait for the next frame,
    // where RunStarts reaches them first.
    size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = active_[i];
        if (c && c->started_) SafeCall(*c, "Update", [&] { c->Update(); });
    }
}

// `updateSlot_` is the component's index in `active_`, or negative when it is not listed, which
// makes repeated registration harmless.
void World::RegisterActive(Component& c) {
    if (c.updateSlot_ >= 0) return;
    c.updateSlot_ = int(active_.size());
    active_.push_back(&c);
}

void World::UnregisterActive(Component& c) {
    if (c.updateSlot_ < 0) return;
    // Nulling the slot instead of erasing it keeps the other indices valid for loops in progress;
    // CompactActive closes the gap.
    active_[size_t(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    activeHasHoles_ = true;
}

void World::CompactActive() {
    if (!activeHasHoles_) return;
    size_t out = 0;
    // Keeps the order and renumbers the slots: [A, null, B] becomes [A, B], and B's slot goes from
    // 2 to 1.
    for (size_t i = 0; i < active_.size(); ++i) {
        if (Component* c = active_[i]) {
            c->updateSlot_ = int(out);
            active_[out++] = c;
        }
    }
    active_.resize(out);
    activeHasHoles_ = false;
}

// ---- routines --------------------------------------------------------------

RoutineId World::StartRoutine(Component& owner, Routine routine) {
    // Runs the routine at once up to its first suspension, so it may already have ended on return.
    // An invalid routine or inactive owner gives an empty id.
    if (!routine.Valid()) return {};
    if (!owner.IsActiveAndEnabled()) {
        Log::Warning("A routine of " + std::string(owner.TypeName()) + " on '" + owner.Owner().Name() +
                     "' could not start: the component is not active");
        return {};
    }
    RoutineEntry entry;
    entry.handle = routine.Release();
    entry.owner = Handle<Component>(&owner);
    entry.ownerKey = &owner;
    entry.id = RoutineId{nextRoutineId_++};
    RoutineId id = entry.id;
    // A copy of the handle is resumed, since the entry is moved into a vector that can reallocate
    // while the routine starts others.
    auto handle = entry.handle;
    routines_.push_back(std::move(entry));
    size_t index = routines_.size() - 1;
    handle.resume();
    // The vector may have grown while the routine ran; find the entry again.
    if (index >= routines_.size() || routines_[index].id != id) {
        index = routines_.size();
        for (size_t i = 0; i < routines_.size(); ++i)
            if (routines_[i].id == id) index = i;
        if (index == routines_.size()) return id;
    }
    RoutineEntry& e = routines_[index];
    // A routine that ended in its first run is freed here, after its stored exception is logged.
    // The emptied entry stays until ReapStoppedRoutines erases it.
    if (e.handle && e.handle.done()) {
        if (e.handle.promise().exception) {
            try {
                std::rethrow_exception(e.handle.promise().exception);
            } catch (const std::exception& ex) {
                LogComponentException(owner, "routine", ex.what());
            } catch (...) {
                LogComponentException(owner, "routine", "unknown exception");
            }
        }
        e.handle.destroy();
        e.handle = {};
        e.stopped = true;
    } else if (e.stopped && e.handle) {
        // The routine was stopped during its own first run; it is suspended by now, so its frame
        // can be destroyed.
        e.handle.destroy();
        e.handle = {};
    }
    return id;
}

// Only marks the entry. A routine may stop itself, and destroying a coroutine that is still
// executing is undefined behaviour.
void World::StopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id && !r.stopped) r.stopped = true;
}

void World::StopAllRoutines(const Component& owner) {
    // Compares addresses only, without following the pointer.
    for (auto& r : routines_)
        if (r.ownerKey == &owner) r.stopped = true;
}

bool World::IsRoutineRunning(RoutineId id) const {
    for (auto& r : routines_)
        if (r.id == id) return !r.stopped && r.handle && !r.handle.done();
    return false;
}

size_t World::RunningRoutineCount() const {
    size_t n = 0;
    for (auto& r : routines_)
        if (!r.stopped && r.handle) ++n;
    return n;
}

namespace {
// Every kind but None needs a later frame than the one the wait began in, so even a wait of zero
// seconds lasts until the next frame. Until without a condition ends there too.
bool WaitIsOver(WaitState& w, const TimeState& t) {
    switch (w.kind) {
        case WaitKind::None: return true;
        case WaitKind::NextFrame: return t.frameCount > w.startFrame;
        case WaitKind::ScaledSeconds: return t.frameCount > w.startFrame && t.time + kTimeEpsilon >= w.until;
        case WaitKind::RealSeconds: return t.frameCount > w.startFrame && t.unscaledTime + kTimeEpsilon >= w.until;
        case WaitKind::FixedStep: return t.frameCount > w.startFrame && t.fixedStepCount >= w.fixedStep;
        case WaitKind::Until: return t.frameCount > w.startFrame && (!w.condition || w.condition());
    }
    return true;
}
}  // namespace

bool World::ResumeRoutine(RoutineEntry& entry) {
    // A routine waiting on a nested one has it as `child`, so the innermost routine is the one
    // whose wait counts and which is resumed.
    Routine::promise_type* leaf = &entry.handle.promise();
    while (leaf->child) leaf = leaf->child;
    if (!WaitIsOver(leaf->wait, time_)) return false;
    // Cleared before resuming; doing it afterwards would wipe out a wait set during the resume.
    leaf->wait = WaitState{};
    std::coroutine_handle<Routine::promise_type>::from_promise(*leaf).resume();
    return true;
}

void World::RunRoutines() {
    // Routines started during this pass have already had their first run in StartRoutine, so they
    // are left for the next frame.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        if (routines_[i].stopped || !routines_[i].handle) continue;
        Component* owner = routines_[i].owner.Get();
        // Disabling the owner ends the routine for good; enabling it again does not continue it.
        if (!owner || !owner->IsActiveAndEnabled()) {
            routines_[i].stopped = true;
            continue;
        }
        RoutineId id = routines_[i].id;
        bool resumed = false;
        try {
            resumed = ResumeRoutine(routines_[i]);
        } catch (const std::exception& ex) {
            LogComponentException(*owner, "routine", ex.what());
            routines_[i].stopped = true;
        }
        (void)id;
        (void)resumed;
        // Looked up again by index, because the resumed code may have started routines and moved
        // the vector's storage.
        RoutineEntry& e = routines_[i];
        if (e.handle && e.handle.done()) {
            if (e.handle.promise().exception) {
                try {
                    std::rethrow_exception(e.handle.promise().exception);
                } catch (const std::exception& ex) {
                    if (Component* o = e.owner.Get()) LogComponentException(*o, "routine", ex.what());
                } catch (...) {
                }
            }
            e.stopped = true;
        }
    }
    // Destroy what ended or was stopped; nothing is running at this point.
    ReapStoppedRoutines();
}

// Frees the coroutine frames first, then erases every entry left without a handle in one sweep.
void World::ReapStoppedRoutines() {
    bool any = false;
    for (auto& r : routines_)
        if (r.stopped || !r.handle) {
            if (r.handle) r.handle.destroy();
            r.handle = {};
            any = true;
        }
    if (any)
        routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& r) { return !r.handle; }),
                        routines_.end());
}

// ---- destruction and scenes ------------------------------------------------

void World::Destroy(SceneObject& object) {
    // Scene roots cannot be destroyed this way, and the flag keeps an object from being queued
    // twice. The memory stays valid until EndOfFrame.
    if (object.isSceneRoot_ || object.pendingDestroy_) return;
    object.pendingDestroy_ = true;
    pendingDestroy_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.pendingDestroy_) return;
    component.pendingDestroy_ = true;
    pendingDestroy_.emplace_back(&component);
}

// Works from parent to children. Clearing `awoken_` keeps OnDestroy to one call per component, and
// components that were not awoken get none.
void World::CallDestroyHooks(SceneObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        StopAllRoutines(c);
        if (c.awoken_) SafeCall(c, "OnDestroy", [&] { c.OnDestroy(); });
        c.awoken_ = false;
    }
    for (size_t i = 0; i < object.children_.size(); ++i) CallDestroyHooks(*object.children_[i]);
}

// The order matters: deactivation and the destroy hooks run while the subtree is still linked and
// whole, then routines are freed, and only then is the object detached and deleted.
void World::DestroyNow(SceneObject& object) {
    if (object.activeInHierarchy_) object.PropagateActivation(false);
    CallDestroyHooks(object);
    // Routines reference their owners; end them before the memory goes.
    ReapStoppedRoutines();
    SceneObject* parent = object.parent_;
    if (!parent) return;
    auto& siblings = parent->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
    if (it == siblings.end()) return;
    // Taken out of the sibling list before deletion, so destructors do not find a half-destroyed
    // child there.
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    siblings.erase(it);
    doomed.reset();
    parent->NotifyChildrenChanged();
    MarkLayoutDirty();
}

void World::DestroyImmediate(SceneObject& object) {
    if (object.isSceneRoot_) return;
    DestroyNow(object);
}

void World::EndOfFrame() {
    // Hooks may queue more objects, so this repeats until the queue stays empty. The swap lets
    // them add to one vector while the other is being walked.
    while (!pendingDestroy_.empty()) {
        destroyScratch_.swap(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& h : destroyScratch_) {
            Object* o = h.Get();
            // An earlier entry may have taken this one with it, such as a parent destroyed before
            // its child.
            if (!o) continue;
            if (auto* so = dynamic_cast<SceneObject*>(o)) {
                DestroyNow(*so);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                SceneObject& owner = *c->owner_;
                // OnDisable is paired with an earlier OnEnable; a component that was not enabled
                // goes straight to OnDestroy.
                if (c->onEnableCalled_) {
                    c->onEnableCalled_ = false;
                    UnregisterActive(*c);
                    SafeCall(*c, "OnDisable", [&] { c->OnDisable(); });
                }
                StopAllRoutines(*c);
                if (c->awoken_) SafeCall(*c, "OnDestroy", [&] { c->OnDestroy(); });
                ReapStoppedRoutines();
                auto& list = owner.components_;
                auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
                if (it != list.end()) list.erase(it);
            }
        }
        destroyScratch_.clear();
    }
    scenes_.RunPendingLoad();
    CompactActive();
}

// Tears down the whole scene tree but leaves the persistent root alone. The new root is
// constructed before the old one is deleted.
void World::ReplaceSceneRoot() {
    SceneObject& old = *sceneRoot_;
    if (old.activeInHierarchy_) old.PropagateActivation(false);
    CallDestroyHooks(old);
    ReapStoppedRoutines();
    sceneRoot_.reset(new SceneObject(*this, "<scene>"));
    sceneRoot_->isSceneRoot_ = true;
    CompactActive();
    MarkLayoutDirty();
}

void World::DontDestroyOnLoad(SceneObject& object) {
    // Parent() is null for an object directly under a hidden root, so this climbs to the topmost
    // visible ancestor and the whole tree is kept, not just the object.
    SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    if (root->parent_ == persistentRoot_.get()) return;
    root->SetParent(persistentRoot_.get(), true);
}

void World::GetRootObjects(std::vector<SceneObject*>& out) const {
    for (auto& c : sceneRoot_->children_) out.push_back(c.get());
    for (auto& c : persistentRoot_->children_) out.push_back(c.get());
}

SceneObject* World::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    // "Canvas/Game/Board" splits into "Canvas" and "Game/Board". If several roots share the first
    // name, each active one is tried until the rest is found.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (SceneObject* root : {sceneRoot_.get(), persistentRoot_.get()}) {
        for (auto& c : root->children_) {
            if (c->name_ != first || !c->activeInHierarchy_) continue;
            SceneObject* found = rest.empty() ? c.get() : c->Find(rest);
            if (found && found->activeInHierarchy_) return found;
        }
    }
    // Without a slash, any active object of that name anywhere (breadth of the tree).
    if (slash == std::string_view::npos) {
        std::vector<SceneObject*> stack;
        for (SceneObject* root : {sceneRoot_.get(), persistentRoot_.get()})
            for (auto& c : root->children_) stack.push_back(c.get());
        // The vector is used as a queue, read from the front while children are added at the back,
        // so shallower objects win. Inactive objects are skipped with their subtrees.
        for (size_t i = 0; i < stack.size(); ++i) {
            SceneObject* o = stack[i];
            if (!o->activeInHierarchy_) continue;
            if (o->name_ == first) return o;
            for (auto& c : o->children_) stack.push_back(c.get());
        }
    }
    return nullptr;
}

namespace {
// Visits parents before children and skips inactive subtrees. With `firstOnly`, `out` must be
// empty on entry, since any content counts as a match.
void CollectTagged(SceneObject& o, std::string_view tag, std::vector<SceneObject*>& out, bool firstOnly) {
    if (!o.ActiveInHierarchy()) return;
    if (!o.IsSceneRoot() && o.Tag() == tag) {
        out.push_back(&o);
        if (firstOnly) return;
    }
    for (int i = 0; i < o.ChildCount(); ++i) {
        CollectTagged(o.Child(i), tag, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace

SceneObject* World::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    CollectTagged(*sceneRoot_, tag, out, true);
    if (out.empty()) CollectTagged(*persistentRoot_, tag, out, true);
    return out.empty() ? nullptr : out.front();
}

void World::FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    CollectTagged(*sceneRoot_, tag, out, false);
    CollectTagged(*persistentRoot_, tag, out, false);
}

void World::SendPause(bool paused) {
    World* saved = gCurrent;
    gCurrent = this;
    for (size_t i = 0; i < active_.size(); ++i)
        if (Component* c = active_[i]) SafeCall(*c, "OnPause", [&] { c->OnPause(paused); });
    gCurrent = saved;
}

void World::AddSystem(System& system) {
    // Adding a system twice has no effect. Only its address is stored, so it must be removed
    // before it is destroyed.
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) systems_.push_back(&system);
}

void World::RemoveSystem(System& system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

}  // namespace Engine
