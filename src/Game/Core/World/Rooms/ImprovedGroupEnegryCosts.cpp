// The summed energy costs of a group of improvable objects.
#include "Game/Core/World/Rooms/ImprovedGroupEnegryCosts.h"

#include "Kelbo/Common/WrappingMath.h"

namespace Game::Core::World::Rooms {

using Game::Improved::ImprovedState;

// Keeps one total over the energy costs of the objects handed to Add, which subscribes to each
// object's cost and stores its pointer. Any cost change sums the whole list anew and raises the
// result. The destructor walks the same list to unsubscribe.
ImprovedGroupEnegryCosts::~ImprovedGroupEnegryCosts() {
    for (ImprovedState* object : _objects)
        object->EnergyCosts().ValueChanged().Remove(this, &ImprovedGroupEnegryCosts::OnEnergyCostsChanged);
}

void ImprovedGroupEnegryCosts::Add(const std::vector<ImprovedState*>& objects, bool isRecalculate) {
    for (ImprovedState* object : objects) {
        object->EnergyCosts().ValueChanged().Add(this, &ImprovedGroupEnegryCosts::OnEnergyCostsChanged);
        _objects.push_back(object);
    }
    // With false the old total stands until a cost changes or a later Add passes true.
    if (isRecalculate) Recalculate();
}

void ImprovedGroupEnegryCosts::Add(ImprovedState* object, bool isRecalculate) {
    Add(std::vector<ImprovedState*>{object}, isRecalculate);
}

void ImprovedGroupEnegryCosts::OnEnergyCostsChanged(int) { Recalculate(); }

void ImprovedGroupEnegryCosts::Recalculate() {
    int costs = 0;
    // Costs 3 at level 2 and 4 at level 0 give 3.
    for (const ImprovedState* object : _objects)
        if (object->LevelValue() > 0) costs = Kelbo::Common::WrapAdd(costs, object->EnergyCosts().Value());
    _value = costs;
    _valueChanged.Raise(_value);
}

}  // namespace Game::Core::World::Rooms
