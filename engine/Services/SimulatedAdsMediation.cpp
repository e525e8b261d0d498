// Simulated ads network: state under one mutex; listeners are called on the worker with the mutex released.
#include "engine/Services/SimulatedAdsMediation.h"

#include <utility>
#include <vector>

#include "engine/System/Log.h"

namespace Engine {

// Simulates an ad network as two small state machines, one for the rewarded video and one for the
// banner, advanced by delayed work posted to worker_. Public calls change the state under mutex_
// and post the next step; the step locks again, checks that it is still current, copies the
// listener and calls it after unlocking. Generation counters let a step recognise that it has been
// overtaken. Initialize has to succeed before anything loads or shows.
SimulatedAdsMediation::SimulatedAdsMediation(SimulatedAdsSettings settings) : settings_(std::move(settings)) {}

SimulatedAdsMediation::~SimulatedAdsMediation() = default;

void SimulatedAdsMediation::Initialize(const std::string& appKey, int adTypes,
                                       std::shared_ptr<IAdsInitializationListener> listener) {
    double delay = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set by the first call whether or not it brings a key, so a second call is ignored even
        // when the first one ends with an error.
        if (initializeRequested_) {
            Log::Warning("ads (simulated): already initialised; the second call is ignored");
            return;
        }
        initializeRequested_ = true;
        adTypes_ = adTypes;
        // Copied under the lock because SetSettings may replace settings_ from another thread.
        delay = settings_.initializeSeconds;
    }
    // The key is configuration, never written to the log.
    Log::Info("ads (simulated): initialising, ad types ", adTypes);
    // The posted work needs to know only whether a key was given, so the key itself is not
    // captured.
    const bool hasKey = !appKey.empty();
    worker_.Post(
        [this, hasKey, listener = std::move(listener)] {
            std::vector<std::string> errors;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (hasKey) {
                    initialized_ = true;
                    // initialized_ has to be set before this call, which otherwise returns at
                    // once. With ad types 136 (128 + 8) the test gives 128 and the load starts;
                    // with 8 alone it gives 0 and no video is loaded.
                    if ((adTypes_ & AdType::RewardedVideo) && autoCacheRewarded_) StartRewardedLoadLocked();
                } else {
                    errors.push_back("no application key");
                }
            }
            // Called without the mutex, so the listener may call straight back into this object,
            // for example Show, without deadlocking.
            if (listener) listener->OnInitializationFinished(errors);
        },
        delay);
}

bool SimulatedAdsMediation::IsInitialized() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return initialized_;
}

void SimulatedAdsMediation::SetTesting(bool testMode) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        testing_ = testMode;
    }
    Log::Info("ads (simulated): test mode ", testMode ? "on" : "off");
}

bool SimulatedAdsMediation::IsTesting() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return testing_;
}

// With several bits set, one loaded type is enough for true.
bool SimulatedAdsMediation::IsLoaded(int adType) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if ((adType & AdType::RewardedVideo) && rewarded_ == Rewarded::Loaded) return true;
    return (adType & AdType::BannerBottom) && bannerLoaded_;
}

bool SimulatedAdsMediation::CanShow(int adType) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!initialized_) return false;
    if ((adType & AdType::RewardedVideo) && rewarded_ == Rewarded::Loaded) return true;
    // A banner counts as showable right after initialisation, even before it has loaded, because
    // Show starts the load itself.
    return (adType & AdType::BannerBottom) != 0;
}

// The caller must hold mutex_. Anything but Idle returns early, so repeated Cache calls cannot
// start a second load or disturb a video that is loaded or playing.
void SimulatedAdsMediation::StartRewardedLoadLocked() {
    if (!initialized_ || rewarded_ != Rewarded::Idle) return;
    rewarded_ = Rewarded::Loading;
    // The counter moves on with every load and every accepted show: the first load is one step,
    // showing it the next, and the automatic reload after it a third. Work carrying an older
    // number gives up.
    const std::uint64_t generation = ++rewardedGeneration_;
    worker_.Post([this, generation] { OnRewardedLoadDone(generation); }, settings_.loadSeconds);
}

void SimulatedAdsMediation::OnRewardedLoadDone(std::uint64_t generation) {
    std::shared_ptr<IRewardedVideoListener> listener;
    bool failed = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (generation != rewardedGeneration_ || rewarded_ != Rewarded::Loading) return;
        // Read when the load ends, so a SetSettings during the load still decides its result; the
        // delay was fixed when the load was posted.
        failed = settings_.loadFails;
        rewarded_ = failed ? Rewarded::Idle : Rewarded::Loaded;
        listener = rewardedListener_;
    }
    if (!listener) return;
    if (failed) listener->OnRewardedVideoFailedToLoad();
    else listener->OnRewardedVideoLoaded(false);
}

void SimulatedAdsMediation::OnRewardedPlayDone(std::uint64_t generation, SimulatedAdOutcome outcome) {
    std::shared_ptr<IRewardedVideoListener> listener;
    double amount = 0;
    std::string currency;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (generation != rewardedGeneration_ || rewarded_ != Rewarded::Showing) return;
        // Idle must come first, since StartRewardedLoadLocked refuses any other state. The reload
        // is thus already under way when the listener hears that the video ended, and a listener
        // that calls Cache then changes nothing.
        rewarded_ = Rewarded::Idle;
        if (autoCacheRewarded_) StartRewardedLoadLocked();
        listener = rewardedListener_;
        amount = settings_.rewardAmount;
        currency = settings_.rewardCurrency;
    }
    if (!listener) return;
    // The reward is reported before the close, so a listener already knows of it when
    // OnRewardedVideoClosed(true) arrives. A failed show gets no close callback at all.
    switch (outcome) {
        case SimulatedAdOutcome::Finished:
            listener->OnRewardedVideoFinished(amount, currency);
            listener->OnRewardedVideoClosed(true);
            break;
        case SimulatedAdOutcome::Skipped: listener->OnRewardedVideoClosed(false); break;
        case SimulatedAdOutcome::Failed: listener->OnRewardedVideoShowFailed(); break;
    }
}

void SimulatedAdsMediation::OnBannerLoadDone(std::uint64_t generation) {
    std::shared_ptr<IBannerListener> listener;
    bool failed = false;
    bool shown = false;
    int height = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Destroy raises the generation and clears bannerLoading_, so a load it overtook ends here
        // silently.
        if (generation != bannerGeneration_ || !bannerLoading_) return;
        bannerLoading_ = false;
        failed = settings_.bannerFails;
        bannerLoaded_ = !failed;
        // Hide during the load clears bannerRequested_: the banner then ends up loaded but not
        // shown, and the listener gets OnBannerLoaded without OnBannerShown.
        bannerShown_ = !failed && bannerRequested_;
        shown = bannerShown_;
        height = settings_.bannerHeight;
        listener = bannerListener_;
    }
    if (!listener) return;
    if (failed) {
        listener->OnBannerFailedToLoad();
        return;
    }
    listener->OnBannerLoaded(height, false);
    if (shown) listener->OnBannerShown();
}

bool SimulatedAdsMediation::Show(int adType) {
    bool accepted = false;
    // Held for the whole method, so no listener is called from here; even the immediate reports go
    // through the worker.
    std::lock_guard<std::mutex> lock(mutex_);
    if (!initialized_) return false;
    if (adType & AdType::RewardedVideo) {
        if (rewarded_ == Rewarded::Loaded) {
            accepted = true;
            const std::uint64_t generation = ++rewardedGeneration_;
            // The outcome is fixed when the show starts, whereas the reward amount and currency
            // are read when the video ends.
            const SimulatedAdOutcome outcome = settings_.outcome;
            rewarded_ = Rewarded::Showing;
            Log::Info("ads (simulated): a rewarded video is playing");
            if (outcome == SimulatedAdOutcome::Failed) {
                // A failing show skips both OnRewardedVideoShown and the playing time.
                worker_.Post([this, generation, outcome] { OnRewardedPlayDone(generation, outcome); });
            } else {
                worker_.Post([this, generation] {
                    std::shared_ptr<IRewardedVideoListener> listener;
                    {
                        std::lock_guard<std::mutex> inner(mutex_);
                        if (generation != rewardedGeneration_) return;
                        listener = rewardedListener_;
                    }
                    if (listener) listener->OnRewardedVideoShown();
                });
                worker_.Post([this, generation, outcome] { OnRewardedPlayDone(generation, outcome); },
                             settings_.playSeconds);
            }
        }
    }
    if (adType & AdType::BannerBottom) {
        // Accepted even if the banner still has to load, so true does not mean it is visible yet.
        // For a mask of both types, the result is true even when no video was ready.
        accepted = true;
        bannerRequested_ = true;
        if (bannerLoaded_) {
            if (!bannerShown_) {
                bannerShown_ = true;
                // The number is read, not raised, because no new load starts; a Destroy before the
                // work runs makes it stale.
                const std::uint64_t generation = bannerGeneration_;
                worker_.Post([this, generation] {
                    std::shared_ptr<IBannerListener> listener;
                    {
                        std::lock_guard<std::mutex> inner(mutex_);
                        if (generation != bannerGeneration_) return;
                        listener = bannerListener_;
                    }
                    if (listener) listener->OnBannerShown();
                });
            }
        } else if (!bannerLoading_) {
            bannerLoading_ = true;
            const std::uint64_t generation = ++bannerGeneration_;
            worker_.Post([this, generation] { OnBannerLoadDone(generation); }, settings_.bannerLoadSeconds);
        }
    }
    return accepted;
}

// The loaded banner is kept, so the next Show displays it without another load. The rewarded bit
// has no effect.
void SimulatedAdsMediation::Hide(int adType) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (adType & AdType::BannerBottom) {
        bannerRequested_ = false;
        bannerShown_ = false;
    }
}

void SimulatedAdsMediation::Destroy(int adType) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (adType & AdType::BannerBottom) {
        ++bannerGeneration_;  // a load under way is forgotten
        bannerRequested_ = bannerLoading_ = bannerLoaded_ = bannerShown_ = false;
    }
}

// Before initialisation this does nothing and is not remembered; the load that follows
// initialisation depends on the auto-cache flag.
void SimulatedAdsMediation::Cache(int adType) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (adType & AdType::RewardedVideo) StartRewardedLoadLocked();
}

// Stores the flag without starting a load. It is consulted when initialisation succeeds and when a
// video ends.
void SimulatedAdsMediation::SetAutoCache(int adType, bool autoCache) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (adType & AdType::RewardedVideo) autoCacheRewarded_ = autoCache;
}

void SimulatedAdsMediation::SetBannerAnimation(bool animate) {
    std::lock_guard<std::mutex> lock(mutex_);
    bannerAnimation_ = animate;
}

// Steps fetch the listener when they run, so a replacement also receives the result of a load
// already under way. A step that has already copied the old pointer may still call that listener
// after this returns.
void SimulatedAdsMediation::SetRewardedVideoListener(std::shared_ptr<IRewardedVideoListener> listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    rewardedListener_ = std::move(listener);
}

void SimulatedAdsMediation::SetBannerListener(std::shared_ptr<IBannerListener> listener) {
    std::lock_guard<std::mutex> lock(mutex_);
    bannerListener_ = std::move(listener);
}

void SimulatedAdsMediation::SetSettings(const SimulatedAdsSettings& settings) {
    std::lock_guard<std::mutex> lock(mutex_);
    settings_ = settings;
}

bool SimulatedAdsMediation::IsBannerShown() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bannerShown_;
}

}  // namespace Engine
