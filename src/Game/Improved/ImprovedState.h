// An object the player buys and upgrades: its level, price, bonus, interaction time and energy use.
#pragma once

#include <memory>

#include "Game/Improved/Data/ImprovedConfig.h"
#include "Game/Improved/Data/ImprovedStateData.h"
#include "Game/Improved/LevelUpgradable.h"
#include "Kelbo/Boosters/Groups/MixedBoosterGroup.h"
#include "Kelbo/Boosters/VariableBoosterValue.h"
#include "Kelbo/Common/Increments/DoubleLinearIncrement.h"
#include "Kelbo/Common/Increments/IntLinearIncrement.h"
#include "Kelbo/Common/Openable.h"

namespace Game::Improved {

// Open once its level is above 0; it never closes again.
class ImprovedState : public Kelbo::Common::Openable {
public:
    using BoostedValue = Kelbo::Boosters::VariableBoosterValue<Kelbo::Common::Increments::DoubleLinearIncrement,
                                                               Kelbo::Boosters::Groups::MixedBoosterGroup>;

    ImprovedState(const Data::ImprovedStateData& stateData, const Data::ImprovedConfig& config);
    ~ImprovedState() override;
    ImprovedState(const ImprovedState&) = delete;
    ImprovedState& operator=(const ImprovedState&) = delete;

    int Id() const { return _id; }
    const Data::ImprovedConfig& Config() const { return _config; }
    LevelUpgradable& Upgradable() { return *_upgradable; }
    const LevelUpgradable& Upgradable() const { return *_upgradable; }
    // Seconds; 0 at a new level 0.
    BoostedValue& InteractTime() { return *_interactTime; }
    const BoostedValue& InteractTime() const { return *_interactTime; }
    // 0 at a new level 0.
    BoostedValue& Bonus() { return *_bonus; }
    const BoostedValue& Bonus() const { return *_bonus; }
    // Energy at levels 0 and 1, then IncreaseEnergy more per level.
    Kelbo::Common::Increments::IntLinearIncrement& EnergyCosts() { return *_energyCosts; }
    const Kelbo::Common::Increments::IntLinearIncrement& EnergyCosts() const { return *_energyCosts; }

    int LevelValue() const { return _upgradable->Level().Value(); }
    Data::ImprovedStateData GetStateData() const;

private:
    void OnFirstLevelChanged(int level);

    int _id = 0;
    Data::ImprovedConfig _config;
    // Built first, so the price curve is the first listener of the level.
    std::unique_ptr<LevelUpgradable> _upgradable;
    std::unique_ptr<Kelbo::Common::Increments::DoubleLinearIncrement> _bonusCurve;
    std::unique_ptr<Kelbo::Boosters::Groups::MixedBoosterGroup> _bonusBoosters;
    std::unique_ptr<BoostedValue> _bonus;
    std::unique_ptr<Kelbo::Common::Increments::DoubleLinearIncrement> _interactTimeCurve;
    std::unique_ptr<Kelbo::Boosters::Groups::MixedBoosterGroup> _interactTimeBoosters;
    std::unique_ptr<BoostedValue> _interactTime;
    std::unique_ptr<Kelbo::Common::Increments::IntLinearIncrement> _energyCosts;
    bool _isWaitingFirstLevel = false;
};

}  // namespace Game::Improved
