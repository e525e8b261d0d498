// Base of the widgets the player operates (button, toggle, slider): the interactable flag.
#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/Graphic.h"

namespace Engine {


class Selectable : public Component {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    // The flag, and no group above forbids interaction.
    bool IsInteractable() const;
    // The graphic that stands for the widget (its look when pressed or disabled is the renderer's business).
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
};

}  // namespace Engine
