// The upgrade button's price, availability and purchase.
#include "Game/UI/Buttons/ImprovedUpgradeButton.h"

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Game::UI::Buttons {

using Kelbo::ScientificNotation::ScientificNotationExtension;

void ImprovedUpgradeButton::Init(Kelbo::Common::Currency::ICurrency<double>* currency,
                                 Kelbo::Common::ICondition* condition) {
    // The old connections go before the pointers are replaced. If no upgrade is set yet, the
    // Subscribe at the end only turns the button off, and Set completes the binding.
    Unsubscribe();
    _currency = currency;
    _condition = condition;
    _click.Reset();
    if (Engine::Button* button = Button()) _click = button->onClick.Connect(this, &ImprovedUpgradeButton::OnClick);
    if (_isEnabled) Subscribe();
}

void ImprovedUpgradeButton::Set(Game::Improved::LevelUpgradable* upgrade) {
    // When already subscribed, only the price connection moves to the new upgrade; those to the
    // currency and the condition stay valid.
    if (_isSubscribed) {
        _priceChanged.Reset();
        if (upgrade)
            _priceChanged =
                upgrade->UpgradePrice().ValueChanged().Connect(this, &ImprovedUpgradeButton::OnPriceChanged);
    }
    _upgrade = upgrade;
    // Completes the subscription that Subscribe put off while there was no upgrade.
    if (_isEnabled && !_isSubscribed) Subscribe();
    // Subscribe does not write the price text, so it is drawn here, also while the button is
    // disabled.
    if (_upgrade) OnPriceChanged(_upgrade->UpgradePrice().Value());
}

void ImprovedUpgradeButton::OnPriceChanged(double price) {
    if (Engine::Text* text = _priceDisplay.Get()) text->SetText(ScientificNotationExtension::ToScnString(price, 2));
    // A new price can cross the money held: with 60 in hand, a rise from 50 to 80 turns the button
    // off.
    CheckAvailability();
}

void ImprovedUpgradeButton::CheckAvailability() {
    // A null condition counts as holding; a null currency or upgrade does not.
    if (!_currency || !_upgrade || (_condition && !_condition->IsCorrect()) || _upgrade->Level().IsMax()) {
        SetIsOn(false);
        return;
    }
    SetIsOn(_currency->CheckSpend(_upgrade->UpgradePrice().Value()));
}

void ImprovedUpgradeButton::Upgrade() {
    // The maximum is checked before the spend, so no money is taken for a level that cannot be
    // added.
    if (!_currency || !_upgrade || _upgrade->Level().IsMax()) return;
    // A refused spend is reported by the currency's FailedSpend; the state stays as it is.
    if (_currency->TrySpend(_upgrade->UpgradePrice().Value())) _upgrade->Upgrade();
}

void ImprovedUpgradeButton::OnEnable() {
    // Init and Set read this flag: called while disabled, they make no currency, condition or
    // price connection and leave that to the next OnEnable.
    _isEnabled = true;
    Enable();
    Subscribe();
}

void ImprovedUpgradeButton::OnDisable() {
    _isEnabled = false;
    Disable();
    Unsubscribe();
}

void ImprovedUpgradeButton::Subscribe() {
    // Comes before the early return so that an unbound button is turned off, and so that changes
    // missed while disabled are taken in.
    CheckAvailability();
    // Shown before the window bound it: off until Init and Set give it something to sell.
    if (!_currency || !_upgrade || _isSubscribed) return;
    _currencyChanged = _currency->ValueChanged().Connect(this, &ImprovedUpgradeButton::OnCurrencyChanged);
    if (_condition)
        _correctChanged = _condition->CorrectChanged().Connect(this, &ImprovedUpgradeButton::OnCorrectChanged);
    _priceChanged = _upgrade->UpgradePrice().ValueChanged().Connect(this, &ImprovedUpgradeButton::OnPriceChanged);
    _isSubscribed = true;
}

void ImprovedUpgradeButton::Unsubscribe() {
    // The click is not touched here: it belongs to Init and lasts through disabling.
    _currencyChanged.Reset();
    _correctChanged.Reset();
    _priceChanged.Reset();
    _isSubscribed = false;
}

void ImprovedUpgradeButton::OnDestroy() {
    _click.Reset();
}

}  // namespace Game::UI::Buttons
