// The summed energy costs of a group of improvable objects above level 0.
#pragma once

#include <vector>

#include "Game/Improved/ImprovedState.h"
#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms {

class ImprovedGroupEnegryCosts : public virtual Kelbo::Common::Values::IValue<int> {
public:
    ImprovedGroupEnegryCosts() = default;
    ~ImprovedGroupEnegryCosts() override;
    ImprovedGroupEnegryCosts(const ImprovedGroupEnegryCosts&) = delete;
    ImprovedGroupEnegryCosts& operator=(const ImprovedGroupEnegryCosts&) = delete;

    Engine::Sink<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }

    // The objects are not owned and must outlive the group.
    void Add(const std::vector<Game::Improved::ImprovedState*>& objects, bool isRecalculate);
    void Add(Game::Improved::ImprovedState* object, bool isRecalculate);

private:
    void OnEnergyCostsChanged(int value);
    void Recalculate();

    Engine::Event<int> _valueChanged;
    int _value = 0;
    std::vector<Game::Improved::ImprovedState*> _objects;
};

}  // namespace Game::Core::World::Rooms
