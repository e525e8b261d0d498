// Component state changes that go through the runtime.
#include "engine/Core/Component.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"

namespace Engine {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::IsActiveAndEnabled() const { return IsAlive() && enabled_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::MarkDead() {
    if (owner_) owner_->transform().NotifyHierarchyChanged();
    Object::MarkDead();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) owner_->transform().NotifyHierarchyChanged();
    if (!owner_ || !IsAlive() || !owner_->ActiveInHierarchy()) return;
    if (owner_->GetScene() && owner_->GetScene()->IsBuilding()) return;
    Runtime* runtime = Runtime::Current();
    if (enabled)
        runtime->Activate(this);
    else
        runtime->Deactivate(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Current()->Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) { Runtime::Current()->Routines().Stop(handle); }

void Component::StopAllRoutines() { Runtime::Current()->Routines().StopAllOf(this); }

}  // namespace Engine
