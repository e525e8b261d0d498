// Base of the buttons that buy something with a click and announce it through Purchased.
#pragma once

#include "Kelbo/Purchased/IPurchase.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::Purchased {

class PurchaseButton : public Engine::Component, public virtual IPurchase<> {
public:
    explicit PurchaseButton(Engine::Button* button) : _button(button) {}

    // Scene data, given before the component is created.
    void SetButton(Engine::Button* button) { _button = button; }
    // What a click does; it decides on its own whether anything is bought.
    virtual void Purchase() = 0;

    // The click is bound once, when the component is created.
    void Awake() override;
    void OnDestroy() override;

protected:
    Engine::Ref<Engine::Button> _button;

private:
    Engine::Ref<Engine::Button> _boundButton;  // the one whose click was bound
};

}  // namespace Kelbo::Purchased
