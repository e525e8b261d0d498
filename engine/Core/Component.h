// Base of behaviour attached to a scene object, with the lifecycle hooks the runtime calls.
// Awake runs the first time the object is active in the hierarchy (even if the component is disabled);
// OnEnable/OnDisable follow "active in hierarchy and enabled"; Start runs once before the first Update.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class Runtime;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    // False only between construction and being added to an object.
    bool IsAttached() const { return owner_ != nullptr; }
    Transform& transform() const;
    // The runtime this component's object lives in.
    Runtime& runtime() const;
    // Creation order among the runtime's components.
    std::uint64_t Order() const { return order_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Alive, enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default bodies note that they are not overridden, so the frame loop stops calling them.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Runtime;

    // Reads as dead from now on; whatever lays out its object's hierarchy hears of it first.
    void MarkDead();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered without a matching OnDisable
    bool destroyQueued_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    int updateSlot_ = -1;
    std::uint64_t order_ = 0;
};

}  // namespace Engine

// The lookup templates above are defined with GameObject.
#include "engine/Core/GameObject.h"
