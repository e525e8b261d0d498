// Money: compares and charges whole units only, so the fraction of a price is never taken.
#pragma once

#include "Kelbo/Common/Currency/ICurrency.h"

namespace Kelbo::Common::Currency {

class DoubleCurrency : public virtual ICurrency<double> {
public:
    explicit DoubleCurrency(double value);

    Engine::Event<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }
    // Any sign is stored.
    void Set(double value) override;

    Engine::Event<double>& Added() override { return _added; }
    // Throws std::invalid_argument for a negative amount, leaving the amount and raising nothing.
    void Add(double value) override;

    Engine::Event<double>& FailedSpend() override { return _failedSpend; }
    void AddSilent(double value) override;
    // Charges floor(price); refused when the whole units of the amount are below those of the price.
    bool TrySpend(double value) override;
    bool CheckSpend(double value) override;

private:
    void SetValue(double value);

    Engine::Event<double> _valueChanged;
    Engine::Event<double> _failedSpend;
    Engine::Event<double> _added;
    double _value = 0.0;
};

}  // namespace Kelbo::Common::Currency
