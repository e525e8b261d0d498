// The world and the order its parts are built in.
#include "Game/Core/World/WorldState.h"

namespace Game::Core::World {

WorldState::WorldState(const Data::WorldStateData& stateData) {
    SetInstance(this);
    _worldTime = std::make_unique<World::WorldTime>(stateData.WorldTime);
    _currency = std::make_unique<GameCurrency>(stateData.Currency);
    _business = std::make_unique<BusinessState>(stateData.Business, _currency->Money());
    Missions::MissionContext missions;
    missions.Rooms = &_business->Rooms();
    missions.DeptPoints = &_business->DeptPoints();
    missions.Money = &_currency->Money();
    missions.ServiceRoomHandler = &_business->ServiceRoomHandler();
    // No x2 money bonus: the store is built after the world, so none can run while daily targets are drawn.
    _missions = std::make_unique<Missions::MissionCollection>(stateData.Missions, missions);
    _achievements =
        std::make_unique<Achievements::AchievementStateCollection>(stateData.Achievements.Content, _business->Rooms());
}

// Missions and achievements watch the business and the money, and the business pays into the money, so they go
// in the reverse order of building.
WorldState::~WorldState() {
    _achievements.reset();
    _missions.reset();
    _business.reset();
    _currency.reset();
    _worldTime.reset();
}

Data::WorldStateData WorldState::GetStateData() const {
    Data::WorldStateData data;
    data.WorldTime = _worldTime->GetStateData();
    data.Currency = _currency->GetStateData();
    data.Business = _business->GetStateData();
    data.Missions = _missions->GetStateData();
    data.Achievements.Content = _achievements->GetStateData();
    return data;
}

}  // namespace Game::Core::World
