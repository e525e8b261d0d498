// A scene object that a tap selects: selecting it raises Selected.
#pragma once

#include "Kelbo/Common/Selectable/ISelectable.h"
#include "engine/Core/Component.h"

namespace Kelbo::Common::Selectable {

class SelectableBehaviour : public Engine::Component, public ISelectable {
public:
    Engine::Sink<>& Selected() override { return _selected; }
    void Select() override { _selected.Raise(); }

private:
    Engine::Event<> _selected;
};

}  // namespace Kelbo::Common::Selectable
