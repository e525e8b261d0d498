// A supply balance: what is generated against what is used.
#pragma once

#include <memory>

#include "Game/Core/World/Utilities/IUtilities.h"
#include "Kelbo/Common/Values/Groups/DoubleValueGroup.h"
#include "Kelbo/Common/Values/Groups/IntValueGroup.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Utilities {

class UtilityService : public virtual IUtilities {
public:
    UtilityService();
    ~UtilityService() override;
    UtilityService(const UtilityService&) = delete;
    UtilityService& operator=(const UtilityService&) = delete;

    // (costs, generation), raised whenever either sum changes, with both current values.
    Engine::Event<int, double> Changed;

    Kelbo::Common::Values::Groups::DoubleValueGroup& Generation() { return *_generation; }
    const Kelbo::Common::Values::Groups::DoubleValueGroup& Generation() const { return *_generation; }
    Kelbo::Common::Values::Groups::IntValueGroup& Costs() { return *_costs; }
    const Kelbo::Common::Values::Groups::IntValueGroup& Costs() const { return *_costs; }

    // The generation covers the current use plus amount.
    bool IsEnough(int amount) const override;

private:
    void OnGenerationChanged(double generation);
    void OnCostsChanged(int costs);

    std::unique_ptr<Kelbo::Common::Values::Groups::DoubleValueGroup> _generation;
    std::unique_ptr<Kelbo::Common::Values::Groups::IntValueGroup> _costs;
};

}  // namespace Game::Core::World::Utilities
