// A rate that follows a duration: time / duration, 0 while the duration is 0 (or below).
#pragma once

#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms {

class FlowPerTime : public virtual Kelbo::Common::Values::IValue<double> {
public:
    // baseValue is not owned and must outlive this value.
    FlowPerTime(Kelbo::Common::Values::IValue<double>* baseValue, double time);
    ~FlowPerTime() override;
    FlowPerTime(const FlowPerTime&) = delete;
    FlowPerTime& operator=(const FlowPerTime&) = delete;

    Engine::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

private:
    void OnBaseChanged(double value);
    void Recalculate(double base);

    Engine::Event<double> _valueChanged;
    double _value = 0.0;
    Kelbo::Common::Values::IValue<double>* _baseValue = nullptr;
    double _time = 0.0;
};

}  // namespace Game::Core::World::Rooms
