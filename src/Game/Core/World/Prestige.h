// The business's prestige: 5 points per level of every service place and content item of every room.
#pragma once

#include <vector>

#include "Game/Improved/ImprovedState.h"
#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Event.h"

namespace Game::Core::World {

namespace Rooms {
class RoomStateCollection;
}

// Rebuilt from the levels at start-up and on every level change of a counted object, so it is always
// 5 x the sum of their levels (an upgrade held at the maximum, or a write of the same level, adds nothing).
// The rooms' own improvements do not count.
class Prestige : public virtual Kelbo::Common::Values::IValue<int> {
public:
    // The rooms must outlive the prestige.
    explicit Prestige(Rooms::RoomStateCollection& rooms);
    ~Prestige() override;
    Prestige(const Prestige&) = delete;
    Prestige& operator=(const Prestige&) = delete;

    Engine::Sink<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }

private:
    static constexpr int _multiplier = 5;

    void OnLevelChanged(int level);
    void SetValue(int value);
    int Count() const;

    Engine::Event<int> _valueChanged;
    int _value = 0;
    std::vector<Game::Improved::ImprovedState*> _objects;
};

}  // namespace Game::Core::World
