// A read-only value that shows another value's reading, converted; the value it follows can be swapped. The
// wrappers and the variable and changeable doubles are thin names over it.
#pragma once

#include <cstdint>
#include <utility>

#include "Kelbo/Common/Values/IValue.h"
#include "Kelbo/Common/WrappingMath.h"
#include "engine/Core/Event.h"

namespace Kelbo::Common::Values {

namespace Conversions {
inline double Same(double value) { return value; }
inline double Widen(int value) { return static_cast<double>(value); }
inline std::int64_t Widen64(int value) { return static_cast<std::int64_t>(value); }
// Truncates toward zero; out-of-range readings stop at the int limits and NaN reads as 0.
inline int Truncate(double value) { return TruncateToInt(value); }
}  // namespace Conversions

// Source: the followed type (an IValue<From>); Convert maps its reading to this value's.
template <class Source, class To, auto Convert>
class FollowingValue : public virtual IValue<To> {
public:
    Engine::Sink<To>& ValueChanged() override { return _valueChanged; }
    To Value() const override { return _value; }

protected:
    using From = decltype(std::declval<Source&>().Value());

    // Follows nothing until Follow is called.
    FollowingValue() = default;
    // Takes the source's reading without announcing it.
    explicit FollowingValue(Source* source) : _value(Convert(source->Value())), _baseValue(source) { Listen(); }

    // Leaves the current source and follows this one, announcing its reading.
    void Follow(Source* source) {
        _baseValue = source;
        Listen();
        BaseValueOnValueChanged(_baseValue->Value());
    }

    // Bound through the virtual, so a derived class's handler is the one that runs.
    virtual void BaseValueOnValueChanged(From value) {
        _value = Convert(value);
        _valueChanged.Raise(_value);
    }

    To _value{};
    Source* _baseValue = nullptr;
    Engine::Event<To> _valueChanged;

private:
    void Listen() { _listening = _baseValue->ValueChanged().Connect(this, &FollowingValue::BaseValueOnValueChanged); }

    // Let go when this value is destroyed, so a source that outlives it never calls it.
    Engine::ScopedConnection<From> _listening;
};

}  // namespace Kelbo::Common::Values
