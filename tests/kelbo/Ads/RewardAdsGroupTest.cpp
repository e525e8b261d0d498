// Rewarded ads over the networks: initialisation, network priority, and the wait behind the loading panel.
#include <gtest/gtest.h>

#include "kelbo/Ads/AdsTestScene.h"

namespace {

using AdsTest::AdsFixture;
using AdsTest::AdsScene;
using AdsTest::ScriptedNetwork;

// Sends reward requests through scripted networks that accept or refuse a show and hold the
// callback until Finish(). TryLoadingRewardAds() shows at once when an ad is ready; otherwise it
// opens the loading panel and checks once a second. That wait ends when an ad is ready, when the
// checks run out, when the panel is closed by hand, or when a newer request replaces it. Time
// moves only when a test runs the scene, so each check falls at a known moment.
class RewardAdsGroupTest : public AdsFixture {
protected:
    AdsScene scene;
    int rewards = 0;
    std::function<void()> Reward() {
        return [this] { ++rewards; };
    }
};

TEST_F(RewardAdsGroupTest, CreationInitialisesEveryNetworkAndTheGroupWithTheTestMode) {
    auto* first = scene.AddNetwork<ScriptedNetwork>();
    auto* second = scene.AddNetwork<ScriptedNetwork>();
    first->ready = true;
    scene.Build(true);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(second->inits, 1);
    EXPECT_TRUE(first->testMode && second->testMode);
    EXPECT_TRUE(scene.adsNetworks->IsInitialized());
    EXPECT_TRUE(scene.rewardAds->IsTestMode());
    // One ready network is enough; the second was never made ready.
    EXPECT_TRUE(scene.rewardAds->IsReadyRewardAds());
    EXPECT_EQ(Kelbo::Ads::Advertisements::Instance(), scene.advertisements);
    EXPECT_EQ(scene.advertisements->RewardAds(), scene.rewardAds);
    EXPECT_EQ(scene.advertisements->BannerAds(), scene.bannerAds);
}

TEST_F(RewardAdsGroupTest, NotReadyBeforeInitialisation) {
    auto* network = scene.AddNetwork<ScriptedNetwork>();
    network->ready = true;
    Engine::GameObject* root = scene.runtime.CreateObject("ads");
    auto* networks = root->AddComponent<Kelbo::Ads::Networks::AdsNetworks>(scene.networks);
    // Put together by hand, because Build() would create the singleton and with it initialise
    // everything. The panel can be null here since no wait is started.
    auto* group = root->AddComponent<Kelbo::Ads::RewardAdsGroup>(networks, nullptr);
    EXPECT_FALSE(group->IsReadyRewardAds());
    // The network was ready all along, so only the group's own initialisation changes the answer.
    group->Init(false);
    EXPECT_TRUE(group->IsReadyRewardAds());
}

TEST_F(RewardAdsGroupTest, TheFirstNetworkThatAcceptsTakesTheShowAndLaterOnesAreNotAsked) {
    auto* refusing = scene.AddNetwork<ScriptedNetwork>();
    auto* accepting = scene.AddNetwork<ScriptedNetwork>();
    auto* last = scene.AddNetwork<ScriptedNetwork>();
    refusing->accepts = false;
    accepting->ready = true;
    scene.Build();
    scene.rewardAds->TryLoadingRewardAds(Reward());
    // This network was not ready either, yet it is still asked: once one ad is ready, the show is
    // offered in order until a network accepts.
    EXPECT_EQ(refusing->showRequests, 1);
    EXPECT_EQ(accepting->showRequests, 1);
    EXPECT_EQ(last->showRequests, 0);
    EXPECT_FALSE(scene.PanelShown());
    EXPECT_EQ(rewards, 0);  // only once the ad was watched
    accepting->Finish();
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardAdsGroupTest, NoNetworkAcceptingShowsNothingAndNeverRewards) {
    auto* network = scene.AddNetwork<ScriptedNetwork>();
    network->ready = true;
    network->accepts = false;
    scene.Build();
    scene.rewardAds->ShowRewardAds(Reward());
    // The refused callback was never stored, so finishing has nothing to pay.
    network->Finish();
    EXPECT_EQ(network->showRequests, 1);
    EXPECT_EQ(rewards, 0);
}

// The group checks once a second, at 1, 2, ..., 10 s, and gives up after the tenth check.
struct WaitCase {
    const char* name;
    int readyAt;  // the second at which an ad becomes ready; 0 for never
    int showsAt;  // the check at which it is shown; 0 for never
    // The second at which the panel is gone: the check that shows the ad, or 10 when the wait
    // gives up.
    double panelClosesAt;
};

class RewardAdsWait : public RewardAdsGroupTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RewardAdsWait, PanelStaysUntilAnAdIsReadyOrTheTenthCheck) {
    const WaitCase& c = GetParam();
    auto* network = scene.AddNetwork<ScriptedNetwork>();
    scene.Build();
    scene.rewardAds->TryLoadingRewardAds(Reward());
    ASSERT_TRUE(scene.PanelShown());
    ASSERT_TRUE(scene.rewardAds->IsWaiting());

    // Twelve rounds go two seconds past the last check, so a late check or a second show would be
    // noticed. In the first case the ad becomes ready at 2.5 s, the check at 3 s shows it, and 3 <
    // 3 is false, so the panel must be closed. An ad ready at 10.5 s misses the check at 10 s.
    for (int second = 1; second <= 12; ++second) {
        // Readiness changes half-way through the second before the check.
        scene.Run(0.5);
        if (c.readyAt != 0 && second == c.readyAt) network->ready = true;
        scene.Run(0.5);
        const bool open = second < c.panelClosesAt;
        EXPECT_EQ(scene.PanelShown(), open) << "after " << second << " s";
        EXPECT_EQ(network->showRequests, (c.showsAt != 0 && second >= c.showsAt) ? 1 : 0) << "after " << second << " s";
    }
    EXPECT_FALSE(scene.rewardAds->IsWaiting());
    // Success and giving up both close the panel exactly once.
    EXPECT_EQ(scene.panelClosings, 1);
    network->Finish();
    EXPECT_EQ(rewards, c.showsAt != 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Timeline, RewardAdsWait,
                         ::testing::Values(WaitCase{"ReadyAfter3s", 3, 3, 3}, WaitCase{"ReadyAtTheLastCheck", 10, 10, 10},
                                           WaitCase{"ReadyTooLate", 11, 0, 10}, WaitCase{"NeverReady", 0, 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardAdsGroupTest, ClosingThePanelByHandCancelsTheRequest) {
    auto* network = scene.AddNetwork<ScriptedNetwork>();
    scene.Build();
    scene.rewardAds->TryLoadingRewardAds(Reward());
    scene.Run(4.0);
    // Taken just before the close, as the baseline for proving that checking stops and does not
    // merely fail to show.
    const int checks = network->readyChecks;
    scene.closeButton->Press();
    EXPECT_FALSE(scene.PanelShown());
    EXPECT_FALSE(scene.rewardAds->IsWaiting());
    network->ready = true;
    // This reaches 12 s after the request, beyond the time when the wait would have ended anyway.
    scene.Run(8.0);
    EXPECT_EQ(network->readyChecks, checks);  // no further checks
    EXPECT_EQ(network->showRequests, 0);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(scene.loadingAds->Closed.Count(), 1u);  // only the test's own listener is left
}

TEST_F(RewardAdsGroupTest, ANewRequestReplacesTheOneWaiting) {
    auto* network = scene.AddNetwork<ScriptedNetwork>();
    scene.Build();
    int first = 0;
    scene.rewardAds->TryLoadingRewardAds([&] { ++first; });
    scene.Run(5.0);
    scene.rewardAds->TryLoadingRewardAds(Reward());
    // The first wait would have given up at 10 s; the second one counts from its own start.
    scene.Run(7.0);
    // 12 s have passed since the first request but only 7 s since the second, so an open panel
    // means that the old deadline is gone.
    EXPECT_TRUE(scene.PanelShown());
    network->ready = true;
    // One more second is sure to contain a check, the one at 8 s of the second wait.
    scene.Run(1.0);
    EXPECT_FALSE(scene.PanelShown());
    ASSERT_EQ(network->showRequests, 1);
    network->Finish();
    // The replaced request's callback is dropped, so a single watched ad pays only the newer
    // request.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(rewards, 1);
    // Two requests were made, and neither may leave its listener on the panel; the one counted is
    // the scene's own.
    EXPECT_EQ(scene.loadingAds->Closed.Count(), 1u);
}

}  // namespace
