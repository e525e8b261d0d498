// Whole-unit currency (gems, keys, blueprints, coupons); adding a negative amount is refused.
#pragma once

#include "Kelbo/Common/Currency/ICurrency.h"

namespace Kelbo::Common::Currency {

class IntCurrency : public virtual ICurrency<int> {
public:
    explicit IntCurrency(int value);

    Engine::Event<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }
    // Any sign is stored.
    void Set(int value) override;

    Engine::Event<int>& Added() override { return _added; }
    // Throws std::invalid_argument for a negative amount, leaving the amount and raising nothing.
    void Add(int value) override;

    Engine::Event<int>& FailedSpend() override { return _failedSpend; }
    // As Add, without the Added notice.
    void AddSilent(int value) override;
    // The sign of the price is not examined: a negative price adds to the amount.
    bool TrySpend(int value) override;
    bool CheckSpend(int value) override;

protected:
    void SetValue(int value);

private:
    Engine::Event<int> _valueChanged;
    Engine::Event<int> _failedSpend;
    Engine::Event<int> _added;
    int _value = 0;
};

}  // namespace Kelbo::Common::Currency
