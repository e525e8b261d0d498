// Buys something for a fixed amount of a fractional currency (money); on while the player can pay.
#pragma once

#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Purchased/IPurchase.h"
#include "Kelbo/Switches/Common/State.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Kelbo::Purchased {

class DoubleBuyButton : public Switches::Common::State, public virtual IPurchase<> {
public:
    DoubleBuyButton(Engine::Text* priceTmp, Engine::Button* button)
        : State(true), _priceTmp(priceTmp), _button(button) {}

    Engine::Sink<>& Purchased() override { return _purchased; }
    // Bound before the first enabling; a currency swapped while enabled is followed from then on.
    virtual DoubleBuyButton& SetCurrency(Common::Currency::ICurrency<double>* currency);
    // Scene data, given before the creation step.
    void SetPriceTmp(Engine::Text* priceTmp) { _priceTmp = priceTmp; }
    void SetButton(Engine::Button* button) { _button = button; }
    // Shows the price and re-checks the state.
    void SetPrice(double price);
    // On exactly when the currency covers the price; Changed only on a change.
    virtual void SetPurchasePossible();

    void Awake() override;
    void OnDestroy() override;
    // Subclasses that override these call them.
    void OnEnable() override;
    void OnDisable() override;

protected:
    Common::Currency::ICurrency<double>* _currency = nullptr;
    double _price = 0.0;

private:
    void OnClick();
    void OnCurrencyChanged(double value);
    void Subscribe();
    void Unsubscribe();

    Engine::Ref<Engine::Text> _priceTmp;
    Engine::Ref<Engine::Button> _button;
    Engine::Event<> _purchased;
    Engine::Ref<Engine::Button> _boundButton;
    Engine::ScopedConnection<double> _currencyChanged;
    bool _isEnabled = false;
};

}  // namespace Kelbo::Purchased
