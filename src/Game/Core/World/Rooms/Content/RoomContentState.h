// A room's content items (seats, tables, shelves, generators) by id, and the profit their bonuses make.
#pragma once

#include <memory>
#include <vector>

#include "Game/Core/World/Rooms/Content/Data/RoomContentStateData.h"
#include "Game/Improved/Data/ImprovedConfig.h"
#include "Game/Improved/ImprovedState.h"
#include "Kelbo/Boosters/Groups/MultiplyBoosterGroup.h"
#include "Kelbo/Boosters/VariableBoosterValue.h"
#include "Kelbo/Common/Values/Groups/DoubleValueGroup.h"
#include "Kelbo/ItemCollection.h"

namespace Game::Core::World::Rooms::Content {

class RoomContentState : public Kelbo::ItemCollection<Game::Improved::ImprovedState> {
public:
    using ProfitValue = Kelbo::Boosters::VariableBoosterValue<Kelbo::Common::Values::Groups::DoubleValueGroup,
                                                              Kelbo::Boosters::Groups::MultiplyBoosterGroup>;

    RoomContentState(int visitorCount, const std::vector<Game::Improved::Data::ImprovedStateData>& saved,
                     const std::vector<Game::Improved::Data::ImprovedConfig>& configs);

    // The bonus type of the first item; Null for a room without content.
    Game::Improved::Data::ImprovedBonusType ProfitType() const { return _profitType; }
    // (sum of the item bonuses and whatever else joins the sum) x the multiplying group.
    ProfitValue& Profit() { return *_profit; }
    const ProfitValue& Profit() const { return *_profit; }
    // Visitors inside the content, as the scene last wrote it.
    int VisitorCount() const { return _visitorCount; }
    void SetVisitorCount(int count) { _visitorCount = count; }

    Data::RoomContentStateData GetStateData() const;

private:
    Game::Improved::Data::ImprovedBonusType _profitType = Game::Improved::Data::ImprovedBonusType::Null;
    int _visitorCount = 0;
    std::unique_ptr<Kelbo::Common::Values::Groups::DoubleValueGroup> _sum;
    std::unique_ptr<Kelbo::Boosters::Groups::MultiplyBoosterGroup> _multiplier;
    std::unique_ptr<ProfitValue> _profit;
};

}  // namespace Game::Core::World::Rooms::Content
