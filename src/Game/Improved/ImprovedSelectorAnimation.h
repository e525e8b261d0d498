// Plays a looping animation while its place is selected.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Kelbo::Animations::Common {
// Declares a component that listens to one selector and drives one animation, both held as plain
// pointers it does not own.
class IAnimation;
}

namespace Game::Improved {

class ImprovedPlaceSelector;

class ImprovedSelectorAnimation : public Engine::Component {
public:
    // Connections are made in OnEnable, so a selector set while the component is enabled is not
    // listened to until it is enabled again.
    void SetSelector(ImprovedPlaceSelector* selector) { _selector = selector; }
    // Read at each event, so a replacement is used from the next select or deselect.
    void SetContentAnimation(Kelbo::Animations::Common::IAnimation* animation) { _contentAnimation = animation; }
    ImprovedPlaceSelector* Selector() const { return _selector; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelected();
    void OnDeselected();

    ImprovedPlaceSelector* _selector = nullptr;
    Kelbo::Animations::Common::IAnimation* _contentAnimation = nullptr;
    Engine::ScopedConnection<> _selected;
    Engine::ScopedConnection<> _deselected;
};

}  // namespace Game::Improved
