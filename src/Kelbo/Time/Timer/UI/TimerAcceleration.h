// Takes a fixed number of seconds off a timed place's timer each time the place is selected (tapped).
#pragma once

#include "Kelbo/Common/Selectable/ISelectable.h"
#include "Kelbo/Time/Timer/ITemporary.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Time::Timer::UI {

class TimerAcceleration : public Engine::Component {
public:
    Engine::Event<> Accelerated;

    explicit TimerAcceleration(float time = 1) : _time(time) {}

    // Scene data: seconds taken off per tap.
    void SetTime(float time) { _time = time; }
    float Time() const { return _time; }

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual ITemporary* Temporary() = 0;
    virtual Kelbo::Common::Selectable::ISelectable* Selectable() = 0;

private:
    void OnSelected();

    float _time;
    Engine::Ref<Kelbo::Common::Selectable::ISelectable> _selectable;  // the one subscribed to
};

}  // namespace Kelbo::Time::Timer::UI
