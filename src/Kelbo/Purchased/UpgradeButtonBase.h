// Shared logic of the buttons that buy the next level of an upgradable thing with a currency of type T.
#pragma once

#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Common/Increments/IIncrement.h"
#include "Kelbo/Common/Upgrade/IUpgradable.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Switches/States/ButtonState.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Purchased {

template <class T>
class UpgradeButtonBase : public Switches::States::ButtonState {
public:
    UpgradeButtonBase(Engine::Button* button, Localization::Localized::Localized* priceDisplay)
        : ButtonState(button, true), _priceDisplay(priceDisplay) {}

    // Scene data, given before the first enabling.
    void SetPriceDisplay(Localization::Localized::Localized* priceDisplay) { _priceDisplay = priceDisplay; }
    // The price of the next single level.
    T Price() const { return _price; }

    // Bound before the first enabling; a binding swapped while enabled is followed from then on.
    UpgradeButtonBase& SetCurrency(Common::Currency::ICurrency<T>* currency) {
        return Rebind([&] { _currency = currency; });
    }
    UpgradeButtonBase& SetUpgradable(Common::Upgrade::IUpgradable* upgradable) {
        return Rebind([&] { _upgradable = upgradable; });
    }
    UpgradeButtonBase& SetIncrement(Common::Increments::IIncrement<T>* increment) {
        return Rebind([&] { _increment = increment; });
    }

    void Awake() override {
        _boundButton = Button();
        if (Engine::Button* button = _boundButton.Get()) button->onClick.Add(this, &UpgradeButtonBase::OnClick);
    }
    void OnDestroy() override {
        if (Engine::Button* button = _boundButton.Get()) button->onClick.Remove(this, &UpgradeButtonBase::OnClick);
        _boundButton = nullptr;
    }
    void OnEnable() override {
        _isEnabled = true;
        Subscribe();
    }
    void OnDisable() override {
        _isEnabled = false;
        Unsubscribe();
    }

protected:
    virtual void Render() = 0;

    Localization::Localized::Localized* PriceDisplay() const { return _priceDisplay.Get(); }
    Common::Currency::ICurrency<T>* Currency() const { return _currency; }

private:
    template <class Change>
    UpgradeButtonBase& Rebind(Change change) {
        Unsubscribe();
        change();
        if (_isEnabled) Subscribe();
        return *this;
    }

    void Subscribe() {
        if (_currencyChanged.Connected() || !_currency || !_upgradable || !_increment) return;
        OnIncrementChanged(_increment->Value());
        _currencyChanged = _currency->ValueChanged().Connect(this, &UpgradeButtonBase::OnCurrencyChanged);
        _incrementChanged = _increment->ValueChanged().Connect(this, &UpgradeButtonBase::OnIncrementChanged);
        _levelChanged = _upgradable->ValueChanged().Connect(this, &UpgradeButtonBase::OnLevelChanged);
    }
    void Unsubscribe() {
        _currencyChanged.Reset();
        _incrementChanged.Reset();
        _levelChanged.Reset();
    }

    void OnIncrementChanged(T) {
        _price = _increment->GetSumValueForNextCount(1);
        OnCurrencyChanged(_currency->Value());
    }
    // Renders here too: a text that shows the amount held would otherwise go stale until the next price.
    void OnCurrencyChanged(T value) {
        SetIsOn(!_upgradable->IsMax() && value >= _price);
        Render();
    }
    void OnLevelChanged(int) { OnCurrencyChanged(_currency->Value()); }

    void OnClick() {
        if (!_currency || !_upgradable || !_increment) return;
        if (_upgradable->IsMax()) return;
        // A refused spend is reported by the currency's FailedSpend.
        if (_currency->TrySpend(_price)) _upgradable->Upgrade(1);
    }

    Engine::Ref<Localization::Localized::Localized> _priceDisplay;
    T _price{};
    Common::Currency::ICurrency<T>* _currency = nullptr;
    Common::Upgrade::IUpgradable* _upgradable = nullptr;
    Common::Increments::IIncrement<T>* _increment = nullptr;
    Engine::Ref<Engine::Button> _boundButton;
    bool _isEnabled = false;
    Engine::ScopedConnection<T> _currencyChanged;
    Engine::ScopedConnection<T> _incrementChanged;
    Engine::ScopedConnection<int> _levelChanged;
};

}  // namespace Kelbo::Purchased
