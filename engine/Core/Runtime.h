// The running engine: scenes, the component index by type, time, the systems it owns (input, routines,
// tweens, services, and the world systems added later) and the frame loop that steps them (see FramePhases.h).
// Only one runtime exists at a time; it is what the static shorthands (Time, Input, Tweens, Services) read,
// from its construction to its destruction. Application and Screen are facts of the device and outlive it.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Core/ComponentIndex.h"
#include "engine/Core/FramePhases.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Routine.h"
#include "engine/Core/RuntimeSystem.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"

namespace Engine {

class InputSystem;
class TweenSystem;
class ServiceRegistry;

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that exists now, or null.
    static Runtime* Current();

    // One frame of dt seconds.
    void Step(float dt);

    const TimeState& GetTime() const { return time_; }

    // The systems every runtime has.
    RoutineScheduler& Routines() { return *routines_; }
    InputSystem& GetInput() { return *input_; }
    TweenSystem& GetTweens() { return *tweens_; }
    ServiceRegistry& GetServices() { return *services_; }

    // Adds a system, stepped in the given phases (after the ones added before it); see RuntimeSystem.h.
    template <class T, class... A>
    T& AddSystem(std::initializer_list<FramePhase> phases, A&&... args) {
        static_assert(std::is_base_of_v<RuntimeSystem, T>, "AddSystem needs a RuntimeSystem");
        auto system = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *system;
        Adopt(std::move(system), typeid(T), phases);
        return ref;
    }
    // The system of exactly type T, else the first one that is a T; null when there is none.
    template <class T>
    T* FindSystem() const {
        auto it = systemsByType_.find(typeid(T));
        if (it != systemsByType_.end()) return static_cast<T*>(it->second);
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Scenes.
    void RegisterScene(int buildIndex, const std::string& name, SceneBuilder builder);
    Scene& LoadScene(int buildIndex);  // replaces the loaded scenes now
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    Scene& ActiveScene() { return *scenes_.back(); }
    std::vector<Scene*> LoadedScenes() const;
    Scene& PersistentScene() { return *persistent_; }
    void DontDestroyOnLoad(GameObject* object);

    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);

    // First component of type T (class or interface) on an object active in the hierarchy, in scene order
    // and then creation order; null when there is none. Goes through the component index (ComponentIndex.h).
    template <class T>
    T* FindFirstObjectOfType() const {
        for (const auto& m : Indexed<T>())
            if (m.component->IsAlive() && m.component->gameObject().ActiveInHierarchy()) return static_cast<T*>(m.as);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& m : Indexed<T>())
            if (m.component->IsAlive() && (includeInactive || m.component->gameObject().ActiveInHierarchy()))
                found.push_back(static_cast<T*>(m.as));
        return found;
    }
    std::size_t IndexedTypeCount() const { return types_.TypeCount(); }

    // Destroying is deferred to the Destroy phase; the target reads as dead at once.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);

    // Application state, delivered to every live component on an active object.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Delivers OnApplicationQuit once and asks the driver to stop.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    std::size_t UpdatedComponentCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    template <class T>
    const std::vector<ComponentIndex::Member>& Indexed() const {
        if (const auto* members = types_.Find(typeid(T))) return *members;
        return types_.Create(typeid(T), &ComponentIndex::Cast<T>, AllComponents());
    }
    std::vector<Component*> AllComponents() const;
    void Adopt(std::unique_ptr<RuntimeSystem> system, std::type_index type, std::initializer_list<FramePhase> phases);
    void RunPhase(FramePhase phase);
    std::uint64_t NextOrder() { return ++order_; }
    void Attached(Component* c);

    void ForEachComponent(const std::function<void(Component*)>& f) const;
    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void RunDestroys();
    void RunSceneLoads();

    // Lifecycle of one component as its object's state changes.
    void Activate(Component* c);
    void Deactivate(Component* c);
    void RegisterUpdate(Component* c);
    void UnregisterUpdate(Component* c);
    void MarkDestroyed(GameObject* o);
    void FinalizeObject(GameObject* o);
    void FinalizeComponent(Component* c);
    void ActivateScene(Scene& scene);
    void UnloadScenes();
    void MoveToScene(GameObject* object, Scene* scene);
    void Subtree(GameObject* root, std::vector<GameObject*>& out) const;
    Scene& BuildScene(int buildIndex);

    TimeState time_;
    std::uint64_t order_ = 0;  // creation order of scenes, objects and components
    mutable ComponentIndex types_;

    // Systems, in the order they were added, and for each phase the ones stepped in it.
    std::vector<std::unique_ptr<RuntimeSystem>> systems_;
    std::unordered_map<std::type_index, RuntimeSystem*> systemsByType_;
    std::array<std::vector<RuntimeSystem*>, FramePhaseCount> phaseSystems_;
    RoutineScheduler* routines_ = nullptr;
    InputSystem* input_ = nullptr;
    TweenSystem* tweens_ = nullptr;
    ServiceRegistry* services_ = nullptr;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, SceneEntry> registry_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;

    std::vector<Component*> updateList_;
    std::size_t updateHoles_ = 0;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHook_ = 0;

    bool paused_ = false;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    bool tearingDown_ = false;
};

// Shorthands for the current runtime.
GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
void Destroy(GameObject* object);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);
template <class T>
T* FindFirstObjectOfType() {
    Runtime* r = Runtime::Current();
    return r ? r->FindFirstObjectOfType<T>() : nullptr;
}

}  // namespace Engine
