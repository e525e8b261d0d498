// The outcome of an ad load.
#pragma once

#include <cstdint>

namespace Kelbo::Ads {

enum class LoadingAdsType : std::int32_t {
    Error = 0,
    Ready = 1,
    Loading = 2,
};

}  // namespace Kelbo::Ads
