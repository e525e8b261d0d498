// One service point of a place.
#include "Game/Core/World/Rooms/Service/ServicePointState.h"

namespace Game::Core::World::Rooms::Service {

ServicePointState::ServicePointState(const Data::ServicePointStateData& stateData, int id,
                                     Kelbo::Common::Values::IValue<double>* serviceTime)
    : _id(id), _visitorCount(stateData.VisitorCount), _serviceTime(serviceTime) {
    // A service under way resumes with the time it had left, against the place's current time.
    if (stateData.Timer.IsActive) _timer.Start(_serviceTime->Value(), stateData.Timer.LeftTime);
    _timer.Completed.Add(this, &ServicePointState::OnTimerCompleted);
}

ServicePointState::~ServicePointState() { _timer.Completed.Remove(this, &ServicePointState::OnTimerCompleted); }

void ServicePointState::Serve() {
    if (_timer.IsActive()) return;
    _timer.Start(_serviceTime->Value(), 0.0);
}

Data::ServicePointStateData ServicePointState::GetStateData() const { return {_id, _visitorCount, _timer.GetData()}; }

void ServicePointState::OnTimerCompleted() { Serviced.Raise(); }

}  // namespace Game::Core::World::Rooms::Service
