// A room's one-off bonuses by id, and the profit factor they make together.
#pragma once

#include <memory>
#include <vector>

#include "Game/Core/World/Rooms/BonusContent/BonusImprovedState.h"
#include "Game/Core/World/Rooms/BonusContent/Data/BonusContentStateData.h"
#include "Kelbo/Boosters/Groups/FoldingBoosterGroup.h"
#include "Kelbo/ItemCollection.h"

namespace Game::Core::World::Rooms::BonusContent {

class BonusContentState : public Kelbo::ItemCollection<BonusImprovedState> {
public:
    BonusContentState(const std::vector<Data::BonusImprovedStateData>& saved,
                      const std::vector<Data::BonusImprovedConfig>& configs);

    // No bonuses are configured.
    bool IsEmpty() const { return Count() == 0; }
    // 1 + the bonuses bought.
    Kelbo::Boosters::Groups::FoldingBoosterGroup& Bonus() { return *_bonus; }
    const Kelbo::Boosters::Groups::FoldingBoosterGroup& Bonus() const { return *_bonus; }

    Data::BonusContentStateData GetStateData() const;

private:
    std::unique_ptr<Kelbo::Boosters::Groups::FoldingBoosterGroup> _bonus;
};

}  // namespace Game::Core::World::Rooms::BonusContent
