// The business's prestige.
#include "Game/Core/World/Prestige.h"

#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Kelbo/Common/WrappingMath.h"

namespace Game::Core::World {

using Game::Improved::ImprovedState;
using Kelbo::Common::WrapAdd;
using Kelbo::Common::WrapMul;

// Keeps a pointer to each service place and content item and subscribes to its level; from then on
// a level change recounts the whole sum. The list is built only here, so objects added to a room
// later would not count.
Prestige::Prestige(Rooms::RoomStateCollection& rooms) {
    for (Rooms::RoomState& room : rooms) {
        for (ImprovedState& place : room.Service()) _objects.push_back(&place);
        for (ImprovedState& item : room.Content()) _objects.push_back(&item);
    }
    int total = 0;
    for (ImprovedState* object : _objects) {
        object->Upgradable().Level().ValueChanged().Add(this, &Prestige::OnLevelChanged);
        // Levels 2 and 3 give 10, then 25, the same as Count's 5 x 5.
        total = WrapAdd(total, WrapMul(_multiplier, object->LevelValue()));
        SetValue(total);
    }
}

Prestige::~Prestige() {
    for (ImprovedState* object : _objects)
        object->Upgradable().Level().ValueChanged().Remove(this, &Prestige::OnLevelChanged);
}

// The event brings only the new level, not the old one, so the total is recounted instead of
// adjusted by a difference.
void Prestige::OnLevelChanged(int) { SetValue(Count()); }

void Prestige::SetValue(int value) {
    _value = value;
    _valueChanged.Raise(_value);
}

int Prestige::Count() const {
    int levels = 0;
    for (const ImprovedState* object : _objects) levels = WrapAdd(levels, object->LevelValue());
    return WrapMul(_multiplier, levels);
}

}  // namespace Game::Core::World
