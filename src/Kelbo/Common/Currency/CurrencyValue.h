// The body the currencies share: additions, silent additions and spends over one observable number.
#pragma once

#include <stdexcept>

#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Common/Values/ObservableValue.h"

namespace Kelbo::Common::Currency {

// Whether adding a negative amount is refused (it is, except for the 64-bit currency).
enum class NegativeAdd { Refused, Allowed };

template <class T, NegativeAdd Negative>
class CurrencyValue : public Values::AdditiveValue<T>, public virtual ICurrency<T> {
    using Rules = Values::NumberRules<T>;

public:
    explicit CurrencyValue(T value) : Values::AdditiveValue<T>(value) {}

    // A refused amount throws std::invalid_argument, leaving the amount and raising nothing.
    void Add(T value) override {
        CheckAmount(value);
        Values::AdditiveValue<T>::Add(value);
    }

    Engine::Sink<T>& FailedSpend() override { return _failedSpend; }
    // As Add, without the Added notice.
    void AddSilent(T value) override {
        CheckAmount(value);
        this->AddToValue(value);
    }

    // Charges the whole units of the price; a refusal carries the positive shortfall. The sign of the price is
    // not examined: a negative price adds to the amount.
    bool TrySpend(T value) override {
        if (!CheckSpend(value)) {
            _failedSpend.Raise(Rules::Sub(Rules::Whole(value), Rules::Whole(this->_value)));
            return false;
        }
        this->SetValue(Rules::Sub(this->_value, Rules::Whole(value)));
        return true;
    }

    bool CheckSpend(T value) override { return Rules::Whole(this->_value) >= Rules::Whole(value); }

private:
    static void CheckAmount(T value) {
        if constexpr (Negative == NegativeAdd::Refused) {
            if (value < 0) throw std::invalid_argument("The value cannot be less than zero");
        }
    }

    Engine::Event<T> _failedSpend;
};

}  // namespace Kelbo::Common::Currency
