// The upgrade button's price, availability and purchase.
#include "Game/UI/Buttons/ImprovedUpgradeButton.h"

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "engine/System/Log.h"

namespace Game::UI::Buttons {

using Kelbo::ScientificNotation::ScientificNotationExtension;

void ImprovedUpgradeButton::Init(Kelbo::Common::Currency::ICurrency<double>* currency,
                                 Kelbo::Common::ICondition* condition) {
    _currency = currency;
    _condition = condition;
    _click.Reset();
    if (Engine::Button* button = Button()) _click = button->onClick.Connect(this, &ImprovedUpgradeButton::OnClick);
}

void ImprovedUpgradeButton::Set(Game::Improved::LevelUpgradable* upgrade) {
    if (_isSubscribed) {
        _priceChanged.Reset();
        if (upgrade)
            _priceChanged =
                upgrade->UpgradePrice().ValueChanged().Connect(this, &ImprovedUpgradeButton::OnPriceChanged);
    }
    _upgrade = upgrade;
    if (_upgrade) OnPriceChanged(_upgrade->UpgradePrice().Value());
}

void ImprovedUpgradeButton::OnPriceChanged(double price) {
    if (Engine::Text* text = _priceDisplay.Get()) text->SetText(ScientificNotationExtension::ToScnString(price, 2));
    CheckAvailability();
}

void ImprovedUpgradeButton::CheckAvailability() {
    if (!_currency || !_upgrade || (_condition && !_condition->IsCorrect()) || _upgrade->Level().IsMax()) {
        SetIsOn(false);
        return;
    }
    SetIsOn(_currency->CheckSpend(_upgrade->UpgradePrice().Value()));
}

void ImprovedUpgradeButton::Upgrade() {
    if (!_currency || !_upgrade || _upgrade->Level().IsMax()) return;
    // A refused spend is reported by the currency's FailedSpend; the state stays as it is.
    if (_currency->TrySpend(_upgrade->UpgradePrice().Value())) _upgrade->Upgrade();
}

void ImprovedUpgradeButton::OnEnable() {
    Enable();
    if (!_currency || !_upgrade) {
        // Shown before the window bound it: nothing to sell, so it stays off instead of guessing.
        Engine::Log::Error("upgrade button '", gameObject().Name(), "' enabled before Init and Set: it stays off");
        SetIsOn(false);
        return;
    }
    CheckAvailability();
    _currencyChanged = _currency->ValueChanged().Connect(this, &ImprovedUpgradeButton::OnCurrencyChanged);
    if (_condition)
        _correctChanged = _condition->CorrectChanged().Connect(this, &ImprovedUpgradeButton::OnCorrectChanged);
    _priceChanged = _upgrade->UpgradePrice().ValueChanged().Connect(this, &ImprovedUpgradeButton::OnPriceChanged);
    _isSubscribed = true;
}

void ImprovedUpgradeButton::OnDisable() {
    Disable();
    _currencyChanged.Reset();
    _correctChanged.Reset();
    _priceChanged.Reset();
    _isSubscribed = false;
}

void ImprovedUpgradeButton::OnDestroy() {
    _click.Reset();
}

}  // namespace Game::UI::Buttons
