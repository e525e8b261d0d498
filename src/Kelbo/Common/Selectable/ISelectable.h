// Something a tap can select.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Common::Selectable {

class ISelectable {
public:
    virtual ~ISelectable() = default;
    virtual Engine::Sink<>& Selected() = 0;
    virtual void Select() = 0;
};

}  // namespace Kelbo::Common::Selectable
