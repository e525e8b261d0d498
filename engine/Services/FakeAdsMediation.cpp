// Fake ads service: a mutex guards the record, since listeners may call back into it from the delivery thread.
#include "engine/Services/FakeAdsMediation.h"

#include <algorithm>
#include <utility>

namespace Engine {

// Keeps a text log of the calls made through the ads interface, answers readiness queries from
// scripted flags, and plays callbacks to the registered listeners. Each firing method takes a copy
// of its listener pointer under the lock and passes it to Fire, which calls it directly or posts
// it to the delivery thread with the lock released. The mutex is not recursive, so a method that
// holds it touches the fields directly instead of calling another locking method.
void FakeAdsMediation::Record(std::string call) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(call));
}

// Only the ad types go into the log text; the key is read through AppKey. The service stays
// uninitialised until SetInitialized or an error-free FireInitializationFinished.
void FakeAdsMediation::Initialize(const std::string& appKey, int adTypes,
                                  std::shared_ptr<IAdsInitializationListener> listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back("Initialize " + std::to_string(adTypes));
    appKey_ = appKey;
    initializationListener_ = std::move(listener);
}

bool FakeAdsMediation::IsInitialized() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return initialized_;
}

void FakeAdsMediation::SetTesting(bool testMode) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back("SetTesting " + std::to_string(testMode ? 1 : 0));
    testMode_ = testMode;
}

bool FakeAdsMediation::IsLoaded(int adType) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = loaded_.find(adType);
    // A type that was never scripted counts as not loaded.
    return it != loaded_.end() && it->second;
}

bool FakeAdsMediation::CanShow(int adType) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A scripted answer wins even when it is false: after SetLoaded(128, true) and SetCanShow(128,
    // false) the result is false. Without one, the bottom banner depends on initialisation alone
    // and its loaded flag is ignored.
    if (auto it = canShow_.find(adType); it != canShow_.end()) return it->second;
    if (adType == AdType::BannerBottom) return initialized_;
    auto it = loaded_.find(adType);
    return it != loaded_.end() && it->second;
}

bool FakeAdsMediation::Show(int adType) {
    // Recorded even when the ad cannot be shown. Record and CanShow each take the lock, so it must
    // not be held here. No callback follows by itself; the test fires the shown or failed one.
    Record("Show " + std::to_string(adType));
    return CanShow(adType);
}

void FakeAdsMediation::Hide(int adType) { Record("Hide " + std::to_string(adType)); }
void FakeAdsMediation::Destroy(int adType) { Record("Destroy " + std::to_string(adType)); }
// Leaves the loaded flag alone, so a test that wants the ad ready calls SetLoaded as well.
void FakeAdsMediation::Cache(int adType) { Record("Cache " + std::to_string(adType)); }

void FakeAdsMediation::SetAutoCache(int adType, bool autoCache) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back("SetAutoCache " + std::to_string(adType) + " " + std::to_string(autoCache ? 1 : 0));
    autoCache_[adType] = autoCache;
}

void FakeAdsMediation::SetBannerAnimation(bool animate) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back("SetBannerAnimation " + std::to_string(animate ? 1 : 0));
    bannerAnimation_ = animate;
}

void FakeAdsMediation::SetRewardedVideoListener(std::shared_ptr<IRewardedVideoListener> listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Clearing the listener is logged under its own text, so a test can tell it from registration.
    // Rewarded callbacks fired afterwards are dropped.
    calls_.push_back(listener ? "SetRewardedVideoListener" : "SetRewardedVideoListener null");
    rewardedListener_ = std::move(listener);
}

void FakeAdsMediation::SetBannerListener(std::shared_ptr<IBannerListener> listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(listener ? "SetBannerListener" : "SetBannerListener null");
    bannerListener_ = std::move(listener);
}

// Changes the flag without notifying the listener. Like the other scripting setters it is not
// logged, so Calls holds only what came through the ads interface.
void FakeAdsMediation::SetInitialized(bool initialized) {
    std::lock_guard<std::mutex> lock(mutex_);
    initialized_ = initialized;
}

void FakeAdsMediation::SetLoaded(int adType, bool loaded) {
    std::lock_guard<std::mutex> lock(mutex_);
    loaded_[adType] = loaded;
}

// The entry stays for the life of the fake, so later SetLoaded calls no longer affect CanShow for
// this type.
void FakeAdsMediation::SetCanShow(int adType, bool canShow) {
    std::lock_guard<std::mutex> lock(mutex_);
    canShow_[adType] = canShow;
}

// The pointer is not owned. It is read at each firing, so a change affects later callbacks and not
// those already posted.
void FakeAdsMediation::SetDeliveryThread(CallbackThread* thread) {
    std::lock_guard<std::mutex> lock(mutex_);
    deliveryThread_ = thread;
}

// Returns a shared copy, so the listener stays alive through a callback even if it is replaced
// meanwhile.
std::shared_ptr<IRewardedVideoListener> FakeAdsMediation::Rewarded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return rewardedListener_;
}

std::shared_ptr<IBannerListener> FakeAdsMediation::Banner() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bannerListener_;
}

template <class Listener, class Call>
void FakeAdsMediation::Fire(const std::shared_ptr<Listener>& listener, Call call) {
    if (!listener) return;
    CallbackThread* thread = nullptr;
    {
        // The lock covers only the pointer read. Holding it during the call would deadlock a
        // listener that calls back, for example into Show.
        std::lock_guard<std::mutex> lock(mutex_);
        thread = deliveryThread_;
    }
    // The closure owns both the listener and the call's arguments, since it may run after the
    // firing method has returned.
    if (thread) thread->Post([listener, call = std::move(call)] { call(*listener); });
    else call(*listener);
}

void FakeAdsMediation::FireInitializationFinished(std::vector<std::string> errors) {
    std::shared_ptr<IAdsInitializationListener> listener;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set before the listener is called, so IsInitialized is already true inside the callback,
        // and set even with no listener registered. Errors leave the flag as it was; they do not
        // reset it.
        if (errors.empty()) initialized_ = true;
        listener = initializationListener_;
    }
    Fire(listener, [errors = std::move(errors)](IAdsInitializationListener& l) { l.OnInitializationFinished(errors); });
}

// Only notifies: IsLoaded does not change, so the test scripts that separately with SetLoaded.
void FakeAdsMediation::FireRewardedLoaded(bool precache) {
    Fire(Rewarded(), [precache](IRewardedVideoListener& l) { l.OnRewardedVideoLoaded(precache); });
}
void FakeAdsMediation::FireRewardedFailedToLoad() {
    Fire(Rewarded(), [](IRewardedVideoListener& l) { l.OnRewardedVideoFailedToLoad(); });
}
void FakeAdsMediation::FireRewardedShown() {
    Fire(Rewarded(), [](IRewardedVideoListener& l) { l.OnRewardedVideoShown(); });
}
void FakeAdsMediation::FireRewardedShowFailed() {
    Fire(Rewarded(), [](IRewardedVideoListener& l) { l.OnRewardedVideoShowFailed(); });
}
void FakeAdsMediation::FireRewardedFinished(double amount, std::string currency) {
    Fire(Rewarded(), [amount, currency = std::move(currency)](IRewardedVideoListener& l) {
        l.OnRewardedVideoFinished(amount, currency);
    });
}
// The flag is passed on as given and is not compared with any earlier FireRewardedFinished, so a
// test can play either order or a mismatch.
void FakeAdsMediation::FireRewardedClosed(bool finished) {
    Fire(Rewarded(), [finished](IRewardedVideoListener& l) { l.OnRewardedVideoClosed(finished); });
}
void FakeAdsMediation::FireRewardedExpired() {
    Fire(Rewarded(), [](IRewardedVideoListener& l) { l.OnRewardedVideoExpired(); });
}
void FakeAdsMediation::FireRewardedClicked() {
    Fire(Rewarded(), [](IRewardedVideoListener& l) { l.OnRewardedVideoClicked(); });
}
// Banner callbacks go to the banner listener alone and are dropped while none is set.
void FakeAdsMediation::FireBannerLoaded(int height, bool precache) {
    Fire(Banner(), [height, precache](IBannerListener& l) { l.OnBannerLoaded(height, precache); });
}
void FakeAdsMediation::FireBannerFailedToLoad() {
    Fire(Banner(), [](IBannerListener& l) { l.OnBannerFailedToLoad(); });
}
void FakeAdsMediation::FireBannerShown() {
    Fire(Banner(), [](IBannerListener& l) { l.OnBannerShown(); });
}
void FakeAdsMediation::FireBannerShowFailed() {
    Fire(Banner(), [](IBannerListener& l) { l.OnBannerShowFailed(); });
}
void FakeAdsMediation::FireBannerClicked() {
    Fire(Banner(), [](IBannerListener& l) { l.OnBannerClicked(); });
}
void FakeAdsMediation::FireBannerExpired() {
    Fire(Banner(), [](IBannerListener& l) { l.OnBannerExpired(); });
}

// Returns a copy, so the caller can walk it while another thread goes on recording.
std::vector<std::string> FakeAdsMediation::Calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

int FakeAdsMediation::CountCalls(const std::string& call) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Compares whole entries: "Show 128" counts those exact calls, while "Show" alone matches
    // none.
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), call));
}

std::string FakeAdsMediation::AppKey() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return appKey_;
}

bool FakeAdsMediation::TestMode() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return testMode_;
}

bool FakeAdsMediation::AutoCache(int adType) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = autoCache_.find(adType);
    // A type never passed to SetAutoCache reports true.
    return it == autoCache_.end() || it->second;
}

bool FakeAdsMediation::BannerAnimation() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bannerAnimation_;
}

}  // namespace Engine
