// Goal: earn an amount of money. Every amount added to the money counts; silent adds and direct sets do not.
#pragma once

#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "Game/Core/World/Missions/Goals/Goal.h"
#include "Game/Core/World/Missions/MissionContext.h"

namespace Game::Core::World::Missions::Goals {

class BusinessProfitGoal : public Goal {
public:
    // Counts on from `progress` towards `target` (computed when the daily mission was drawn).
    BusinessProfitGoal(const Data::MissionConfig& config, double progress, double target,
                       const MissionContext& context);
    ~BusinessProfitGoal() override;

    std::string GetDescription() const override;
    std::string ProgressToString() const override;
    // Unsubscribes by itself at the target.
    void Clear() override {}

private:
    void OnAdded(double amount);
    void StopWatching();

    Data::MissionConfig _config;
    Kelbo::Common::Currency::ICurrency<double>* _money = nullptr;
};

}  // namespace Game::Core::World::Missions::Goals
