// The station-wide profit bonus.
#include "Game/Core/GlobalBonuses.h"

#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"

namespace Game::Core {

using Game::Improved::Data::ImprovedBonusType;
using Kelbo::Boosters::Groups::MixedBoosterGroup;

GlobalBonuses::GlobalBonuses(World::Departure::DeptPointStateCollection& deptPoints,
                             World::Rooms::RoomStateCollection& rooms)
    : _profitBonus(std::make_unique<MixedBoosterGroup>()) {
    SetInstance(this);
    // Every route, open or not, so that a route bought later already earns with the bonus.
    for (World::Departure::DeptPointState& point : deptPoints) {
        for (World::Departure::RouteState& route : point.Routes()) {
            Kelbo::Boosters::Groups::IBoosterGroup* group = route.TicketPrice().BoosterGroup->MultiplyBoosterGroup;
            group->Add(_profitBonus.get());
            _boosted.push_back(group);
        }
    }
    for (World::Rooms::RoomState& room : rooms) {
        const ImprovedBonusType type = room.Content().ProfitType();
        if (type != ImprovedBonusType::ProfitByPeriod && type != ImprovedBonusType::ServiceProfit) continue;
        Kelbo::Boosters::Groups::IBoosterGroup* group = room.Content().Profit().BoosterGroup;
        group->Add(_profitBonus.get());
        _boosted.push_back(group);
    }
}

GlobalBonuses::~GlobalBonuses() {
    // The groups hold the factor and listen to it; they outlive this object.
    for (Kelbo::Boosters::Groups::IBoosterGroup* group : _boosted) group->Remove(_profitBonus.get());
    // The dispatched boosters outlive this object and would go on calling its parts.
    for (auto& [part, booster] : _dispatched) part->Remove(booster);
}

void GlobalBonuses::MultiplyBoosterDispatch(Kelbo::Boosters::Common::IBooster<>* booster, Data::BonusType type) {
    if (type != Data::BonusType::Profit) return;
    _profitBonus->MultiplyBoosterGroup->Add(booster);
    _dispatched.emplace_back(_profitBonus->MultiplyBoosterGroup, booster);
}

void GlobalBonuses::FoldingBoosterDispatch(Kelbo::Boosters::Common::IBooster<>* booster, Data::BonusType type) {
    if (type != Data::BonusType::Profit) return;
    _profitBonus->FoldingBoosterGroup->Add(booster);
    _dispatched.emplace_back(_profitBonus->FoldingBoosterGroup, booster);
}

}  // namespace Game::Core
