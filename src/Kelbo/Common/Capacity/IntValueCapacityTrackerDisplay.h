// Shows a capacity tracker over two observable ints as "value/maximum" and follows its changes while enabled.
#pragma once

#include "Kelbo/Common/Capacity/ICapacityTrackable.h"
#include "Kelbo/Common/Capacity/ITextTarget.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Common::Capacity {

class IntValueCapacityTrackerDisplay : public Engine::Component {
public:
    // Scene data: the text the tracker is written into.
    void SetCapacityDisplay(ITextTarget* display) { _capacityDisplay = display; }

    // Call before the component is first enabled; the tracker is not owned and must outlive the display.
    void Init(ICapacityTrackable<Values::IValue<int>*>* tracker);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Attach();
    void Detach();
    void Refresh();
    void OnValueChanged(Values::IValue<int>*);
    void OnMaxValueChanged(Values::IValue<int>*);

    Engine::Ref<ITextTarget> _capacityDisplay;
    ICapacityTrackable<Values::IValue<int>*>* _capacityTrackable = nullptr;
    bool _isAttached = false;
};

}  // namespace Kelbo::Common::Capacity
