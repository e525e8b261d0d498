// A room's one-off bonuses.
#include "Game/Core/World/Rooms/BonusContent/BonusContentState.h"

namespace Game::Core::World::Rooms::BonusContent {

// Driven by the configs: a bonus without a saved record starts unbought, and a record whose id is
// no longer configured is dropped and missing from the next save.
BonusContentState::BonusContentState(const std::vector<Data::BonusImprovedStateData>& saved,
                                     const std::vector<Data::BonusImprovedConfig>& configs)
    : _bonus(std::make_unique<Kelbo::Boosters::Groups::FoldingBoosterGroup>(true)) {
    for (const Data::BonusImprovedConfig& config : configs) {
        Data::BonusImprovedStateData record{config.Id, false};
        for (const Data::BonusImprovedStateData& s : saved) {
            if (s.Id == config.Id) {
                record = s;
                break;
            }
        }
        BonusImprovedState& bonus = AddItem(config.Id, std::make_unique<BonusImprovedState>(record, config));
        // The group gets the address of a booster inside an item this collection owns; as a member
        // of the derived class, the group is destroyed before those items.
        _bonus->Add(&bonus.Bonus());
    }
}

Data::BonusContentStateData BonusContentState::GetStateData() const {
    Data::BonusContentStateData data;
    for (const BonusImprovedState& bonus : *this) data.Content.push_back(bonus.GetStateData());
    return data;
}

}  // namespace Game::Core::World::Rooms::BonusContent
