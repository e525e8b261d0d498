// One visitor kind: its trust level bought with money, its cards, and the total bonus on the tickets it buys.
#pragma once

#include <memory>

#include "Game/Core/World/Visitors/Blueprints.h"
#include "Game/Core/World/Visitors/Data/VisitorConfig.h"
#include "Game/Core/World/Visitors/Data/VisitorStateData.h"
#include "Game/Improved/LevelUpgradable.h"
#include "Kelbo/Common/Increments/DoubleLinearIncrement.h"
#include "Kelbo/Common/Values/DoubleValue.h"
#include "Kelbo/Common/Values/Groups/DoubleValueGroup.h"

namespace Game::Core::World::Visitors {

class VisitorState {
public:
    VisitorState(const Data::VisitorStateData& stateData, const Data::VisitorConfig& config);
    VisitorState(const VisitorState&) = delete;
    VisitorState& operator=(const VisitorState&) = delete;

    int Id() const { return _id; }
    const Data::VisitorConfig& Config() const { return _config; }
    Visitors::Blueprints& Blueprints() { return *_blueprints; }
    const Visitors::Blueprints& Blueprints() const { return *_blueprints; }
    // Held between the configured StartLevel and MaximumLevel; its price is UpgradePrice x CoefPrice^level.
    Game::Improved::LevelUpgradable& TrustLevel() { return *_trustLevel; }
    const Game::Improved::LevelUpgradable& TrustLevel() const { return *_trustLevel; }
    // TrustBonus + IncreaseTrustBonus x trust level (so level 0 already gives TrustBonus).
    Kelbo::Common::Values::IValue<double>& TrustBonus() { return *_trustBonus; }
    const Kelbo::Common::Values::IValue<double>& TrustBonus() const { return *_trustBonus; }
    // 1 + the cards' bonus + the trust bonus: what a ticket of this kind is multiplied by.
    Kelbo::Common::Values::Groups::DoubleValueGroup& TotalBonus() { return *_totalBonus; }
    const Kelbo::Common::Values::Groups::DoubleValueGroup& TotalBonus() const { return *_totalBonus; }

    Data::VisitorStateData GetStateData() const;

private:
    int _id = 0;
    Data::VisitorConfig _config;
    std::unique_ptr<Visitors::Blueprints> _blueprints;
    std::unique_ptr<Game::Improved::LevelUpgradable> _trustLevel;
    std::unique_ptr<Kelbo::Common::Increments::DoubleLinearIncrement> _trustBonus;
    Kelbo::Common::Values::DoubleValue _one{1.0};
    // Last, so the sum is gone before its members.
    std::unique_ptr<Kelbo::Common::Values::Groups::DoubleValueGroup> _totalBonus;
};

}  // namespace Game::Core::World::Visitors
