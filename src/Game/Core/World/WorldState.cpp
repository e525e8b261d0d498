// The world and the order its parts are built in.
#include "Game/Core/World/WorldState.h"

namespace Game::Core::World {

WorldState::WorldState(const Data::WorldStateData& stateData)
    : _missions(stateData.Missions), _achievements(stateData.Achievements) {
    SetInstance(this);
    _worldTime = std::make_unique<World::WorldTime>(stateData.WorldTime);
    _currency = std::make_unique<GameCurrency>(stateData.Currency);
    _business = std::make_unique<BusinessState>(stateData.Business, _currency->Money());
}

// The business pays into the money, so it goes before the currencies.
WorldState::~WorldState() {
    _business.reset();
    _currency.reset();
    _worldTime.reset();
}

Data::WorldStateData WorldState::GetStateData() const {
    Data::WorldStateData data;
    data.WorldTime = _worldTime->GetStateData();
    data.Currency = _currency->GetStateData();
    data.Business = _business->GetStateData();
    data.Missions = _missions;
    data.Achievements = _achievements;
    return data;
}

}  // namespace Game::Core::World
