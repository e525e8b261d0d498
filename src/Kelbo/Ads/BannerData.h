// The room a banner takes on screen, in interface units.
#pragma once

#include "engine/Resources/Json.h"

namespace Kelbo::Ads {

struct BannerData {
    float Width = 0.0f;
    float Height = 0.0f;
};

ENGINE_JSON_RECORD(BannerData, Width, Height)

}  // namespace Kelbo::Ads
