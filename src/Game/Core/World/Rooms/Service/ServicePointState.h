// One service point of a place: serves one visitor at a time on a game-time countdown.
#pragma once

#include "Game/Core/World/Rooms/Service/Data/ServicePointStateData.h"
#include "Kelbo/Common/Openable.h"
#include "Kelbo/Common/Values/IValue.h"
#include "Kelbo/Time/Timer/ProgressTimer.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms::Service {

class ServicePointState : public Kelbo::Common::Openable {
public:
    // serviceTime is the owning place's interaction time, read at each start; it must outlive the point.
    ServicePointState(const Data::ServicePointStateData& stateData, int id,
                      Kelbo::Common::Values::IValue<double>* serviceTime);
    ~ServicePointState() override;
    ServicePointState(const ServicePointState&) = delete;
    ServicePointState& operator=(const ServicePointState&) = delete;

    // The countdown of a service completed.
    Engine::Event<> Serviced;

    int Id() const { return _id; }
    int VisitorCount() const { return _visitorCount; }
    void SetVisitorCount(int count) { _visitorCount = count; }
    // The owning place's interaction time: the length of each service (and of a visit at a single point).
    Kelbo::Common::Values::IValue<double>& ServiceTime() const { return *_serviceTime; }
    Kelbo::Time::Timer::ProgressTimer& Timer() { return _timer; }
    const Kelbo::Time::Timer::ProgressTimer& Timer() const { return _timer; }

    // Starts one service of the place's current interaction time; nothing while one runs.
    void Serve();
    // Raises OpenChanged only on a change.
    void SetOpenState(bool isOpen) { SetIsOpen(isOpen); }
    Data::ServicePointStateData GetStateData() const;

private:
    void OnTimerCompleted();

    int _id = 0;
    int _visitorCount = 0;
    Kelbo::Common::Values::IValue<double>* _serviceTime = nullptr;
    Kelbo::Time::Timer::ProgressTimer _timer;
};

}  // namespace Game::Core::World::Rooms::Service
