// Ads: the simulated network calls back on its own thread, the relay hands each callback to the main thread,
// and the fake fires what the test asks, where it asks.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/Core/Runtime.h"
#include "engine/Services/CallbackThread.h"
#include "engine/Services/FakeAdsMediation.h"
#include "engine/Services/MainThreadAdsListener.h"
#include "engine/Services/SimulatedAdsMediation.h"
#include "engine/System/Log.h"

namespace {

using Engine::AdType;
using Engine::MainThreadAdsListener;
using Engine::SimulatedAdOutcome;
using Engine::SimulatedAdsMediation;
using Engine::SimulatedAdsSettings;

// Follows ad callbacks from the service to the game. The simulated service calls a probe on its
// own thread, the probe passes each call to the relay, and the relay queues it until Drain or a
// runtime step hands it to the game on the main thread. The tests wait for the service to fall
// idle before they compare the two recorders, which makes the order of events certain without
// sleeping. The fake has no such flow of its own: it logs requests and fires callbacks on demand.
constexpr int kBoth = AdType::RewardedVideo | AdType::BannerBottom;

// Records every callback with the thread it came on and, when next is set, passes it on (to see where the raw
// callbacks of a service arrive). Thread safe: the service may call it from its thread.
struct Recorder : Engine::IAdsInitializationListener, Engine::IRewardedVideoListener, Engine::IBannerListener {
    // Mutable so that the const readers can lock it too.
    mutable std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    // Read by the callbacks without the lock, so it may be changed only while no callback can be
    // running: before Initialize, or after WaitIdle.
    std::shared_ptr<MainThreadAdsListener> next;

    // Both lists grow under one lock, so entry i of each belongs to the same callback. The lock is
    // released before the caller forwards to next, so it is not held during foreign code.
    void Add(std::string e) {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(std::move(e));
        threads.push_back(std::this_thread::get_id());
    }
    // Returns a copy, which the caller can compare at leisure while the service goes on adding
    // events.
    std::vector<std::string> Events() const {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex);
        events.clear();
        threads.clear();
    }
    // True when every callback so far came on that thread.
    bool AllOn(std::thread::id id) const {
        // With no callbacks recorded this is true, so it proves something only together with a
        // check of the events.
        std::lock_guard<std::mutex> lock(mutex);
        for (auto t : threads)
            if (t != id) return false;
        return true;
    }
    // Stricter than the opposite of AllOn, which would already hold if a single callback came on
    // another thread.
    bool NoneOn(std::thread::id id) const {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto t : threads)
            if (t == id) return false;
        return true;
    }

    // Only the number of errors is recorded, so "init 0" means success and "init 1" a start that
    // failed with one error.
    void OnInitializationFinished(const std::vector<std::string>& errors) override {
        Add("init " + std::to_string(errors.size()));
        if (next) next->OnInitializationFinished(errors);
    }
    void OnRewardedVideoLoaded(bool precache) override {
        Add("loaded");
        if (next) next->OnRewardedVideoLoaded(precache);
    }
    void OnRewardedVideoFailedToLoad() override {
        Add("load failed");
        if (next) next->OnRewardedVideoFailedToLoad();
    }
    void OnRewardedVideoShown() override {
        Add("shown");
        if (next) next->OnRewardedVideoShown();
    }
    void OnRewardedVideoShowFailed() override {
        Add("show failed");
        if (next) next->OnRewardedVideoShowFailed();
    }
    void OnRewardedVideoFinished(double amount, const std::string& currency) override {
        // The cast drops any fraction, so an amount of 1.0 reads "finished 1 reward".
        Add("finished " + std::to_string(static_cast<int>(amount)) + " " + currency);
        if (next) next->OnRewardedVideoFinished(amount, currency);
    }
    void OnRewardedVideoClosed(bool finished) override {
        Add(finished ? "closed finished" : "closed skipped");
        if (next) next->OnRewardedVideoClosed(finished);
    }
    void OnBannerLoaded(int height, bool precache) override {
        Add("banner loaded " + std::to_string(height));
        if (next) next->OnBannerLoaded(height, precache);
    }
    void OnBannerFailedToLoad() override {
        Add("banner failed");
        if (next) next->OnBannerFailedToLoad();
    }
    void OnBannerShown() override {
        Add("banner shown");
        if (next) next->OnBannerShown();
    }
};

// Settings with every delay at 0, so WaitIdle returns quickly. The callbacks still go through the
// service's thread.
SimulatedAdsSettings Quick(SimulatedAdOutcome outcome = SimulatedAdOutcome::Finished) {
    SimulatedAdsSettings s;
    s.initializeSeconds = s.loadSeconds = s.playSeconds = s.bannerLoadSeconds = 0;
    s.outcome = outcome;
    s.bannerHeight = 120;
    return s;
}

class SimulatedAdsTest : public ServicesTest::ServicesFixture {
protected:
    // The game's side, reached only through the relay.
    Recorder game;
    // Shared because the services and the fake are handed listeners as shared pointers, whereas
    // the relay is given plain pointers to game.
    std::shared_ptr<Recorder> probe = std::make_shared<Recorder>();
    // Holds plain pointers to game, so game is declared first and thereby destroyed after this
    // reference to the relay is released.
    std::shared_ptr<MainThreadAdsListener> relay = MainThreadAdsListener::Create(&game, &game, &game);
    const std::thread::id mainThread = std::this_thread::get_id();

    void SetUp() override {
        ServicesFixture::SetUp();
        probe->next = relay;
    }
    // Sets the listeners before Initialize, which starts the first automatic load on the other
    // thread; that load's callback could otherwise find no listener.
    void Attach(SimulatedAdsMediation& ads) {
        ads.SetRewardedVideoListener(probe);
        ads.SetBannerListener(probe);
        ads.Initialize("app-key", kBoth, probe);
    }
};

TEST_F(SimulatedAdsTest, CallbacksComeOffTheMainThreadAndReachTheGameOnlyWhenTheQueueIsDrained) {
    SimulatedAdsMediation ads(Quick());
    Attach(ads);
    // Blocks until the service's thread has no work left. From here on, the probe's events are
    // complete.
    ads.WaitIdle();
    // Initialised, and the automatic cache has loaded a video, all on the service's thread.
    EXPECT_EQ(probe->Events(), (std::vector<std::string>{"init 0", "loaded"}));
    EXPECT_TRUE(probe->AllOn(ads.CallbackThreadId()));
    EXPECT_TRUE(probe->NoneOn(mainThread));
    EXPECT_TRUE(game.Events().empty());
    // Two callbacks were relayed and two are waiting: the relay queues each one separately and
    // runs none of them on the service's thread.
    EXPECT_EQ(Engine::MainThread::Pending(), 2u);

    EXPECT_EQ(Engine::MainThread::Drain(), 2u);
    EXPECT_EQ(game.Events(), (std::vector<std::string>{"init 0", "loaded"}));
    EXPECT_TRUE(game.AllOn(mainThread));

    // Must come before the show. With automatic caching on, the used video would be replaced, and
    // the checks below that nothing is loaded would fail.
    ads.SetAutoCache(AdType::RewardedVideo, false);
    ASSERT_TRUE(ads.IsLoaded(AdType::RewardedVideo));
    ASSERT_TRUE(ads.Show(AdType::RewardedVideo));
    EXPECT_FALSE(ads.IsLoaded(AdType::RewardedVideo));  // used up by the show
    ads.WaitIdle();
    // The show has fully played out on the service's thread, yet the game still has only the first
    // two events, because the queue has not been drained.
    EXPECT_EQ(game.Events().size(), 2u);
    Engine::MainThread::Drain();
    EXPECT_EQ(game.Events(), (std::vector<std::string>{"init 0", "loaded", "shown", "finished 1 reward",
                                                       "closed finished"}));
    EXPECT_TRUE(game.AllOn(mainThread));
    // No automatic cache: nothing is loading until asked.
    EXPECT_FALSE(ads.IsLoaded(AdType::RewardedVideo));
    EXPECT_FALSE(ads.Show(AdType::RewardedVideo));
    ads.Cache(AdType::RewardedVideo);
    ads.WaitIdle();
    EXPECT_TRUE(ads.IsLoaded(AdType::RewardedVideo));
}

TEST_F(SimulatedAdsTest, EachConfiguredOutcomeIsDeliveredByTheNextRuntimeStep) {
    struct Case {
        SimulatedAdOutcome outcome;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {SimulatedAdOutcome::Finished, {"shown", "finished 1 reward", "closed finished"}},
        {SimulatedAdOutcome::Skipped, {"shown", "closed skipped"}},
        {SimulatedAdOutcome::Failed, {"show failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // Step drains the main-thread queue, so the game needs no explicit Drain in its frame
        // loop.
        Engine::Runtime runtime;
        // The recorder is shared by the cases, so the events of the last one have to go first.
        game.Clear();
        SimulatedAdsMediation ads(Quick(c.outcome));
        // Turned off before the service starts, so the one "loaded" can only come from the
        // explicit Cache below.
        ads.SetAutoCache(AdType::RewardedVideo, false);
        Attach(ads);
        ads.WaitIdle();
        ads.Cache(AdType::RewardedVideo);
        ads.WaitIdle();
        runtime.Step(1.0f / 60);
        ASSERT_EQ(game.Events(), (std::vector<std::string>{"init 0", "loaded"}));
        ASSERT_TRUE(ads.Show(AdType::RewardedVideo));
        ads.WaitIdle();
        EXPECT_EQ(game.Events().size(), 2u);
        runtime.Step(1.0f / 60);
        std::vector<std::string> expected{"init 0", "loaded"};
        // Each case expects the shared beginning followed by its own events. A failed show gives
        // neither "shown" nor "closed", so code waiting for a close must handle that case too.
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(game.Events(), expected);
        EXPECT_TRUE(game.AllOn(mainThread));
    }
}

TEST_F(SimulatedAdsTest, TheApplicationKeyIsNeverLoggedAndAMissingOneFailsInitialisation) {
    std::mutex linesMutex;
    std::vector<std::string> lines;
    // The sink may be called from the service's thread, hence the lock around the list.
    Engine::Log::SetSink([&](Engine::LogLevel, const std::string& line) {
        std::lock_guard<std::mutex> lock(linesMutex);
        lines.push_back(line);
    });
    {
        SimulatedAdsMediation ads(Quick());
        ads.SetRewardedVideoListener(probe);
        ads.Initialize("k3y-0f-th3-app", kBoth, probe);
        ads.SetTesting(true);
        ads.WaitIdle();
        ASSERT_TRUE(ads.Show(AdType::RewardedVideo));
        ads.WaitIdle();
        EXPECT_TRUE(ads.IsTesting());
    }
    {
        SimulatedAdsMediation ads(Quick());
        Attach(ads);
        ads.Initialize("k3y-0f-th3-app", kBoth, probe);  // a second call is ignored
        ads.WaitIdle();
    }
    // The lambda refers to the local list and mutex, so it has to be removed before they go out of
    // scope.
    Engine::Log::SetSink({});
    // Without any lines the loop below would pass while checking nothing.
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines) EXPECT_EQ(line.find("k3y-0f-th3-app"), std::string::npos) << line;

    SimulatedAdsMediation keyless(Quick());
    keyless.SetRewardedVideoListener(probe);
    keyless.Initialize("", kBoth, probe);
    keyless.WaitIdle();
    // Only the last event is compared because the probe still holds those of the two earlier
    // services.
    EXPECT_EQ(probe->Events().back(), "init 1");  // one error, and no video loaded
    EXPECT_FALSE(keyless.IsInitialized());
    EXPECT_FALSE(keyless.Show(AdType::RewardedVideo));
    EXPECT_FALSE(keyless.Show(AdType::BannerBottom));
}

TEST_F(SimulatedAdsTest, ALoadThatFailsLeavesNothingToShow) {
    SimulatedAdsSettings settings = Quick();
    settings.loadFails = true;
    SimulatedAdsMediation ads(settings);
    Attach(ads);
    ads.WaitIdle();
    Engine::MainThread::Drain();
    // The failure is reported once and no retry follows by itself, even with automatic caching on.
    EXPECT_EQ(game.Events(), (std::vector<std::string>{"init 0", "load failed"}));
    EXPECT_FALSE(ads.IsLoaded(AdType::RewardedVideo));
    EXPECT_FALSE(ads.CanShow(AdType::RewardedVideo));
    EXPECT_FALSE(ads.Show(AdType::RewardedVideo));
}

TEST_F(SimulatedAdsTest, ThePlaceholderBannerLoadsOnceAndFollowsShowHideAndDestroy) {
    SimulatedAdsMediation ads(Quick());
    Attach(ads);
    ads.WaitIdle();
    Engine::MainThread::Drain();
    ads.SetBannerAnimation(false);

    // No banner was loaded beforehand, yet Show succeeds: for a banner it starts the load and
    // displays it when ready, whereas a video must be loaded first.
    ASSERT_TRUE(ads.Show(AdType::BannerBottom));
    ads.WaitIdle();
    Engine::MainThread::Drain();
    EXPECT_TRUE(ads.IsBannerShown());
    EXPECT_TRUE(ads.IsLoaded(AdType::BannerBottom));
    // Hiding takes effect at once, without waiting for the service's thread, and keeps the loaded
    // banner for the next show.
    ads.Hide(AdType::BannerBottom);
    EXPECT_FALSE(ads.IsBannerShown());
    ASSERT_TRUE(ads.Show(AdType::BannerBottom));  // shown again without a new load
    ads.WaitIdle();
    Engine::MainThread::Drain();
    ads.Destroy(AdType::BannerBottom);
    EXPECT_FALSE(ads.IsBannerShown());
    EXPECT_FALSE(ads.IsLoaded(AdType::BannerBottom));
    // "banner loaded 120" appears once against two "banner shown", so the second show reused the
    // banner. Neither Hide nor Destroy sends a callback.
    EXPECT_EQ(game.Events(), (std::vector<std::string>{"init 0", "loaded", "banner loaded 120", "banner shown",
                                                       "banner shown"}));

    SimulatedAdsSettings failing = Quick();
    failing.bannerFails = true;
    // The settings can change while the service lives. Destroy has dropped the loaded banner, so
    // the next Show must load again and meets the failure.
    ads.SetSettings(failing);
    // True means only that the request was accepted; the failure arrives later through the
    // callback.
    ASSERT_TRUE(ads.Show(AdType::BannerBottom));
    ads.WaitIdle();
    Engine::MainThread::Drain();
    EXPECT_EQ(game.Events().back(), "banner failed");
    EXPECT_FALSE(ads.IsBannerShown());
}

TEST_F(SimulatedAdsTest, ADetachedRelayDropsWhatIsStillQueued) {
    SimulatedAdsMediation ads(Quick());
    Attach(ads);
    ads.WaitIdle();
    EXPECT_EQ(Engine::MainThread::Pending(), 2u);
    // The relay has only plain pointers to the game, so the game must detach it before going away.
    // Queued calls cannot be taken back and have to find the relay detached when they run.
    relay->Detach();  // the game object went away before the frame drained the queue
    EXPECT_FALSE(relay->IsAttached());
    relay.reset();
    probe->next.reset();  // only the queued work keeps the relay alive now
    // The two queued calls still run and are counted, but they end in the relay.
    EXPECT_EQ(Engine::MainThread::Drain(), 2u);
    EXPECT_TRUE(game.Events().empty());
}

// ---- the fake ----

TEST(FakeAdsTest, RecordsWhatTheAdapterAsksAndAnswersWithTheScriptedState) {
    Engine::FakeAdsMediation ads;
    auto listener = std::make_shared<Recorder>();
    ads.Initialize("key", kBoth, listener);
    ads.SetTesting(true);
    // Initialize only records the request here; the state changes when the test fires the
    // callback.
    EXPECT_FALSE(ads.IsInitialized());
    ads.FireInitializationFinished();
    EXPECT_TRUE(ads.IsInitialized());
    ads.SetAutoCache(AdType::RewardedVideo, false);
    ads.SetRewardedVideoListener(listener);
    ads.Cache(AdType::RewardedVideo);
    // Asking to cache does not make a video available: the fake refuses to show until the test
    // sets the loaded state.
    EXPECT_FALSE(ads.Show(AdType::RewardedVideo));
    ads.SetLoaded(AdType::RewardedVideo, true);
    EXPECT_TRUE(ads.Show(AdType::RewardedVideo));
    ads.SetCanShow(AdType::RewardedVideo, false);
    EXPECT_FALSE(ads.CanShow(AdType::RewardedVideo));

    EXPECT_EQ(ads.AppKey(), "key");
    EXPECT_TRUE(ads.TestMode());
    EXPECT_FALSE(ads.AutoCache(AdType::RewardedVideo));
    // 136 is both ad types together, 128 for the video and 8 for the banner. The refused Show is
    // logged like the accepted one, while state queries and the test's own Set and Fire steps
    // leave no entry.
    EXPECT_EQ(ads.Calls(), (std::vector<std::string>{"Initialize 136", "SetTesting 1", "SetAutoCache 128 0",
                                                     "SetRewardedVideoListener", "Cache 128", "Show 128", "Show 128"}));
    // The accepted Show brought no "shown" event, since the fake sends nothing unless a Fire
    // method is called.
    EXPECT_EQ(listener->Events(), std::vector<std::string>{"init 0"});
}

TEST(FakeAdsTest, FiresOnTheCallingThreadOrOnAChosenOneAndCanFinishTwice) {
    Engine::FakeAdsMediation ads;
    auto listener = std::make_shared<Recorder>();
    ads.SetRewardedVideoListener(listener);

    // The fake does not filter repeats, so a test can check that a reward reported twice is paid
    // once.
    ads.FireRewardedFinished();
    ads.FireRewardedFinished();
    EXPECT_EQ(listener->Events(), (std::vector<std::string>{"finished 1 reward", "finished 1 reward"}));
    EXPECT_TRUE(listener->AllOn(std::this_thread::get_id()));

    Engine::CallbackThread worker;
    ads.SetDeliveryThread(&worker);
    ads.FireRewardedClosed(true);
    // The call now runs on the worker, so its event is certain to be there only after this wait.
    worker.WaitIdle();
    EXPECT_EQ(listener->Events().back(), "closed finished");
    {
        // Reads the list directly instead of through a method of the recorder, so it has to take
        // the lock itself.
        std::lock_guard<std::mutex> lock(listener->mutex);
        EXPECT_EQ(listener->threads.back(), worker.Id());
    }
    // The worker was declared after the fake and is destroyed first, so the fake must let go of
    // its pointer before that.
    ads.SetDeliveryThread(nullptr);
}

}  // namespace
