// A booster reading as 1 minus an observable value, kept above zero.
#pragma once

#include "Kelbo/Boosters/Common/IBooster.h"
#include "Kelbo/Common/Values/IValue.h"

namespace Kelbo::Boosters {

class ReverseBooster : public virtual Common::IBooster<> {
public:
    // originalValue is not owned and must outlive this booster.
    explicit ReverseBooster(Kelbo::Common::Values::IValue<double>* originalValue);
    ReverseBooster(const ReverseBooster&) = delete;
    ReverseBooster& operator=(const ReverseBooster&) = delete;

    Engine::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    Engine::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    bool IsActive() const override { return _isActive; }
    // Raises ActiveChanged only on a change.
    void SetActive(bool isActive) override;

private:
    // The reading when 1 - original is not above zero, so a factor never reaches 0 or turns negative.
    static constexpr double Floor = 0.0001;
    static constexpr double _baseValue = 1.0;

    void OnOriginalValueChanged(double value);

    Engine::Event<double> _valueChanged;
    Engine::Event<bool> _activeChanged;
    bool _isActive = true;
    double _value = 0.0;
    Kelbo::Common::Values::IValue<double>* _originalValue = nullptr;
};

}  // namespace Kelbo::Boosters
