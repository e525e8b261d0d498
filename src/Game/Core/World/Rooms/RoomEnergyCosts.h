// The energy a room uses: the energy costs of its bought objects while it is open.
#pragma once

#include <vector>

#include "Game/Improved/ImprovedState.h"
#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms {

class RoomState;

// Power rooms (profit type Energy) and flow rooms (Flow) use nothing.
class RoomEnergyCosts : public virtual Kelbo::Common::Values::IValue<int> {
public:
    // Built by the room itself once its improvement, service and content exist; the room outlives it.
    explicit RoomEnergyCosts(RoomState& room);
    ~RoomEnergyCosts() override;
    RoomEnergyCosts(const RoomEnergyCosts&) = delete;
    RoomEnergyCosts& operator=(const RoomEnergyCosts&) = delete;

    Engine::Sink<int>& ValueChanged() override { return _valueChanged; }
    // GetCosts() while the room is open, 0 while it is closed; raised on every recomputation.
    int Value() const override { return _value; }
    // The room has objects that count.
    bool IsExist() const { return _isExist; }
    // The costs of the counted objects above level 0, whether the room is open or not.
    int GetCosts() const;

private:
    void OnEnergyCostsChanged(int value);
    void OnRoomOpenChanged(bool isOpen);
    void Recalculate();

    Engine::Event<int> _valueChanged;
    int _value = 0;
    bool _isExist = false;
    RoomState* _room = nullptr;
    std::vector<Game::Improved::ImprovedState*> _objects;
};

}  // namespace Game::Core::World::Rooms
