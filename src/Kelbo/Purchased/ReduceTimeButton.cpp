// Gem price of the time left on a timer, and the purchase that ends it.
#include "Kelbo/Purchased/ReduceTimeButton.h"

#include <climits>
#include <cmath>

#include "Kelbo/Localization/NumberText.h"

namespace Kelbo::Purchased {

ReduceTimeButton& ReduceTimeButton::Init(Common::Currency::ICurrency<int>* currency) {
    _currency = currency;
    return *this;
}

void ReduceTimeButton::SetTimer(Time::Timer::ITimer* timer) {
    _timer = timer;
    if (!_isEnabled) return;
    Unsubscribe();
    Subscribe();
}

void ReduceTimeButton::OnEnable() {
    _isEnabled = true;
    Subscribe();
}

void ReduceTimeButton::OnDisable() {
    _isEnabled = false;
    Unsubscribe();
}

void ReduceTimeButton::Subscribe() {
    if (!_timer) {
        Clear();
        return;
    }
    CheckTimer();
    _timerStarted = _timer->Started().Connect(this, &ReduceTimeButton::CheckTimer);
    _timerTick = _timer->Tick().Connect(this, &ReduceTimeButton::OnTick);
    _timerStopped = _timer->Stopped().Connect(this, &ReduceTimeButton::OnStopped);
}

void ReduceTimeButton::Unsubscribe() {
    _timerStarted.Reset();
    _timerTick.Reset();
    _timerStopped.Reset();
}

// A running timer is priced at once, not at its next tick: until then the button would sell the time for 0.
void ReduceTimeButton::CheckTimer() {
    if (_timer && _timer->IsActive()) Calculate(_timer->LeftTime());
    else Clear();
}

void ReduceTimeButton::OnTick(double left) { Calculate(left); }

void ReduceTimeButton::OnStopped() { Clear(); }

void ReduceTimeButton::Calculate(double left) {
    _reduce = left;
    const double units = std::trunc(left / _reducePerOneCurrency);
    // Out-of-range or undefined counts are capped rather than converted.
    int count = 0;
    if (units >= static_cast<double>(INT_MAX)) count = INT_MAX;
    else if (units > 0) count = static_cast<int>(units);
    _priceValue = count == 0 ? 1 : count;
    Render();
}

void ReduceTimeButton::Clear() {
    _reduce = 0;
    _priceValue = 0;
    Render();
}

void ReduceTimeButton::Render() {
    if (Engine::Text* text = _price.Get()) text->SetText(Localization::NumberText::ToText(_priceValue));
}

void ReduceTimeButton::Purchase() {
    if (!_timer || !_currency || !_timer->IsActive() || _priceValue <= 0) return;
    if (!_currency->TrySpend(static_cast<int>(_priceValue))) return;
    _timer->Reduce(_reduce);
    _purchased.Raise();
}

}  // namespace Kelbo::Purchased
