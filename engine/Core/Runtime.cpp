// The frame loop and the lifecycle bookkeeping of scene objects and components.
#include "engine/Core/Runtime.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "engine/Input/InputSystem.h"
#include "engine/Services/ServiceRegistry.h"
#include "engine/System/Log.h"
#include "engine/System/MainThread.h"
#include "engine/Tween/TweenSystem.h"

namespace Engine {
namespace {
// Drives the frame and decides when components get their callbacks. Step updates the clocks and
// runs the phases in order; each phase does the runtime's own work, then steps its systems, then
// its hooks. Activate and Deactivate keep the update list and the pending starts in line with each
// component's state, while Destroy only marks and queues, leaving callbacks and freeing to
// RunDestroys. Since callbacks may change the very lists being walked, the code works on
// snapshots, fixed counts or null slots.
Runtime* g_runtime = nullptr;
}

Runtime* Runtime::Current() { return g_runtime; }

Runtime::Runtime() {
    if (g_runtime) throw std::logic_error("only one Engine::Runtime may exist at a time");
    g_runtime = this;
    MainThread::Clear();
    // The runtime's own systems, created here and nowhere else; each phase steps its systems in this order
    // (FramePhases.h).
    services_ = &AddSystem<ServiceRegistry>({});
    input_ = &AddSystem<InputSystem>({FramePhase::Input}, *this);
    routines_ = &AddSystem<RoutineScheduler>({FramePhase::Routines, FramePhase::EndOfFrame});
    tweens_ = &AddSystem<TweenSystem>({FramePhase::Tweens});
    persistent_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad", this, UINT64_MAX);
    scenes_.push_back(std::make_unique<Scene>(-1, "Untitled", this, NextOrder()));
}

// Objects go first, while the systems still exist, because finalizing a component calls OnDestroy
// and stops its routines through the scheduler. StopAll then ends the routines that no destroyed
// component owned.
Runtime::~Runtime() {
    tearingDown_ = true;
    for (auto& scene : scenes_)
        for (GameObject* root : scene->RootObjects()) Destroy(root);
    for (GameObject* root : persistent_->RootObjects()) Destroy(root);
    RunDestroys();
    routines_->StopAll();
    types_.Clear();
    scenes_.clear();
    persistent_.reset();
    // Systems go after every scene object, newest first.
    hooks_.clear();
    // These lists hold raw pointers into systems_, so they are emptied before the systems are
    // freed.
    for (auto& list : phaseSystems_) list.clear();
    systemsByType_.clear();
    while (!systems_.empty()) systems_.pop_back();
    MainThread::Clear();
    g_runtime = nullptr;
}

void Runtime::Adopt(std::unique_ptr<RuntimeSystem> system, std::type_index type,
                    std::initializer_list<FramePhase> phases) {
    RuntimeSystem* raw = system.get();
    systems_.push_back(std::move(system));
    systemsByType_.emplace(type, raw);
    for (FramePhase phase : phases) {
        auto& list = phaseSystems_[static_cast<std::size_t>(phase)];
        // A phase named twice still steps the system once per frame.
        if (std::find(list.begin(), list.end(), raw) == list.end()) list.push_back(raw);
    }
}

// A negative dt counts as zero. Game time gets the capped delta, or zero while paused; real time
// gets the full dt in both cases. With a pause and dt 0.02, time stands still and realtime grows
// by 0.02, so Seconds waits freeze while RealSeconds waits go on.
void Runtime::Step(float dt) {
    if (dt < 0) dt = 0;
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.realtime += dt;
    time_.deltaTime = paused_ ? 0.0f : std::min(dt, Time::MaximumDeltaTime);
    time_.time += time_.deltaTime;
    // Set before the phases run, so deadlines are made and tested against this frame's times.
    routines_->SetClock(time_.frameCount, time_.time, time_.realtime);
    for (FramePhase phase : FramePhaseOrder) RunPhase(phase);
}

void Runtime::RunPhase(FramePhase phase) {
    // The runtime's own work in the phase.
    switch (phase) {
        case FramePhase::Input: MainThread::Drain(); break;
        case FramePhase::Start: RunStarts(); break;
        case FramePhase::Update: RunUpdates(false); break;
        case FramePhase::LateUpdate: RunUpdates(true); break;
        case FramePhase::Destroy: RunDestroys(); break;
        case FramePhase::SceneLoad: RunSceneLoads(); break;
        default: break;
    }
    const auto& list = phaseSystems_[static_cast<std::size_t>(phase)];
    // By index: a system may add systems (they step from the next frame).
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) list[i]->OnPhase(phase, time_.deltaTime);
    RunHooks(phase);
}

// ---- scenes ----

void Runtime::RegisterScene(int buildIndex, const std::string& name, SceneBuilder builder) {
    registry_[buildIndex] = SceneEntry{name, std::move(builder)};
}

std::vector<Scene*> Runtime::LoadedScenes() const {
    std::vector<Scene*> list;
    for (auto& s : scenes_) list.push_back(s.get());
    return list;
}

// Creates the scene and runs its builder with building_ set, which keeps Attach, SetActive and
// SetParent from activating anything halfway. The caller must follow with ActivateScene to run
// Awake and OnEnable.
Scene& Runtime::BuildScene(int buildIndex) {
    auto it = registry_.find(buildIndex);
    if (it == registry_.end()) throw std::invalid_argument("no scene is registered for build index " + std::to_string(buildIndex));
    scenes_.push_back(std::make_unique<Scene>(buildIndex, it->second.name, this, NextOrder()));
    Scene& scene = *scenes_.back();
    scene.building_ = true;
    try {
        if (it->second.builder) it->second.builder(scene);
    } catch (...) {
        // The flag is cleared on failure too, before the exception goes on to the caller.
        scene.building_ = false;
        throw;
    }
    scene.building_ = false;
    return scene;
}

void Runtime::ActivateScene(Scene& scene) {
    // Over a snapshot: an Awake that keeps its object alive across loads moves it (and its tree) out of this
    // scene's list, which would make an index walk skip the objects after it.
    std::vector<Ref<GameObject>> objects(scene.objects_.size());
    // Weak handles, so an object destroyed by an earlier Awake reads as null and is skipped.
    for (std::size_t i = 0; i < scene.objects_.size(); ++i) objects[i] = scene.objects_[i].get();
    for (const Ref<GameObject>& ref : objects) {
        GameObject* o = ref.Get();
        if (!o || !o->ActiveInHierarchy()) continue;
        // Components added by an Awake are met here as well; Attach has already activated them,
        // and Activate leaves a live component alone.
        for (std::size_t k = 0; k < o->components_.size(); ++k) Activate(o->components_[k].get());
    }
}

// Empties everything except the persistent scene. The destroys run before the scenes are cleared,
// since the callbacks need objects that their scenes still own.
void Runtime::UnloadScenes() {
    for (auto& scene : scenes_)
        for (GameObject* root : scene->RootObjects()) Destroy(root);
    RunDestroys();
    scenes_.clear();
}

Scene& Runtime::LoadScene(int buildIndex) {
    // Checked before unloading, so an unknown index throws while the current scenes are still
    // intact.
    if (registry_.find(buildIndex) == registry_.end())
        throw std::invalid_argument("no scene is registered for build index " + std::to_string(buildIndex));
    UnloadScenes();
    Scene& scene = BuildScene(buildIndex);
    ActivateScene(scene);
    return scene;
}

// Only queues the request; RunSceneLoads advances it in the SceneLoad phase.
std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(int buildIndex) {
    if (registry_.find(buildIndex) == registry_.end())
        throw std::invalid_argument("no scene is registered for build index " + std::to_string(buildIndex));
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    loads_.push_back(op);
    return op;
}

void Runtime::RunSceneLoads() {
    if (loads_.empty()) return;
    // A copy, because finished operations leave loads_ and callbacks may queue new loads during
    // the walk.
    auto pending = loads_;
    for (auto& op : pending) {
        if (op->progress_ < 0.9f) {
            // Background loading reaches 0.9 over three frames, then waits for activation.
            op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
            // Progress goes 0.3, 0.6, 0.9 in three frames, so the scene is replaced in the fourth
            // at the earliest, even when activation is allowed from the start.
            continue;
        }
        if (!op->allowActivation_) continue;
        // Removed before loading: if LoadScene throws, the operation is not tried again next
        // frame.
        loads_.erase(std::remove(loads_.begin(), loads_.end(), op), loads_.end());
        LoadScene(op->buildIndex_);
        // Progress and done are set before Completed is raised, so listeners see a finished
        // operation.
        op->progress_ = 1.0f;
        op->done_ = true;
        op->Completed.Raise();
    }
}

// Moves the whole tree from its topmost parent, not just the given object, so no tree is split
// between scenes.
void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->Parent()) object = object->Parent();
    MoveToScene(object, persistent_.get());
}

// Lists each parent before its children and siblings in order; moving, marking and finalizing rely
// on this list staying fixed while the hierarchy changes.
void Runtime::Subtree(GameObject* root, std::vector<GameObject*>& out) const {
    out.push_back(root);
    for (GameObject* child : root->Children()) Subtree(child, out);
}

// Hands over ownership of the object and its descendants, one by one in tree order, so their new
// order numbers keep parents ahead of children. Parent links are not touched here.
void Runtime::MoveToScene(GameObject* object, Scene* target) {
    if (!object || !target || object->scene_ == target) return;
    std::vector<GameObject*> moving;
    Subtree(object, moving);
    for (GameObject* o : moving) {
        Scene* from = o->scene_;
        if (from == target) continue;
        auto it = std::find_if(from->objects_.begin(), from->objects_.end(), [o](auto& p) { return p.get() == o; });
        if (it == from->objects_.end()) continue;
        // The pointer moves out first, leaving an empty slot in the old list; erasing that slot
        // then frees nothing.
        target->objects_.push_back(std::move(*it));
        from->objects_.erase(it);
        o->scene_ = target;
        o->order_ = NextOrder();  // at the end of its new scene
    }
    types_.Reordered();
}

GameObject* Runtime::CreateObject(const std::string& name, GameObject* parent) {
    Scene& scene = parent ? *parent->GetScene() : ActiveScene();
    return scene.CreateObject(name, parent);
}

// ---- lifecycle ----

void Runtime::Attached(Component* c) {
    c->order_ = NextOrder();
    types_.Added(c);
}

// Brings a component to life: Awake once ever, then registration for updates, then OnEnable. Start
// is left to the Start phase. Calling it for a component that is already live does nothing.
void Runtime::Activate(Component* c) {
    // An earlier Awake may have deactivated this object (or its parent).
    if (!c->IsAlive() || !c->owner_->ActiveInHierarchy()) return;
    if (!c->awoken_) {
        // Set before the call, so an Awake that leads back here doesn't run a second time.
        c->awoken_ = true;
        c->Awake();
    }
    // Everything is tested again, because Awake may have destroyed or disabled the component,
    // deactivated its object, or already made it live.
    if (!c->IsAlive() || !c->enabled_ || c->live_ || !c->owner_->ActiveInHierarchy()) return;
    c->live_ = true;
    RegisterUpdate(c);
    if (!c->started_) pendingStart_.push_back(c);
    c->OnEnable();
}

void Runtime::Deactivate(Component* c) {
    if (!c->live_) return;
    // Cleared before OnDisable, so a nested or repeated call returns at once. The destroy code
    // relies on this, as it deactivates components twice.
    c->live_ = false;
    UnregisterUpdate(c);
    c->OnDisable();
}

// A slot of -1 means not listed. Appending at the end is what makes updates follow the order of
// enabling.
void Runtime::RegisterUpdate(Component* c) {
    if (c->updateSlot_ >= 0) return;
    c->updateSlot_ = static_cast<int>(updateList_.size());
    updateList_.push_back(c);
}

void Runtime::UnregisterUpdate(Component* c) {
    if (c->updateSlot_ < 0) return;
    // Leaves a hole instead of erasing, since RunUpdates may be walking the list by index and
    // other components remember their slots.
    updateList_[static_cast<std::size_t>(c->updateSlot_)] = nullptr;
    c->updateSlot_ = -1;
    ++updateHoles_;
}

std::size_t Runtime::UpdatedComponentCount() const { return updateList_.size() - updateHoles_; }

void Runtime::RunStarts() {
    if (pendingStart_.empty()) return;
    std::vector<Component*> batch;
    // Components that become live during these Starts go to the emptied pendingStart_ and start
    // next frame.
    batch.swap(pendingStart_);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        Component* c = batch[i];
        // A component disabled and enabled again before its first Start is queued twice; started_
        // makes the second entry do nothing.
        if (!c || c->started_) continue;
        if (c->IsAlive() && c->live_) {
            c->started_ = true;
            c->Start();
        } else if (c->IsAlive()) {
            pendingStart_.push_back(c);  // starts when it is first enabled
        }
    }
}

void Runtime::RunUpdates(bool late) {
    // Components enabled during the pass are appended beyond count, so they are not visited until
    // the next pass.
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updateList_[i];
        if (!c || !c->started_ || !c->IsAlive()) continue;
        if (late) {
            if (!c->noLateUpdate_) c->LateUpdate();
            // A component that overrides neither leaves the list, so a frame visits only those that update; it
            // comes back when it is next enabled.
            if (c->noUpdate_ && c->noLateUpdate_ && c->updateSlot_ >= 0) UnregisterUpdate(c);
        } else if (!c->noUpdate_) {
            c->Update();
        }
    }
    // Closes the holes only after the LateUpdate walk, when no index into the list is in use. Both
    // limits must be passed: with 200 slots, 100 holes are left alone, and 101 shrink the list to
    // 99.
    if (late && updateHoles_ > 64 && updateHoles_ * 2 > updateList_.size()) {
        std::size_t w = 0;
        for (Component* c : updateList_) {
            if (!c) continue;
            // Each remaining component must learn its new slot, or a later UnregisterUpdate would
            // clear another's entry.
            c->updateSlot_ = static_cast<int>(w);
            updateList_[w++] = c;
        }
        updateList_.resize(w);
        updateHoles_ = 0;
    }
}

// The whole subtree reads as dead at once, components included, although no callback has run and
// no memory is freed yet.
void Runtime::MarkDestroyed(GameObject* o) {
    std::vector<GameObject*> subtree;
    Subtree(o, subtree);
    for (GameObject* g : subtree) {
        g->MarkDead();
        for (auto& c : g->components_) c->MarkDead();
    }
}

// A second call for the object, or for a descendant of it, does nothing because all of them are
// already dead. Only the object itself is queued and flagged.
void Runtime::Destroy(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    MarkDestroyed(object);
    object->destroyQueued_ = true;
    destroyObjects_.push_back(object);
}

void Runtime::Destroy(Component* component) {
    if (!component || !component->IsAlive()) return;
    component->MarkDead();
    component->destroyQueued_ = true;
    destroyComponents_.push_back(component);
}

// Runs the entire queue, so everything destroyed earlier in the frame is finalized now too.
void Runtime::DestroyImmediate(GameObject* object) {
    Destroy(object);
    RunDestroys();
}

void Runtime::FinalizeComponent(Component* c) {
    Deactivate(c);
    // A component that never awoke gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    // From here on the scheduler, the update list, the type index and the pending starts drop
    // their pointers to the component, which is about to be freed.
    routines_->StopAllOf(c);
    UnregisterUpdate(c);
    types_.Removed(c);
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c), pendingStart_.end());
}

void Runtime::FinalizeObject(GameObject* root) {
    std::vector<GameObject*> subtree;
    Subtree(root, subtree);
    // All OnDisable calls of the tree come before the first OnDestroy.
    for (GameObject* g : subtree)
        for (auto& c : g->components_) Deactivate(c.get());
    for (GameObject* g : subtree)
        for (auto& c : g->components_) FinalizeComponent(c.get());
    // Unhooks the tree from a parent that may live on.
    root->transform_.SetParent(nullptr, false);
    for (GameObject* g : subtree) {
        Scene* scene = g->scene_;
        auto it = std::find_if(scene->objects_.begin(), scene->objects_.end(), [g](auto& p) { return p.get() == g; });
        // Frees the object but keeps its slot as null, so the list doesn't shift under a walk;
        // RunDestroys removes the null slots afterwards.
        if (it != scene->objects_.end()) it->reset();
    }
}

void Runtime::RunDestroys() {
    // Repeats because OnDisable and OnDestroy may queue further destroys; those are finished in
    // the same call.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Component*> components;
        components.swap(destroyComponents_);
        // Single components come before objects, while their owners still exist.
        for (Component* c : components) {
            if (c->owner_->destroyQueued_ || !c->owner_->IsAlive()) continue;  // goes with its object
            FinalizeComponent(c);
            auto& list = c->owner_->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
        }
        std::vector<GameObject*> objects;
        objects.swap(destroyObjects_);
        // Keep only the topmost queued objects: destroying one takes its whole subtree.
        std::unordered_set<GameObject*> queued(objects.begin(), objects.end());
        std::vector<GameObject*> roots;
        for (GameObject* o : objects) {
            // If child B was destroyed first and then its parent A, both are queued. B is covered
            // by A, so only A becomes a root and B is finalized once, with A's tree.
            bool covered = false;
            for (GameObject* p = o->Parent(); p; p = p->Parent())
                if (queued.count(p)) covered = true;
            if (!covered && std::find(roots.begin(), roots.end(), o) == roots.end()) roots.push_back(o);
        }
        for (GameObject* o : roots) FinalizeObject(o);
        auto compact = [](Scene& s) {
            s.objects_.erase(std::remove(s.objects_.begin(), s.objects_.end(), nullptr), s.objects_.end());
        };
        for (auto& s : scenes_) compact(*s);
        if (persistent_) compact(*persistent_);
    }
}

// ---- application ----

std::vector<Component*> Runtime::AllComponents() const {
    std::vector<Component*> all;
    ForEachComponent([&](Component* c) { all.push_back(c); });
    return all;
}

void Runtime::ForEachComponent(const std::function<void(Component*)>& f) const {
    auto visit = [&](const Scene& s) {
        for (std::size_t i = 0; i < s.objects_.size(); ++i) {
            const auto& o = s.objects_[i];
            // Slots are null between the freeing of an object and the removal of empty slots.
            if (!o) continue;
            for (std::size_t k = 0; k < o->components_.size(); ++k) f(o->components_[k].get());
        }
    };
    for (const auto& s : scenes_) visit(*s);
    if (persistent_) visit(*persistent_);
}

void Runtime::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // Collected before any handler runs, since handlers may create or move objects and so change
    // the lists ForEachComponent walks.
    std::vector<Component*> targets;
    ForEachComponent([&](Component* c) {
        if (c->IsAlive() && c->awoken_ && c->gameObject().ActiveInHierarchy()) targets.push_back(c);
    });
    for (Component* c : targets)
        if (c->IsAlive()) c->OnApplicationPause(paused);
}

void Runtime::Quit() {
    // The request is recorded on each call, but OnApplicationQuit is delivered only the first
    // time.
    quitRequested_ = true;
    if (quitDelivered_) return;
    quitDelivered_ = true;
    std::vector<Component*> targets;
    ForEachComponent([&](Component* c) {
        if (c->IsAlive() && c->awoken_ && c->gameObject().ActiveInHierarchy()) targets.push_back(c);
    });
    for (Component* c : targets)
        if (c->IsAlive()) c->OnApplicationQuit();
}

int Runtime::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back(Hook{++nextHook_, phase, std::move(hook)});
    return nextHook_;
}

void Runtime::RemovePhaseHook(int id) {
    // Only empties the function, because RunHooks may be walking hooks_; the entry is erased at
    // the end of the next RunHooks.
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Runtime::RunHooks(FramePhase phase) {
    // A hook added during this pass is not reached by it. One added for a later phase still runs
    // this frame, one for the current phase from the next frame.
    const std::size_t count = hooks_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (hooks_[i].phase == phase && hooks_[i].fn) {
            auto fn = hooks_[i].fn;  // a hook may add hooks
            fn();
        }
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }), hooks_.end());
}

// ---- shorthands ----

GameObject* CreateObject(const std::string& name, GameObject* parent) { return Runtime::Current()->CreateObject(name, parent); }
// Without a runtime the call is ignored.
void Destroy(GameObject* object) {
    if (Runtime* r = Runtime::Current()) r->Destroy(object);
}
void Destroy(Component* component) {
    if (Runtime* r = Runtime::Current()) r->Destroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (Runtime* r = Runtime::Current()) r->DontDestroyOnLoad(object);
}

}  // namespace Engine
