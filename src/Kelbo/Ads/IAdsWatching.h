// Something that pays a reward for an ad: Watched(true) after an ad watched to the end, Watched(false) when the
// reward is given without one (an ad coupon, or ads removed).
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Ads {

class IAdsWatching {
public:
    virtual ~IAdsWatching() = default;
    virtual Engine::Sink<bool>& Watched() = 0;
};

}  // namespace Kelbo::Ads
