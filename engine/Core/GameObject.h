// A scene object: a transform, an active flag and the components it owns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Transform.h"

namespace Engine {

class Scene;
class Runtime;

class GameObject : public Object {
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* GetScene() const { return scene_; }
    // The runtime this object lives in.
    Runtime& GetRuntime() const;
    // Creation order (renewed when the object moves to another scene, where it goes to the end).
    std::uint64_t Order() const { return order_; }
    GameObject* Parent() const;
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // Kept up to date as children come and go; a caller that re-parents children while walking it walks a copy.
    const std::vector<GameObject*>& Children() const { return transform_.ChildObjects(); }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Builds the component; its Awake and OnEnable run now when the object is active in the hierarchy.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // First live component that is a T (a class or an interface), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* child : Children())
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->Parent())
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components_; }

private:
    friend class Runtime;
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (GameObject* child : Children()) child->CollectInChildren<T>(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    // Reads as dead from now on; whatever lays out the hierarchy above hears of it first.
    void MarkDead();
    void PropagateActive(bool nowActive);

    std::string name_;
    Scene* scene_;
    std::uint64_t order_ = 0;
    Transform transform_;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}

}  // namespace Engine
