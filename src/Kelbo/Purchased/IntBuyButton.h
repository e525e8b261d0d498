// Buys something for a whole-unit currency (gems, keys); by default pressable even when the player cannot pay.
#pragma once

#include <memory>

#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Common/Values/IValue.h"
#include "Kelbo/Common/Values/IntValue.h"
#include "Kelbo/Purchased/IPurchase.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace Kelbo::Purchased {

class IntBuyButton : public Switches::Common::Switch, public virtual IPurchase<> {
public:
    // With isAlwaysActive a press the player cannot pay for ends in the currency's FailedSpend (the
    // not-enough-gems pop-up listens to it); with isRenderTotalCurrency the text adds " (held)".
    IntBuyButton(Engine::Button* button, Engine::Text* priceTmp, bool isAlwaysActive = true,
                 bool isRenderTotalCurrency = false)
        : Switch(true),
          _button(button),
          _priceTmp(priceTmp),
          _isAlwaysActive(isAlwaysActive),
          _isRenderTotalCurrency(isRenderTotalCurrency) {}

    Engine::Sink<>& Purchased() override { return _purchased; }
    // Scene data, given before the first enabling.
    void SetButton(Engine::Button* button) { _button = button; }
    void SetPriceTmp(Engine::Text* priceTmp) { _priceTmp = priceTmp; }
    // Bound before the first enabling; a binding swapped while enabled is followed from then on.
    IntBuyButton& SetCurrency(Common::Currency::ICurrency<int>* currency);
    // Follows a price object that is not owned.
    void SetPrice(Common::Values::IValue<int>* price);
    // Owns a fixed price of its own and shows it.
    void SetPrice(int price);

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Change>
    void Rebind(Change change);
    void Subscribe();
    void Unsubscribe();
    void OnValuesChanged(int);
    void Render();
    void OnClick();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Text> _priceTmp;
    bool _isAlwaysActive;
    bool _isRenderTotalCurrency;
    Engine::Event<> _purchased;
    Common::Currency::ICurrency<int>* _currency = nullptr;
    Common::Values::IValue<int>* _price = nullptr;
    std::unique_ptr<Common::Values::IntValue> _ownPrice;
    Engine::Ref<Engine::Button> _boundButton;
    bool _isEnabled = false;
    // Declared after _ownPrice, so they let go before it is destroyed.
    Engine::ScopedConnection<int> _currencyChanged;
    Engine::ScopedConnection<int> _priceChanged;
};

}  // namespace Kelbo::Purchased
