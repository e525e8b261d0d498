// Services per minute of a room: 60 / interaction time summed over its bought service places.
#pragma once

#include <vector>

#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms::Service {

class ServicePlaceState;

// One term per place, whatever its number of points. One real minute is one world hour, so this is also the
// room's services per world hour.
class ServiceFlow : public virtual Kelbo::Common::Values::IValue<double> {
public:
    // The places are not owned and must outlive the flow.
    explicit ServiceFlow(std::vector<ServicePlaceState*> places);
    ~ServiceFlow() override;
    ServiceFlow(const ServiceFlow&) = delete;
    ServiceFlow& operator=(const ServiceFlow&) = delete;

    Engine::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }
    // The room has at least one service place configured.
    bool IsExist() const { return !_places.empty(); }

private:
    static constexpr double _secondsPerMinute = 60.0;

    void OnInteractTimeChanged(double value);
    void Recalculate();

    Engine::Event<double> _valueChanged;
    double _value = 0.0;
    std::vector<ServicePlaceState*> _places;
};

}  // namespace Game::Core::World::Rooms::Service
