// Coupon availability follows the coupon count.
#include "Kelbo/Ads/Disabling/AdsCoupons.h"

namespace Kelbo::Ads::Disabling {

// Narrows count changes to availability changes by listening to its own ValueChanged; the starting
// availability is set without raising AvailableChanged.
AdsCoupons::AdsCoupons(int value) : IntCurrency(value), _isAvailable(value != 0) {
    ValueChanged().Add(this, &AdsCoupons::OnValueChanged);
}

void AdsCoupons::OnValueChanged(int value) {
    const bool isAvailable = value != 0;
    // A count going from 3 to 2 stops here, while 1 to 0 raises false.
    if (isAvailable == _isAvailable) return;
    _isAvailable = isAvailable;
    AvailableChanged.Raise(isAvailable);
}

}  // namespace Kelbo::Ads::Disabling
