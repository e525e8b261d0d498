// Button click.
#include "engine/UI/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

}  // namespace Engine
