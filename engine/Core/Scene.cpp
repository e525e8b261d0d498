// Scene object storage.
#include "engine/Core/Scene.h"

#include "engine/Core/Runtime.h"

namespace Engine {

Scene::~Scene() = default;

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(name, this));
    GameObject* object = objects_.back().get();
    // The order comes from the runtime's shared counter. A scene built without a runtime leaves
    // the object's order as constructed.
    if (runtime_) object->order_ = runtime_->NextOrder();
    // Passing false keeps the local values, so the object is placed relative to its parent.
    if (parent) object->transform().SetParent(&parent->transform(), false);
    return object;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (o && o->IsAlive() && !o->Parent()) roots.push_back(o.get());
    return roots;
}

// Skips empty slots and objects already marked dead but still stored.
std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> all;
    for (const auto& o : objects_)
        if (o && o->IsAlive()) all.push_back(o.get());
    return all;
}

std::size_t Scene::ObjectCount() const { return Objects().size(); }

}  // namespace Engine
