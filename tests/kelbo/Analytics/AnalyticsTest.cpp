// Analytics events: the one tracking call, the rewarded-ad counts of a placement and buy-button purchases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kelbo/Ads/IAdsWatching.h"
#include "Kelbo/Analytics/AdsAnalytics.h"
#include "Kelbo/Analytics/AnalyticsService.h"
#include "Kelbo/Analytics/PurchaseAnalytics.h"
#include "Kelbo/Purchased/IPurchase.h"
#include "engine/Core/Runtime.h"
#include "engine/Services/FakeAnalytics.h"
#include "engine/Services/Services.h"

namespace {

using Engine::FakeAnalytics;
using Kelbo::Analytics::AdsAnalytics;
using Kelbo::Analytics::AnalyticsService;
using Kelbo::Analytics::PurchaseAnalytics;
using Entries = std::vector<FakeAnalytics::Entry>;

// Supplies the ad results by hand. AdsAnalytics is given this object by address, so raising the
// public event is all it takes to report an ad, and the object has to stay alive while the
// component listens.
class Watching : public Kelbo::Ads::IAdsWatching {
public:
    Engine::Event<bool>& Watched() override { return watched; }
    Engine::Event<bool> watched;
};

// The buy side is a component because PurchaseAnalytics receives only an event name, no button.
// Both sit on one object, and the button is added first.
class BuyButton : public Engine::Component, public Kelbo::Purchased::IPurchase<> {
public:
    Engine::Event<>& Purchased() override { return purchased; }
    Engine::Event<> purchased;
};

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() {
        analytics = std::make_shared<FakeAnalytics>();
        Engine::Services::SetAnalytics(analytics);
    }
    // A destructor body runs before the members are destroyed, so the services are reset while the
    // runtime and its components still exist.
    ~AnalyticsTest() override { Engine::Services::Reset(); }

    std::shared_ptr<FakeAnalytics> analytics;
    Watching watching;  // outlives the scene that listens to it
    Engine::Runtime runtime;
};

TEST_F(AnalyticsTest, TrackSendsTheNameAsItsOwnParameterWithTheValue1) {
    AnalyticsService::Track("open_room_201");
    EXPECT_EQ(analytics->Events(), (Entries{{"open_room_201", "open_room_201", 1}}));
}

TEST_F(AnalyticsTest, AdsOfAPlacementAreCountedAsWatchedOrFree) {
    Engine::GameObject* object = runtime.CreateObject("x2 button");
    object->AddComponent<AdsAnalytics>(&watching, "x2");
    // True means an ad was watched and false that the reward came free. Each raise produces two
    // entries, a running total and one built from the placement name, so "x2" gives ads_x2 and
    // free_ads_x2.
    watching.watched.Raise(true);
    watching.watched.Raise(false);
    EXPECT_EQ(analytics->Events(), (Entries{{"ads_total_watched", "ads_total_watched", 1},
                                            {"ads_x2", "ads_x2", 1},
                                            {"free_ads_total_watched", "free_ads_total_watched", 1},
                                            {"free_ads_x2", "free_ads_x2", 1}}));
    analytics->Clear();
    object->SetActive(false);
    watching.watched.Raise(true);
    EXPECT_TRUE(analytics->Events().empty());
    object->SetActive(true);
    watching.watched.Raise(true);
    // Exactly two entries for one ad: switching the object off and on again has not left a second
    // subscription behind.
    EXPECT_EQ(analytics->Events().size(), 2u);
}

TEST_F(AnalyticsTest, EachPurchaseOfTheButtonOnTheSameObjectIsTrackedWhileEnabled) {
    Engine::GameObject* object = runtime.CreateObject("buy");
    auto* button = object->AddComponent<BuyButton>();
    auto* tracking = object->AddComponent<PurchaseAnalytics>("buy_manager");
    button->purchased.Raise();
    button->purchased.Raise();
    EXPECT_EQ(analytics->Events(), (Entries{{"buy_manager", "buy_manager", 1}, {"buy_manager", "buy_manager", 1}}));
    analytics->Clear();
    // Only the component is disabled here and the object stays active. The listener count of zero
    // shows that the component unsubscribes, not that it merely ignores the event.
    tracking->SetEnabled(false);
    button->purchased.Raise();
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_EQ(button->purchased.Count(), 0u);
}

}  // namespace
