// Component state changes that go through the runtime.
#include "engine/Core/Component.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"

namespace Engine {

// Forwards a component's requests to its owner object and that object's runtime, which runs the
// routines and the activation changes. Most calls here need an attached component, since they
// dereference the owner unchecked.
Transform& Component::transform() const { return owner_->transform(); }

Runtime& Component::runtime() const { return owner_->GetRuntime(); }

bool Component::IsActiveAndEnabled() const { return IsAlive() && enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::MarkDead() {
    if (owner_) owner_->transform().NotifyHierarchyChanged();
    Object::MarkDead();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Sent even when the object is inactive, unlike the activation below, which needs a live
    // component on an active object outside scene building.
    if (owner_) owner_->transform().NotifyHierarchyChanged();
    if (!owner_ || !IsAlive() || !owner_->ActiveInHierarchy()) return;
    if (owner_->GetScene() && owner_->GetScene()->IsBuilding()) return;
    if (enabled)
        runtime().Activate(this);
    else
        runtime().Deactivate(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Started with this component as owner, which is what StopAllRoutines selects by.
    return runtime().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) { runtime().Routines().Stop(handle); }

void Component::StopAllRoutines() { runtime().Routines().StopAllOf(this); }

}  // namespace Engine
