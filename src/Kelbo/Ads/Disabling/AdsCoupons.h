// Ad coupons: each one pays an ad reward without an ad. AvailableChanged tells when the count leaves or reaches 0.
#pragma once

#include "Kelbo/Common/Currency/IntCurrency.h"
#include "engine/Core/Event.h"

namespace Kelbo::Ads::Disabling {

class AdsCoupons : public Kelbo::Common::Currency::IntCurrency {
public:
    explicit AdsCoupons(int value);

    // Raised with the new availability, only on a change.
    Engine::Event<bool> AvailableChanged;

    // There is a coupon (the count is not 0).
    bool IsAvailable() const { return _isAvailable; }

private:
    void OnValueChanged(int value);

    bool _isAvailable = false;
};

}  // namespace Kelbo::Ads::Disabling
