// The mediation network over the fake ads service, with callbacks coming from the service's own thread.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "Kelbo/Ads/Networks/Mediation/BannerMediationAds.h"
#include "Kelbo/Ads/Networks/Mediation/MediationAdsNetwork.h"
#include "Kelbo/Ads/Networks/Mediation/MediationSettings.h"
#include "Kelbo/Ads/Networks/Mediation/RewardMediationAds.h"
#include "Kelbo/Ads/UI/SafeAreaOffsetBanner.h"
#include "engine/Resources/Resources.h"
#include "engine/Services/CallbackThread.h"
#include "kelbo/Ads/AdsTestScene.h"

namespace {

using AdsTest::AdsFixture;
using AdsTest::AdsScene;
using AdsTest::LogCapture;
using Engine::AdType;
using Kelbo::Ads::LoadingAdsType;
using Kelbo::Ads::Networks::Mediation::BannerMediationAds;
using Kelbo::Ads::Networks::Mediation::MediationAdsNetwork;
using Kelbo::Ads::Networks::Mediation::MediationSettings;
using Kelbo::Ads::Networks::Mediation::RewardMediationAds;
using Kelbo::Tools::SafeAreaResolution;

// Runs the mediation adapters against a fake service whose callbacks can come from a worker
// thread. A fired callback passes through the worker into the main-thread queue and takes effect
// only when a runtime step empties that queue; Deliver() covers both halves. A typical test builds
// the scene, reports initialisation as finished, then shows an ad and fires the service's answers.
// The call strings recorded by the fake show what the adapters really asked of the service.
constexpr const char* Key = "key-7f3a9c";

class MediationTest : public AdsFixture {
protected:
    // The base constructor has just reset the services, so the fake is installed afterwards, and
    // before Build() creates anything that uses it.
    MediationTest() {
        ads = std::make_shared<Engine::FakeAdsMediation>();
        Engine::Services::SetAds(ads);
    }
    // The body of the destructor runs before members are destroyed, so the fake lets go of the
    // worker while the worker still exists.
    ~MediationTest() override { ads->SetDeliveryThread(nullptr); }

    // The mediation network (built from settings) before a second network with an empty banner.
    void Build(const MediationSettings& settings, bool withSecondNetwork = false) {
        // Both adapters come first because the network takes them in its constructor. AddBanner
        // only creates an object with a component, so it serves for the rewarded adapter too.
        rewarded = scene.AddBanner<RewardMediationAds>();
        banner = scene.AddBanner<BannerMediationAds>();
        network = scene.AddNetwork<MediationAdsNetwork>(rewarded, banner, settings.AppKey);
        if (withSecondNetwork) {
            // A height of 90 tells this banner's offset apart from the 350 of the mediation
            // banner.
            fallback = scene.AddBanner<AdsTest::ScriptedBanner>(LoadingAdsType::Ready, 90.0f);
            scene.AddNetwork<AdsTest::ScriptedNetwork>(fallback);
        }
        scene.Build(settings.IsTestMode);
        scene.runtime.CreateObject("offset")->AddComponent<Kelbo::Ads::UI::SafeAreaOffsetBanner>();
    }
    // Lets the service's thread call back, then runs a frame, which hands the calls to the main thread.
    void Deliver() {
        // Waiting comes first: if the frame ran before the worker had queued its calls, the result
        // would depend on thread timing.
        worker.WaitIdle();
        scene.runtime.Step(0.25f);
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void Initialised() {
        ads->FireInitializationFinished();
        Deliver();
        ASSERT_TRUE(network->IsInitialized());
    }
    // Records the calling thread along with the count, so a test can tell a payment made on the
    // main thread from one made inside the service's callback.
    std::function<void()> Reward() {
        return [this] {
            ++rewards;
            rewardThread = std::this_thread::get_id();
        };
    }

    // Members go in reverse order: the scene first, then the worker, then this reference to the
    // fake.
    std::shared_ptr<Engine::FakeAdsMediation> ads;
    Engine::CallbackThread worker;
    AdsScene scene;
    RewardMediationAds* rewarded = nullptr;
    BannerMediationAds* banner = nullptr;
    MediationAdsNetwork* network = nullptr;
    AdsTest::ScriptedBanner* fallback = nullptr;
    int rewards = 0;
    std::thread::id rewardThread;
};

TEST_F(MediationTest, StartUpPassesTheSettingsAndNeverLogsTheKey) {
    LogCapture log;
    Build({Key, true});
    EXPECT_EQ(ads->AppKey(), Key);
    EXPECT_TRUE(ads->TestMode());
    // 136 is 128 + 8, the rewarded and banner types that appear alone in "Cache 128" and "Show 8".
    // Comparing the whole list also rules out other calls before initialisation has finished.
    EXPECT_EQ(ads->Calls(), (std::vector<std::string>{"Initialize 136", "SetTesting 1"}));
    EXPECT_FALSE(network->IsReadyRewardAds());

    ads->SetDeliveryThread(&worker);
    ads->SetLoaded(AdType::RewardedVideo, true);
    Initialised();
    EXPECT_FALSE(ads->AutoCache(AdType::RewardedVideo));
    EXPECT_FALSE(ads->BannerAnimation());
    EXPECT_EQ(ads->CountCalls("SetRewardedVideoListener"), 1);
    EXPECT_EQ(ads->CountCalls("SetBannerListener"), 1);
    // With automatic caching off, the adapter itself has to ask for the first video, once, when
    // initialisation finishes.
    EXPECT_EQ(ads->CountCalls("Cache 128"), 1);
    EXPECT_EQ(rewarded->LoadingAdsType(), LoadingAdsType::Loading);
    // The adapter still says Loading because no loaded callback was fired; readiness follows what
    // the service reports as loaded.
    EXPECT_TRUE(network->IsReadyRewardAds());
    EXPECT_FALSE(log.Contains(Key));
}

TEST_F(MediationTest, NothingChangesUntilTheMainThreadTakesTheCallbacks) {
    Build({Key, false});
    ads->SetDeliveryThread(&worker);
    ads->FireInitializationFinished();
    worker.WaitIdle();
    // The worker is idle, so the callback has already been handed on; only the main thread's step
    // is still to come.
    EXPECT_FALSE(network->IsInitialized());
    EXPECT_EQ(ads->CountCalls("Cache 128"), 0);
    scene.runtime.Step(0.25f);
    EXPECT_TRUE(network->IsInitialized());
}

TEST_F(MediationTest, ARewardIsPaidOnceOnTheMainThreadEvenWhenFinishedIsReportedTwice) {
    Build({Key, false});
    ads->SetDeliveryThread(&worker);
    ads->SetLoaded(AdType::RewardedVideo, true);
    Initialised();
    scene.rewardAds->TryLoadingRewardAds(Reward());
    ASSERT_EQ(ads->CountCalls("Show 128"), 1);
    EXPECT_TRUE(rewarded->HasPendingReward());

    // Both reports are queued before any frame runs, so one step handles them together. The first
    // uses up the stored reward and the second finds none.
    ads->FireRewardedFinished();
    ads->FireRewardedFinished();
    worker.WaitIdle();
    EXPECT_EQ(rewards, 0);  // still queued for the main thread
    scene.runtime.Step(0.25f);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(rewardThread, std::this_thread::get_id());
    EXPECT_FALSE(rewarded->HasPendingReward());
    // A late one after the close pays nothing either, and the close caches the next video.
    ads->FireRewardedClosed(true);
    ads->FireRewardedFinished();
    Deliver();
    EXPECT_EQ(rewards, 1);
    // One load came from initialisation and the other from the close.
    EXPECT_EQ(ads->CountCalls("Cache 128"), 2);
}

TEST_F(MediationTest, AShowThatCannotStartKeepsNoRewardAndRetriesALoadOnlyAfterAnError) {
    Build({Key, false});
    Initialised();
    ads->SetLoaded(AdType::RewardedVideo, false);
    // Refused because nothing is loaded, and the callback must not be kept for later.
    EXPECT_FALSE(rewarded->Show(Reward()));
    EXPECT_EQ(ads->CountCalls("Cache 128"), 1);  // a load is still under way
    ads->FireRewardedFailedToLoad();
    Deliver();
    EXPECT_EQ(rewarded->LoadingAdsType(), LoadingAdsType::Error);
    EXPECT_FALSE(rewarded->Show(Reward()));
    // The count goes from 1 to 2 only here: the earlier refusal happened while Loading and asked
    // for nothing, this one happened in Error and started a new load.
    EXPECT_EQ(ads->CountCalls("Cache 128"), 2);
    EXPECT_EQ(rewarded->LoadingAdsType(), LoadingAdsType::Loading);
    // A stray "finished" for a show that never started pays nothing.
    ads->FireRewardedFinished();
    Deliver();
    EXPECT_EQ(rewards, 0);
}

TEST_F(MediationTest, NotInitialisedTheNetworkRefusesToShow) {
    Build({Key, false});
    ads->SetLoaded(AdType::RewardedVideo, true);
    EXPECT_FALSE(network->IsReadyRewardAds());
    // The service has a video loaded, so the refusal can only come from the network's own
    // initialisation state, and the show must not reach the service.
    EXPECT_FALSE(network->ShowRewardAds(Reward()));
    EXPECT_EQ(ads->CountCalls("Show 128"), 0);
}

TEST_F(MediationTest, ALoadedBannerTakes350WhateverHeightTheServiceReports) {
    Build({Key, false});
    ads->SetDeliveryThread(&worker);
    Initialised();
    scene.bannerAds->Show();
    EXPECT_EQ(ads->CountCalls("Show 8"), 1);
    // The service reports 50, yet the offset checked below is 350: the adapter uses its own fixed
    // height.
    ads->FireBannerLoaded(50);
    worker.WaitIdle();
    EXPECT_FALSE(banner->IsActive());  // not before the main thread runs
    scene.runtime.Step(0.25f);
    EXPECT_TRUE(banner->IsActive());
    EXPECT_EQ(banner->LoadingAdsType(), LoadingAdsType::Ready);
    EXPECT_TRUE(scene.bannerAds->IsLoaded());
    EXPECT_FLOAT_EQ(SafeAreaResolution::HeightOffset(), 350.0f);
}

TEST_F(MediationTest, AFailedMediationBannerHandsOverToTheNextNetwork) {
    Build({Key, false}, true);
    Initialised();
    scene.bannerAds->Show();
    // No answer has come yet, so the group must wait and not move on to the next network.
    EXPECT_EQ(fallback->loads, 0);
    ads->FireBannerFailedToLoad();
    Deliver();
    EXPECT_FALSE(banner->IsActive());
    // It failed without announcing a size: the group must still let go of both its events.
    EXPECT_EQ(banner->Loading.Count(), 0u);
    EXPECT_EQ(fallback->loads, 1);
    EXPECT_FLOAT_EQ(SafeAreaResolution::HeightOffset(), 90.0f);
}

TEST_F(MediationTest, BuyingAdRemovalHidesTheMediationBanner) {
    Kelbo::Ads::Disabling::DisabledAds disabledAds({false, 0});
    Build({Key, false});
    Initialised();
    scene.bannerAds->Show();
    ads->FireBannerLoaded(50);
    Deliver();
    ASSERT_FLOAT_EQ(SafeAreaResolution::HeightOffset(), 350.0f);
    disabledAds.Purchase();
    // The hide has to reach the service as well; clearing the adapter's own flag would leave the
    // banner on screen.
    EXPECT_EQ(ads->CountCalls("Hide 8"), 1);
    EXPECT_FALSE(banner->IsActive());
    EXPECT_FLOAT_EQ(SafeAreaResolution::HeightOffset(), 0.0f);
}

TEST_F(MediationTest, CallbacksArrivingAfterTheAdapterIsDestroyedAreDropped) {
    Build({Key, false});
    ads->SetLoaded(AdType::RewardedVideo, true);
    Initialised();
    scene.rewardAds->TryLoadingRewardAds(Reward());
    scene.bannerAds->Show();
    // A reward must really be waiting, or the zero payments checked at the end would prove
    // nothing.
    ASSERT_TRUE(rewarded->HasPendingReward());
    Engine::Destroy(&rewarded->gameObject());
    Engine::Destroy(&banner->gameObject());
    // A frame runs so that both adapters are gone before the late callbacks are fired.
    scene.runtime.Step(0.25f);
    EXPECT_EQ(ads->CountCalls("Destroy 8"), 1);
    // The service still holds the relays; what they pass on now must reach nobody.
    ads->FireRewardedFinished();
    ads->FireBannerLoaded(50);
    scene.runtime.Step(0.25f);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(scene.bannerAds->IsLoaded());
    EXPECT_FLOAT_EQ(SafeAreaResolution::HeightOffset(), 0.0f);
}

// The settings asset overrides the defaults; without one there is no key and no test mode.
TEST(MediationSettingsTest, DefaultsUnlessTheAssetSaysOtherwise) {
    // The process id separates test processes running side by side, and the counter separates
    // repeats within one process.
    static std::atomic<int> next{0};
    const auto root = std::filesystem::temp_directory_path() /
                      ("station-ads-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    // The folder has to exist first, since opening an output file does not create directories.
    std::filesystem::create_directories(root / "Ads");
    Engine::Resources::SetRoot(root.string());

    const MediationSettings defaults = MediationSettings::Load();
    EXPECT_EQ(defaults.AppKey, "");
    EXPECT_FALSE(defaults.IsTestMode);

    // The temporary stream is closed at the end of this statement, so the file is complete before
    // Load() reads it.
    std::ofstream(root / "Ads" / "MediationSettings.json") << R"({"AppKey":"abc","IsTestMode":true})";
    // The same process has already loaded the defaults, so this also shows that Load() reads the
    // asset anew.
    const MediationSettings read = MediationSettings::Load();
    EXPECT_EQ(read.AppKey, "abc");
    EXPECT_TRUE(read.IsTestMode);

    std::ofstream(root / "Ads" / "MediationSettings.json") << R"({"AppKey":5})";
    try {
        (void)MediationSettings::Load();
        // Records a failure without leaving the test, so the clean-up below still runs.
        ADD_FAILURE() << "a number for the app key loaded";
    } catch (const Engine::ResourceError& e) {
        // The message has to lead to the mistake: full path, field name, expected type and found
        // type.
        EXPECT_EQ(std::string(e.what()), (root / "Ads" / "MediationSettings.json").string() +
                                             ": field AppKey: type must be string, but is number");
    }

    // The resource root is shared by the whole process, so it is moved off the directory before
    // that is deleted.
    Engine::Resources::SetRoot("");
    std::filesystem::remove_all(root);
}

}  // namespace
