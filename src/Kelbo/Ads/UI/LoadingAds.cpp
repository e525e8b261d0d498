// Opening and closing of the ad-loading panel.
#include "Kelbo/Ads/UI/LoadingAds.h"

namespace Kelbo::Ads::UI {

// The close button is bound to Close, so a press and a call from code take the same path: the
// parent object is hidden first, then Closed is raised, on which RewardAdsGroup ends its wait.
void LoadingAds::Awake() {
    if (auto* button = _closeButton.Get()) button->onClick.Add(this, &LoadingAds::Close);
}

void LoadingAds::OnDestroy() {
    if (auto* button = _closeButton.Get()) button->onClick.Remove(this, &LoadingAds::Close);
}

void LoadingAds::Open() {
    if (auto* parent = _parent.Get()) parent->SetActive(true);
}

void LoadingAds::Close() {
    if (auto* parent = _parent.Get()) parent->SetActive(false);
    // Raised even when the parent is gone or already hidden, so a listener's wait still ends.
    Closed.Raise();
}

}  // namespace Kelbo::Ads::UI
