// A booster reading as an observable value plus a fixed amount.
#pragma once

#include "Kelbo/Boosters/Common/IBooster.h"
#include "Kelbo/Common/Values/IValue.h"

namespace Kelbo::Boosters {

class AdditionalBooster : public virtual Common::IBooster<> {
public:
    // originalValue is not owned and must outlive this booster.
    AdditionalBooster(double additionalValue, Kelbo::Common::Values::IValue<double>* originalValue);
    AdditionalBooster(const AdditionalBooster&) = delete;
    AdditionalBooster& operator=(const AdditionalBooster&) = delete;

    Engine::Sink<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }

    Engine::Sink<bool>& ActiveChanged() override { return _activeChanged; }
    bool IsActive() const override { return _isActive; }
    // Raises ActiveChanged only on a change.
    void SetActive(bool isActive) override;

private:
    void OnOriginalValueChanged(double value);

    Engine::Event<double> _valueChanged;
    Engine::Event<bool> _activeChanged;
    bool _isActive = true;
    double _value = 0.0;
    double _additionalValue = 0.0;
    Kelbo::Common::Values::IValue<double>* _originalValue = nullptr;
};

}  // namespace Kelbo::Boosters
