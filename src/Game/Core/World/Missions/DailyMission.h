// One of today's daily missions: a play-time, profit or visitors goal with a target fixed when it was drawn.
#pragma once

#include <memory>
#include <string>

#include "Game/Core/World/Missions/Data/DailyMissionStateData.h"
#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "Game/Core/World/Missions/Goals/IGoal.h"
#include "Game/Core/World/Missions/MissionContext.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Missions {

// Running -> completed (Completed once) -> collected (Collected once). A kind other than play time, profit and
// visitors leaves it empty: it never completes and pays nothing.
class DailyMission {
public:
    // Flags, progress and target from the record; empty until Set.
    DailyMission(const Data::DailyMissionStateData& stateData, const MissionContext& context);
    ~DailyMission();
    DailyMission(const DailyMission&) = delete;
    DailyMission& operator=(const DailyMission&) = delete;

    // The profit target never falls below this many units of money per world hour.
    static constexpr double ProfitFloor = 100.0;
    // The visitors target counts at least this many services a minute of the first café.
    static constexpr double VisitorsFloor = 10.0;
    static constexpr int VisitorsRoomId = 101;

    Engine::Event<double, double> ProgressChanged;
    Engine::Event<> Collected;
    Engine::Event<> Completed;

    bool IsEmpty() const { return _isEmpty; }
    bool IsCollected() const { return _isCollected; }
    bool IsCompleted() const { return _isCompleted; }
    const Data::MissionConfig& Config() const { return _config; }
    double Progress() const { return _progress; }
    double TargetProgress() const { return _targetProgress; }
    const Goals::IGoal& Goal() const { return *_goal; }

    // A new mission (isNew) starts with both flags cleared and its target computed from the world now;
    // a restored one keeps its record's flags, progress and target.
    void Set(const Data::MissionConfig& config, bool isNew);
    // Only when completed and not yet collected: pays the reward and raises Collected. Without a reward accrual
    // in the scene nothing happens, so the reward is not lost.
    void Collect();

    std::string GetDescription() const { return _goal->GetDescription(); }
    std::string ProgressToString() const { return _goal->ProgressToString(); }
    Data::DailyMissionStateData GetStateData() const;

    // (max(flow of room 101, 10) x 2 x the config's factor), cut to a whole number.
    static double VisitorsTarget(const MissionContext& context, const Data::MissionConfig& config);
    // The station's money per world hour (at least 100) x the config's factor; always a finite number.
    static double ProfitTarget(const MissionContext& context, const Data::MissionConfig& config);

private:
    void SetIsCompleted(bool isCompleted);
    void SetIsCollected(bool isCollected);
    void OnProgressChanged(double progress, double target);

    bool _isEmpty = true;
    bool _isCollected = false;
    bool _isCompleted = false;
    Data::MissionConfig _config;
    double _progress = 0.0;
    double _targetProgress = 0.0;
    std::unique_ptr<Goals::IGoal> _goal;
    MissionContext _context;
};

}  // namespace Game::Core::World::Missions
