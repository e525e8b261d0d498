// Scene object activation and hierarchy.
#include "engine/Core/GameObject.h"

#include <stdexcept>

#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"

namespace Engine {

// Turns changes of the active flag, the parent or the component list into lifecycle calls.
// SetActive and SetParent compare ActiveInHierarchy before and after the change, and
// PropagateActive then hands the components of the affected tree to Runtime::Activate or
// Runtime::Deactivate. While the scene is being built no lifecycle call is made here;
// Runtime::ActivateScene makes them once the whole scene stands.
GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(this) {}

GameObject::~GameObject() {
    // Marked dead first, so weak handles to this object already read null while its components are
    // being freed.
    Object::MarkDead();
    for (auto& c : components_) c.reset();
}

Runtime& GameObject::GetRuntime() const {
    Runtime* runtime = scene_ ? scene_->GetRuntime() : nullptr;
    if (!runtime) throw std::logic_error("scene object " + name_ + " belongs to no runtime");
    return *runtime;
}

GameObject* GameObject::Parent() const {
    Transform* p = transform_.Parent();
    return p ? &p->gameObject() : nullptr;
}

void GameObject::MarkDead() {
    transform_.NotifyHierarchyChanged();
    Object::MarkDead();
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->Parent())
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag changes. Under an inactive parent both values are false, so switching
    // the child on calls nothing.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    transform_.NotifyHierarchyChanged();
    const bool now = ActiveInHierarchy();
    if (was == now || !IsAlive() || (scene_ && scene_->IsBuilding())) return;
    PropagateActive(now);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    const bool was = ActiveInHierarchy();
    transform_.SetParent(parent ? &parent->transform_ : nullptr, worldPositionStays);
    if (parent && parent->scene_ != scene_) GetRuntime().MoveToScene(this, parent->scene_);
    const bool now = ActiveInHierarchy();
    if (was != now && IsAlive() && !(scene_ && scene_->IsBuilding())) PropagateActive(now);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner must be set before the runtime sees the component, because Activate reads it.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    Runtime& runtime = GetRuntime();
    runtime.Attached(raw);
    transform_.NotifyHierarchyChanged();
    if (!IsAlive() || (scene_ && scene_->IsBuilding())) return;
    if (ActiveInHierarchy()) runtime.Activate(raw);
}

void GameObject::PropagateActive(bool nowActive) {
    Runtime& runtime = GetRuntime();
    // By index with the size read again: an Awake may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (nowActive)
            runtime.Activate(c);
        else
            runtime.Deactivate(c);
    }
    // A copy: enable and disable handlers may add, move or remove children.
    const std::vector<GameObject*> children = Children();
    for (GameObject* child : children)
        if (child->activeSelf_) child->PropagateActive(nowActive);
}

}  // namespace Engine
