// Save record of ad removal and the ad coupons.
#pragma once

#include "engine/Resources/Json.h"

namespace Kelbo::Ads::Disabling {

struct DisabledAdsStateData {
    bool IsPurchased = false;
    int AdsCouponsCount = 0;
};

ENGINE_JSON_RECORD(DisabledAdsStateData, IsPurchased, AdsCouponsCount)

}  // namespace Kelbo::Ads::Disabling
