// One room of the station: its opening, its own improvement, its service, its content with the profit it makes,
// its bonuses, and the derived figures (energy use, upgrade progress, metrics).
#pragma once

#include <memory>

#include "Game/Core/World/Rooms/BonusContent/BonusContentState.h"
#include "Game/Core/World/Rooms/Content/RoomContentState.h"
#include "Game/Core/World/Rooms/Data/RoomConfig.h"
#include "Game/Core/World/Rooms/Data/RoomStateData.h"
#include "Game/Core/World/Rooms/ImprovedProgress.h"
#include "Game/Core/World/Rooms/Metrics/RoomMetrics.h"
#include "Game/Core/World/Rooms/RoomEnergyCosts.h"
#include "Game/Core/World/Rooms/Service/ServiceState.h"
#include "Game/Improved/ImprovedState.h"
#include "Kelbo/Common/Openable.h"
#include "Kelbo/Time/Timer/TimeTimer.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms {

// Closed (improvement at level 0), Opening (closed, OpenTimer running) or Open (improvement at level 1 or more).
class RoomState : public Kelbo::Common::Openable {
public:
    RoomState(const Data::RoomStateData& stateData, const Data::RoomConfig& config);
    ~RoomState() override;
    RoomState(const RoomState&) = delete;
    RoomState& operator=(const RoomState&) = delete;

    const Data::RoomConfig& Config() const { return _config; }
    int Id() const { return _id; }
    Game::Improved::ImprovedState& Improvement() { return *_improvement; }
    const Game::Improved::ImprovedState& Improvement() const { return *_improvement; }
    Service::ServiceState& Service() { return *_service; }
    const Service::ServiceState& Service() const { return *_service; }
    Content::RoomContentState& Content() { return *_content; }
    const Content::RoomContentState& Content() const { return *_content; }
    BonusContent::BonusContentState& BonusContent() { return *_bonusContent; }
    const BonusContent::BonusContentState& BonusContent() const { return *_bonusContent; }
    RoomEnergyCosts& EnergyCosts() { return *_energyCosts; }
    const RoomEnergyCosts& EnergyCosts() const { return *_energyCosts; }
    Rooms::ImprovedProgress& ImprovedProgress() { return *_improvedProgress; }
    const Rooms::ImprovedProgress& ImprovedProgress() const { return *_improvedProgress; }
    Metrics::RoomMetrics& Metrics() { return *_metrics; }
    const Metrics::RoomMetrics& Metrics() const { return *_metrics; }
    // The wall-clock timer of the opening under way.
    Kelbo::Time::Timer::TimeTimer& OpenTimer() { return *_openTimer; }
    const Kelbo::Time::Timer::TimeTimer& OpenTimer() const { return *_openTimer; }

    // Starts the opening once its price was taken: the room opens when OpenTimer stops, at once for an OpenTime
    // of 0 or less. Does nothing for an open room or one already building.
    void Build();
    // Opens (one improvement level up, no timer) or closes (improvement back to level 0) at once.
    void SetOpenState(bool isOpen);
    Data::RoomStateData GetStateData() const;

private:
    void OnImprovementFirstLevelChanged(int level);
    void OnOpenTimerStopped();
    void ListenFirstLevel();
    void StopListeningFirstLevel();
    void ListenOpenTimer();
    void StopListeningOpenTimer();

    Data::RoomConfig _config;
    int _id = 0;
    // Declared so that what listens is destroyed before what it listens to.
    std::unique_ptr<Game::Improved::ImprovedState> _improvement;
    std::unique_ptr<Service::ServiceState> _service;
    std::unique_ptr<Content::RoomContentState> _content;
    std::unique_ptr<BonusContent::BonusContentState> _bonusContent;
    std::unique_ptr<RoomEnergyCosts> _energyCosts;
    std::unique_ptr<Rooms::ImprovedProgress> _improvedProgress;
    std::unique_ptr<Metrics::RoomMetrics> _metrics;
    std::unique_ptr<Kelbo::Time::Timer::TimeTimer> _openTimer;
    // One handler at most on each, however building, closing and opening follow one another; declared last, so
    // they let go before what they listen to is destroyed.
    Engine::ScopedConnection<int> _firstLevelChanged;
    Engine::ScopedConnection<> _openTimerStopped;
};

}  // namespace Game::Core::World::Rooms
