// Finishes a running timer for whole units of a currency (gems): the price follows the time left.
#pragma once

#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Purchased/PurchaseButton.h"
#include "Kelbo/Time/Timer/ITimer.h"
#include "engine/Core/Event.h"
#include "engine/UI/Text.h"

namespace Kelbo::Purchased {

class ReduceTimeButton : public PurchaseButton {
public:
    // 7.2 as the scene stores it, in single precision.
    static constexpr double DefaultReducePerOneCurrency = static_cast<double>(7.2f);

    ReduceTimeButton(Engine::Button* button, Engine::Text* price,
                     double reducePerOneCurrency = DefaultReducePerOneCurrency)
        : PurchaseButton(button), _price(price), _reducePerOneCurrency(reducePerOneCurrency) {}

    Engine::Sink<>& Purchased() override { return _purchased; }
    // Seconds a purchase takes off the timer.
    double Reduce() const { return _reduce; }
    double Price() const { return _priceValue; }

    // Scene data.
    void SetPriceText(Engine::Text* price) { _price = price; }

    ReduceTimeButton& Init(Common::Currency::ICurrency<int>* currency);
    // Bound before the first enabling; a timer swapped while enabled is followed from then on.
    void SetTimer(Time::Timer::ITimer* timer);

    // Spends the price and ends the timer; nothing while the timer is idle or no price is known.
    void Purchase() override;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    void CheckTimer();
    void OnTick(double left);
    void OnStopped();
    void Calculate(double left);
    void Clear();
    void Render();

    Engine::Ref<Engine::Text> _price;
    double _reducePerOneCurrency;
    Engine::Event<> _purchased;
    double _reduce = 0.0;
    double _priceValue = 0.0;
    Time::Timer::ITimer* _timer = nullptr;
    Common::Currency::ICurrency<int>* _currency = nullptr;
    bool _isEnabled = false;
    Engine::ScopedConnection<> _timerStarted;
    Engine::ScopedConnection<double> _timerTick;
    Engine::ScopedConnection<> _timerStopped;
};

}  // namespace Kelbo::Purchased
