// Shows an int capacity tracker as "value/maximum" and follows its changes while enabled.
#pragma once

#include "Kelbo/Common/Capacity/ICapacityTrackable.h"
#include "Kelbo/Common/Capacity/ITextTarget.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Common::Capacity {

class CapacityTrackerDisplay : public Engine::Component {
public:
    // Scene data: the text the tracker is written into.
    void SetCapacityDisplay(ITextTarget* display) { _capacityDisplay = display; }

    // Call before the component is first enabled; the tracker is not owned and must outlive the display.
    void Init(ICapacityTrackable<int>* tracker);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Attach();
    void Detach();
    void Refresh();
    void OnValueChanged(int);
    void OnMaxValueChanged(int);

    Engine::Ref<ITextTarget> _capacityDisplay;
    ICapacityTrackable<int>* _capacityTrackable = nullptr;
    bool _isAttached = false;
};

}  // namespace Kelbo::Common::Capacity
