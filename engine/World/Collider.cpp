// The list of active colliders.
#include "engine/World/Collider.h"

#include "engine/Core/Transform.h"

namespace Engine {

namespace {
// Holds the active colliders in one vector, where each collider remembers its own slot, so removal
// needs no search.
std::vector<Collider*>& List() {
    static std::vector<Collider*> list;
    return list;
}
}  // namespace

const std::vector<Collider*>& Collider::Active() { return List(); }

// An override can no longer be reached here, so the base version is named outright; it does
// nothing if already unlisted.
Collider::~Collider() { Collider::OnDisable(); }

void Collider::OnEnable() {
    if (listed_) return;
    slot_ = List().size();
    List().push_back(this);
    listed_ = true;
}

void Collider::OnDisable() {
    if (!listed_) return;
    auto& list = List();
    list[slot_] = list.back();
    // The moved collider must learn its new slot, or its own removal would take out another.
    list[slot_]->slot_ = slot_;
    list.pop_back();
    listed_ = false;
}

Vector3 Collider::WorldScale() const {
    Vector3 s{1, 1, 1};
    for (const Transform* t = &transform(); t; t = t->Parent()) s = Vector3::Scale(s, t->LocalScale());
    return s;
}

}  // namespace Engine
