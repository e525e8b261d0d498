// Ad removal, bought once and kept for good, with the player's ad coupons. Built by the store model from the save.
#pragma once

#include "Kelbo/Ads/Disabling/AdsCoupons.h"
#include "Kelbo/Ads/Disabling/DisabledAdsStateData.h"
#include "Kelbo/Ads/Disabling/FullScreenAdState.h"
#include "Kelbo/Common/Singleton.h"
#include "engine/Core/Event.h"

namespace Kelbo::Ads::Disabling {

class DisabledAds : public Kelbo::Common::Singleton<DisabledAds> {
public:
    // The store product of ad removal.
    static constexpr const char* ProductId = "disable.ads";

    // Registers itself as the instance (the first one built stays the instance).
    explicit DisabledAds(const DisabledAdsStateData& data);

    // Raised on every Purchase, also when ad removal was bought before.
    Engine::Event<> Purchased;

    bool IsPurchased() const { return _isPurchased; }
    Kelbo::Ads::Disabling::FullScreenAdState& FullScreenAdState() { return _fullScreenAdState; }
    Kelbo::Ads::Disabling::AdsCoupons& AdsCoupons() { return _adsCoupons; }

    // Ad removal bought (by the store or as a reward): full-screen ads stop, then Purchased is raised.
    void Purchase();
    DisabledAdsStateData GetStateData() const;

private:
    bool _isPurchased = false;
    Kelbo::Ads::Disabling::FullScreenAdState _fullScreenAdState;
    Kelbo::Ads::Disabling::AdsCoupons _adsCoupons;
};

}  // namespace Kelbo::Ads::Disabling
