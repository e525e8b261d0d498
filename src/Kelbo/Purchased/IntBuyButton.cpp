// Whole-unit buy button: state, price text and purchase.
#include "Kelbo/Purchased/IntBuyButton.h"

#include "Kelbo/Localization/NumberText.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Kelbo::Purchased {

template <class Change>
void IntBuyButton::Rebind(Change change) {
    Unsubscribe();
    change();
    if (_isEnabled) Subscribe();
}

IntBuyButton& IntBuyButton::SetCurrency(Common::Currency::ICurrency<int>* currency) {
    Rebind([&] { _currency = currency; });
    return *this;
}

void IntBuyButton::SetPrice(Common::Values::IValue<int>* price) {
    Rebind([&] { _price = price; });
}

void IntBuyButton::SetPrice(int price) {
    // The old own price may still be listened to: let go of it before it goes.
    Rebind([&] {
        _ownPrice = std::make_unique<Common::Values::IntValue>(price);
        _price = _ownPrice.get();
    });
    Render();
}

void IntBuyButton::Awake() {
    _boundButton = _button;
    if (Engine::Button* button = _boundButton.Get()) button->onClick.Add(this, &IntBuyButton::OnClick);
}

void IntBuyButton::OnDestroy() {
    if (Engine::Button* button = _boundButton.Get()) button->onClick.Remove(this, &IntBuyButton::OnClick);
    _boundButton = nullptr;
}

void IntBuyButton::OnEnable() {
    _isEnabled = true;
    Subscribe();
}

void IntBuyButton::OnDisable() {
    _isEnabled = false;
    Unsubscribe();
}

void IntBuyButton::Subscribe() {
    if (_currencyChanged.Connected() || !_currency || !_price) return;
    OnValuesChanged(0);
    _currencyChanged = _currency->ValueChanged().Connect(this, &IntBuyButton::OnValuesChanged);
    _priceChanged = _price->ValueChanged().Connect(this, &IntBuyButton::OnValuesChanged);
}

void IntBuyButton::Unsubscribe() {
    _currencyChanged.Reset();
    _priceChanged.Reset();
}

void IntBuyButton::OnValuesChanged(int) {
    SetState(_isAlwaysActive || _currency->Value() >= _price->Value());
    Render();
}

void IntBuyButton::Render() {
    Engine::Text* text = _priceTmp.Get();
    if (!text || !_price) return;
    std::string shown = Localization::NumberText::ToText(_price->Value());
    if (_isRenderTotalCurrency && _currency)
        shown += " (" + ScientificNotation::ScientificNotationExtension::ToScnString(_currency->Value()) + ")";
    text->SetText(shown);
}

void IntBuyButton::OnClick() {
    // A refused spend is reported by the currency's FailedSpend.
    if (_currency && _price && _currency->TrySpend(_price->Value())) _purchased.Raise();
}

}  // namespace Kelbo::Purchased
