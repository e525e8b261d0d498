// Observable 64-bit integer; every write is announced.
#pragma once

#include <cstdint>

#include "Kelbo/Common/Values/ISettable.h"

namespace Kelbo::Common::Values {

class LongValue : public virtual ISettable<std::int64_t> {
public:
    // Starts from an int, widened.
    explicit LongValue(int value);

    Engine::Event<std::int64_t>& ValueChanged() override { return _valueChanged; }
    std::int64_t Value() const override { return _value; }
    void Set(std::int64_t value) override;

protected:
    void SetValue(std::int64_t value);

private:
    Engine::Event<std::int64_t> _valueChanged;
    std::int64_t _value = 0;
};

}  // namespace Kelbo::Common::Values
