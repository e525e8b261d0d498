// Push button: raises onClick when clicked while active and interactable.
#pragma once

#include "engine/Core/Event.h"
#include "engine/Input/PointerHandlers.h"
#include "engine/UI/Selectable.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
    // A click from code, under the same conditions as the pointer's.
    void Press();
};

}  // namespace Engine
