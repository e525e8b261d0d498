// Each callback copies its arguments into posted work; the relay stays alive through the shared pointer it holds.
#include "engine/Services/MainThreadAdsListener.h"

#include <utility>

#include "engine/System/MainThread.h"

namespace Engine {

// Relays ads callbacks by turning each into work for MainThread::Post, which looks up the target
// when it runs rather than when it is queued. The rewarded and banner callbacks go through one
// posting helper per interface, while the initialisation callback posts directly. The three target
// pointers are the shared state: Detach clears them, and work already queued then finds null and
// does nothing.
std::shared_ptr<MainThreadAdsListener> MainThreadAdsListener::Create(IAdsInitializationListener* initialization,
                                                                     IRewardedVideoListener* rewarded,
                                                                     IBannerListener* banner) {
    // The constructor is private, so std::make_shared cannot reach it. The object must be owned by
    // a shared_ptr from the start, because the callbacks rely on shared_from_this.
    return std::shared_ptr<MainThreadAdsListener>(new MainThreadAdsListener(initialization, rewarded, banner));
}

// The targets are raw pointers that the relay does not own, so call this before a target is
// destroyed. The relay itself may stay registered; later callbacks are still posted but reach
// nobody.
void MainThreadAdsListener::Detach() {
    initialization_ = nullptr;
    rewarded_ = nullptr;
    banner_ = nullptr;
}

template <class Call>
void MainThreadAdsListener::PostRewarded(Call call) {
    // Capturing self keeps the relay alive until the work has run, even if the service drops its
    // listener in the meantime.
    MainThread::Post([self = shared_from_this(), call = std::move(call)] {
        if (self->rewarded_) call(*self->rewarded_);
    });
}

template <class Call>
void MainThreadAdsListener::PostBanner(Call call) {
    MainThread::Post([self = shared_from_this(), call = std::move(call)] {
        if (self->banner_) call(*self->banner_);
    });
}

void MainThreadAdsListener::OnInitializationFinished(const std::vector<std::string>& errors) {
    // errors is captured by value, since the caller's vector may be gone by the time the main
    // thread runs this.
    MainThread::Post([self = shared_from_this(), errors] {
        if (self->initialization_) self->initialization_->OnInitializationFinished(errors);
    });
}

void MainThreadAdsListener::OnRewardedVideoLoaded(bool precache) {
    PostRewarded([precache](IRewardedVideoListener& l) { l.OnRewardedVideoLoaded(precache); });
}
void MainThreadAdsListener::OnRewardedVideoFailedToLoad() {
    PostRewarded([](IRewardedVideoListener& l) { l.OnRewardedVideoFailedToLoad(); });
}
void MainThreadAdsListener::OnRewardedVideoShown() {
    PostRewarded([](IRewardedVideoListener& l) { l.OnRewardedVideoShown(); });
}
void MainThreadAdsListener::OnRewardedVideoShowFailed() {
    PostRewarded([](IRewardedVideoListener& l) { l.OnRewardedVideoShowFailed(); });
}
void MainThreadAdsListener::OnRewardedVideoFinished(double amount, const std::string& currency) {
    PostRewarded([amount, currency](IRewardedVideoListener& l) { l.OnRewardedVideoFinished(amount, currency); });
}
void MainThreadAdsListener::OnRewardedVideoClosed(bool finished) {
    PostRewarded([finished](IRewardedVideoListener& l) { l.OnRewardedVideoClosed(finished); });
}
void MainThreadAdsListener::OnRewardedVideoExpired() {
    PostRewarded([](IRewardedVideoListener& l) { l.OnRewardedVideoExpired(); });
}
void MainThreadAdsListener::OnRewardedVideoClicked() {
    PostRewarded([](IRewardedVideoListener& l) { l.OnRewardedVideoClicked(); });
}

void MainThreadAdsListener::OnBannerLoaded(int height, bool precache) {
    PostBanner([height, precache](IBannerListener& l) { l.OnBannerLoaded(height, precache); });
}
void MainThreadAdsListener::OnBannerFailedToLoad() {
    PostBanner([](IBannerListener& l) { l.OnBannerFailedToLoad(); });
}
void MainThreadAdsListener::OnBannerShown() {
    PostBanner([](IBannerListener& l) { l.OnBannerShown(); });
}
void MainThreadAdsListener::OnBannerShowFailed() {
    PostBanner([](IBannerListener& l) { l.OnBannerShowFailed(); });
}
void MainThreadAdsListener::OnBannerClicked() {
    PostBanner([](IBannerListener& l) { l.OnBannerClicked(); });
}
void MainThreadAdsListener::OnBannerExpired() {
    PostBanner([](IBannerListener& l) { l.OnBannerExpired(); });
}

}  // namespace Engine
