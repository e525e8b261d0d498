// An on/off state that is on once ad removal is bought.
#pragma once

#include "Kelbo/Switches/Common/State.h"

namespace Kelbo::Ads::Disabling {

class DisabledAds;

class DisabledAdsState : public Kelbo::Switches::Common::State {
public:
    using State::State;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnPurchased();

    // Listened to until ad removal is bought.
    DisabledAds* _disabledAds = nullptr;
};

}  // namespace Kelbo::Ads::Disabling
