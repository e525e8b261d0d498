// 64-bit currency; unlike the others it accepts additions of any sign.
#pragma once

#include <cstdint>

#include "Kelbo/Common/Currency/ICurrency.h"

namespace Kelbo::Common::Currency {

class LongCurrency : public virtual ICurrency<std::int64_t> {
public:
    explicit LongCurrency(std::int64_t value);

    Engine::Event<std::int64_t>& ValueChanged() override { return _valueChanged; }
    std::int64_t Value() const override { return _value; }
    void Set(std::int64_t value) override;

    Engine::Event<std::int64_t>& Added() override { return _added; }
    void Add(std::int64_t value) override;

    Engine::Event<std::int64_t>& FailedSpend() override { return _failedSpend; }
    void AddSilent(std::int64_t value) override;
    bool TrySpend(std::int64_t value) override;
    bool CheckSpend(std::int64_t value) override;

private:
    void SetValue(std::int64_t value);

    Engine::Event<std::int64_t> _valueChanged;
    Engine::Event<std::int64_t> _failedSpend;
    Engine::Event<std::int64_t> _added;
    std::int64_t _value = 0;
};

}  // namespace Kelbo::Common::Currency
