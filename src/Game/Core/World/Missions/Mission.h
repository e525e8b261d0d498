// The current story mission of one group: one goal, completed once when the goal reaches its target, and paid
// when the player collects it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "Game/Core/World/Missions/Data/MissionStateData.h"
#include "Game/Core/World/Missions/Goals/IGoal.h"
#include "Game/Core/World/Missions/MissionContext.h"
#include "Kelbo/Common/ICompletable.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Missions {

// Empty slot -> running (Set) -> completed (Completed once) -> collected (Collected; the group moves on).
class Mission : public Kelbo::Common::ICompletable<> {
public:
    // An empty slot carrying the saved progress for the play-time goal of the mission it will be given.
    Mission(const Data::MissionStateData& stateData, const MissionContext& context);
    ~Mission() override;
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    // The slot got another mission or was emptied.
    Engine::Event<> Changed;
    Engine::Event<> Collected;
    // (progress held at the target, target).
    Engine::Event<double, double> ProgressChanged;
    Engine::Sink<>& Completed() override { return _completed; }

    bool IsCompleted() const { return _isCompleted; }
    double Progress() const { return _progress; }
    // Null until the first mission is set; the last one stays once the slot is emptied.
    const Data::MissionConfig* Config() const { return _config ? &*_config : nullptr; }
    const Goals::IGoal& Goal() const { return *_goal; }

    // Empties the slot: an empty goal, not completed (no event), then Changed.
    void SetDefault();
    // Takes the mission and the goal of its kind (an empty goal, completed at once, for kinds without one here).
    void Set(const Data::MissionConfig& config);
    // Only when completed: pays the reward, forgets the saved progress, clears the goal, raises Collected.
    // Without a reward accrual in the scene nothing happens, so the reward is not lost.
    void Collect();

    std::string GetDescription() const { return _goal->GetDescription(); }
    std::string ProgressToString() const { return _goal->ProgressToString(); }
    Data::MissionStateData GetStateData() const;

private:
    void SetIsCompleted(bool isCompleted);
    void ReplaceGoal(std::unique_ptr<Goals::IGoal> goal);
    void OnProgressChanged(double progress, double target);

    Engine::Event<> _completed;
    bool _isCompleted = false;
    double _progress = 0.0;
    std::optional<Data::MissionConfig> _config;
    std::unique_ptr<Goals::IGoal> _goal;
    // A goal can still be running its own handler when a listener of Completed collects and the slot moves on,
    // so replaced goals live as long as the mission; by then they hold no subscriptions.
    std::vector<std::unique_ptr<Goals::IGoal>> _replacedGoals;
    MissionContext _context;
};

}  // namespace Game::Core::World::Missions
