// An object the player buys and upgrades.
#include "Game/Improved/ImprovedState.h"

namespace Game::Improved {

using Kelbo::Boosters::Groups::MixedBoosterGroup;
using Kelbo::Common::Increments::DoubleLinearIncrement;
using Kelbo::Common::Increments::IntLinearIncrement;

// Builds an improvable object from its saved level and configuration, with bonus, interaction time
// and energy cost all derived from one shared level. Bonus and interaction time also pass through
// booster groups, while energy follows its curve alone. An object at level 0 starts closed and
// listens for its first positive level, which opens it and ends the listening.
ImprovedState::ImprovedState(const Data::ImprovedStateData& stateData, const Data::ImprovedConfig& config)
    : _id(config.Id), _config(config) {
    _upgradable = std::make_unique<LevelUpgradable>(stateData.Level, config.UpgradeLevelData);
    auto& level = _upgradable->Level();
    _bonusCurve = std::make_unique<DoubleLinearIncrement>(&level, config.Bonus, config.IncreaseBonus, false);
    _bonusBoosters = std::make_unique<MixedBoosterGroup>();
    _bonus = std::make_unique<BoostedValue>(_bonusCurve.get(), _bonusBoosters.get());
    _interactTimeCurve =
        std::make_unique<DoubleLinearIncrement>(&level, config.InteractTime, config.IncreaseInteractTime, false);
    _interactTimeBoosters = std::make_unique<MixedBoosterGroup>();
    _interactTime = std::make_unique<BoostedValue>(_interactTimeCurve.get(), _interactTimeBoosters.get());
    // With Energy 5 and IncreaseEnergy 2 the cost is 5 at levels 0 and 1, and 9 at level 3.
    _energyCosts = std::make_unique<IntLinearIncrement>(&level, config.Energy, config.IncreaseEnergy, false);

    // Uses the level held by _upgradable, not the saved one, because StartLevel can lift it: a
    // saved 0 with StartLevel 1 is open from the start.
    SetIsOpen(level.Value() > 0);
    if (!IsOpen()) {
        _isWaitingFirstLevel = true;
        level.ValueChanged().Add(this, &ImprovedState::OnFirstLevelChanged);
    }
}

ImprovedState::~ImprovedState() {
    // The flag is true only while the callback is attached, so an object that has opened has
    // nothing to remove.
    if (_isWaitingFirstLevel) _upgradable->Level().ValueChanged().Remove(this, &ImprovedState::OnFirstLevelChanged);
}

Data::ImprovedStateData ImprovedState::GetStateData() const { return {_id, LevelValue()}; }

void ImprovedState::OnFirstLevelChanged(int level) {
    // A write that leaves the level at 0 does not buy the object.
    if (level <= 0) return;
    _isWaitingFirstLevel = false;
    _upgradable->Level().ValueChanged().Remove(this, &ImprovedState::OnFirstLevelChanged);
    SetIsOpen(true);
}

}  // namespace Game::Improved
