// One visitor kind.
#include "Game/Core/World/Visitors/VisitorState.h"

#include "Kelbo/Common/Values/Groups/MatchGroup/AdditionDoubleMatchGroup.h"

namespace Game::Core::World::Visitors {

using Kelbo::Common::Values::Groups::DoubleValueGroup;
using Kelbo::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup;

VisitorState::VisitorState(const Data::VisitorStateData& stateData, const Data::VisitorConfig& config)
    : _id(config.Id), _config(config) {
    _totalBonus = std::make_unique<DoubleValueGroup>(std::make_unique<AdditionDoubleMatchGroup>());
    _blueprints = std::make_unique<Visitors::Blueprints>(stateData.Blueprints, config.Blueprints);
    _trustLevel = std::make_unique<Game::Improved::LevelUpgradable>(stateData.TrustLevel, config.TrustLevel);
    // Holds the address of the level value inside _trustLevel, so the trust level has to be built
    // first.
    _trustBonus = std::make_unique<Kelbo::Common::Increments::DoubleLinearIncrement>(
        &_trustLevel->Level(), config.TrustBonus, config.IncreaseTrustBonus, true);
    _totalBonus->Add(&_one, false);
    _totalBonus->Add(&_blueprints->Bonus(), false);
    _totalBonus->Add(_trustBonus.get(), false);
    // Run once all three terms are in: a cards' bonus of 0.5 and a trust bonus of 0.2 give 1.7.
    _totalBonus->Recalculate();
}

// The id comes from the configuration, not the loaded record, so a kind that started without a
// record (Id 0) is still saved under its own id.
Data::VisitorStateData VisitorState::GetStateData() const {
    return {_id, _trustLevel->Level().Value(), _blueprints->GetStateData()};
}

}  // namespace Game::Core::World::Visitors
