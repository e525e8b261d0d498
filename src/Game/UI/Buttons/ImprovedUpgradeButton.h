// Sells the next level of an improvable object for money: shows its price and is on only while the money
// covers it, the object is below its maximum level and the condition (energy, for instance) holds.
#pragma once

#include "Game/Improved/LevelUpgradable.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Common/ICondition.h"
#include "Kelbo/Switches/States/ButtonState.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Text.h"

namespace Game::UI::Buttons {

class ImprovedUpgradeButton : public Kelbo::Switches::States::ButtonState {
public:
    ImprovedUpgradeButton() : ButtonState(nullptr, false) {}

    // Scene data.
    void SetPriceDisplay(Engine::Text* priceDisplay) { _priceDisplay = priceDisplay; }

    // Once, by the window that holds the button; binds the button's click to the upgrade. Neither is owned.
    virtual void Init(Kelbo::Common::Currency::ICurrency<double>* currency, Kelbo::Common::ICondition* condition);
    // The object whose next level is sold; it must outlive the binding.
    void Set(Game::Improved::LevelUpgradable* upgrade);
    Game::Improved::LevelUpgradable* Upgradable() const { return _upgrade; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Run first by the enable and disable handlers.
    virtual void Enable() {}
    virtual void Disable() {}
    void CheckAvailability();
    // For buttons that are not driven by their click.
    void UnbindClick() { _click.Reset(); }
    // Buys one level when the money covers it.
    void Upgrade();

    Kelbo::Common::Currency::ICurrency<double>* _currency = nullptr;
    Kelbo::Common::ICondition* _condition = nullptr;

private:
    // Follows the currency, the condition and the price while enabled and bound.
    void Subscribe();
    void Unsubscribe();
    void OnPriceChanged(double price);
    void OnCurrencyChanged(double) { CheckAvailability(); }
    void OnCorrectChanged(bool) { CheckAvailability(); }
    void OnClick() { Upgrade(); }

    Engine::Ref<Engine::Text> _priceDisplay;
    Game::Improved::LevelUpgradable* _upgrade = nullptr;
    Engine::ScopedConnection<double> _currencyChanged;
    Engine::ScopedConnection<bool> _correctChanged;
    Engine::ScopedConnection<double> _priceChanged;
    Engine::ScopedConnection<> _click;
    bool _isSubscribed = false;
    bool _isEnabled = false;
};

}  // namespace Game::UI::Buttons
