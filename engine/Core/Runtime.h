// The running engine: scenes, the component registry, routines, time and the frame loop (see FramePhases.h).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/FramePhases.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"

namespace Engine {

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    // One frame of dt seconds.
    void Step(float dt);

    const TimeState& GetTime() const { return time_; }
    RoutineScheduler& Routines() { return routines_; }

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
    // and then creation order; null when there is none.
    template <class T>
    T* FindFirstObjectOfType() const {
        T* found = nullptr;
        ForEachComponent([&](Component* c) {
            if (found || !c->IsAlive() || !c->gameObject().ActiveInHierarchy()) return;
            found = dynamic_cast<T*>(c);
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        ForEachComponent([&](Component* c) {
            if (!c->IsAlive() || (!includeInactive && !c->gameObject().ActiveInHierarchy())) return;
            if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
        });
        return found;
    }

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
    RoutineScheduler routines_;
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
