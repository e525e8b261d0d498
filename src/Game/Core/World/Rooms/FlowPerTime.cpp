// A rate that follows a duration.
#include "Game/Core/World/Rooms/FlowPerTime.h"

namespace Game::Core::World::Rooms {

FlowPerTime::FlowPerTime(Kelbo::Common::Values::IValue<double>* baseValue, double time)
    : _baseValue(baseValue), _time(time) {
    _baseValue->ValueChanged().Add(this, &FlowPerTime::OnBaseChanged);
    Recalculate(_baseValue->Value());
}

FlowPerTime::~FlowPerTime() { _baseValue->ValueChanged().Remove(this, &FlowPerTime::OnBaseChanged); }

void FlowPerTime::OnBaseChanged(double value) { Recalculate(value); }

void FlowPerTime::Recalculate(double base) {
    // No duration (a place not bought yet) is no flow, never an infinite one.
    _value = base > 0.0 ? _time / base : 0.0;
    _valueChanged.Raise(_value);
}

}  // namespace Game::Core::World::Rooms
