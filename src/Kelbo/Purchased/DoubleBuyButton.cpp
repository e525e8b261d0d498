// Money buy button: state from CheckSpend, purchase through TrySpend.
#include "Kelbo/Purchased/DoubleBuyButton.h"

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Kelbo::Purchased {

DoubleBuyButton& DoubleBuyButton::SetCurrency(Common::Currency::ICurrency<double>* currency) {
    Unsubscribe();
    _currency = currency;
    if (_isEnabled) Subscribe();
    return *this;
}

void DoubleBuyButton::SetPrice(double price) {
    _price = price;
    if (Engine::Text* text = _priceTmp.Get())
        text->SetText(ScientificNotation::ScientificNotationExtension::ToScnString(price, 2));
    SetPurchasePossible();
}

void DoubleBuyButton::SetPurchasePossible() {
    // Nothing to compare with until a currency is bound.
    if (!_currency) return;
    SetIsOn(_currency->CheckSpend(_price));
}

void DoubleBuyButton::Awake() {
    _boundButton = _button;
    if (Engine::Button* button = _boundButton.Get()) button->onClick.Add(this, &DoubleBuyButton::OnClick);
}

void DoubleBuyButton::OnDestroy() {
    if (Engine::Button* button = _boundButton.Get()) button->onClick.Remove(this, &DoubleBuyButton::OnClick);
    _boundButton = nullptr;
}

void DoubleBuyButton::OnEnable() {
    _isEnabled = true;
    Subscribe();
}

void DoubleBuyButton::OnDisable() {
    _isEnabled = false;
    Unsubscribe();
}

void DoubleBuyButton::Subscribe() {
    SetPurchasePossible();
    if (!_currency || _currencyChanged.Connected()) return;
    _currencyChanged = _currency->ValueChanged().Connect(this, &DoubleBuyButton::OnCurrencyChanged);
}

void DoubleBuyButton::Unsubscribe() { _currencyChanged.Reset(); }

void DoubleBuyButton::OnCurrencyChanged(double) { SetPurchasePossible(); }

void DoubleBuyButton::OnClick() {
    // A refused spend is reported by the currency's FailedSpend.
    if (_currency && _currency->TrySpend(_price)) _purchased.Raise();
}

}  // namespace Kelbo::Purchased
