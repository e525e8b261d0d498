// Ad removal, its save record, the coupon counter and the full-screen ad state.
#include <gtest/gtest.h>

#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "engine/Resources/Json.h"
#include "kelbo/Common/EventRecorder.h"

namespace {

using Kelbo::Ads::Disabling::AdsCoupons;
using Kelbo::Ads::Disabling::DisabledAds;
using Kelbo::Ads::Disabling::DisabledAdsStateData;
using KelboTests::EventRecorder;
using KelboTests::Lines;

// Checks ad removal on its own, without networks or a scene. State enters as a record, changes
// through Purchase() and the coupon counter, and leaves through GetStateData(), while events
// report the changes. The first DisabledAds built becomes a static instance, so the fixture clears
// it before and after each test. The coupon tests build their counter directly and need no
// fixture.
class DisabledAdsTest : public ::testing::Test {
protected:
    DisabledAdsTest() { DisabledAds::ResetForTests(); }
    ~DisabledAdsTest() override { DisabledAds::ResetForTests(); }
};

TEST_F(DisabledAdsTest, BuiltFromTheRecordAndWrittenBackToIt) {
    const Engine::Json saved = Engine::Json::parse(R"({"AdsCouponsCount":3,"IsPurchased":true})");
    DisabledAds disabledAds(saved.get<DisabledAdsStateData>());
    EXPECT_EQ(DisabledAds::Instance(), &disabledAds);
    EXPECT_TRUE(disabledAds.IsPurchased());
    EXPECT_EQ(disabledAds.AdsCoupons().Value(), 3);
    EXPECT_TRUE(disabledAds.AdsCoupons().IsAvailable());
    // A player who has bought ad removal gets no full-screen ads after a restart either.
    EXPECT_FALSE(disabledAds.FullScreenAdState().IsActive());
    disabledAds.AdsCoupons().Add(2);
    // Comparing text fixes the field order as well as the values: IsPurchased comes first although
    // the input had it last, and the count is the live 3 + 2 = 5.
    EXPECT_EQ(Engine::Json(disabledAds.GetStateData()).dump(), R"({"IsPurchased":true,"AdsCouponsCount":5})");
    EXPECT_STREQ(DisabledAds::ProductId, "disable.ads");
}

TEST_F(DisabledAdsTest, AMissingRecordFieldReadsAsNotBoughtAndNoCoupons) {
    const auto data = Engine::Json::parse("{}").get<DisabledAdsStateData>();
    DisabledAds disabledAds(data);
    EXPECT_FALSE(disabledAds.IsPurchased());
    EXPECT_FALSE(disabledAds.AdsCoupons().IsAvailable());
    EXPECT_TRUE(disabledAds.FullScreenAdState().IsActive());
}

TEST_F(DisabledAdsTest, PurchaseStopsFullScreenAdsAndIsAnnouncedOnEveryCall) {
    DisabledAds disabledAds({false, 0});
    EventRecorder events;
    events.Listen(disabledAds.FullScreenAdState().ActiveChanged, "ActiveChanged");
    // Reading the flag inside the handler proves that the state is already changed when the event
    // goes out.
    disabledAds.Purchased.Add([&] {
        events.lines.push_back(disabledAds.IsPurchased() ? "Purchased(bought)" : "Purchased(not bought)");
    });
    disabledAds.Purchase();
    disabledAds.Purchase();
    // The second purchase leaves the full-screen state as it was, so ActiveChanged appears once
    // but Purchased twice.
    EXPECT_EQ(events.Take(), (Lines{"ActiveChanged(false)", "Purchased(bought)", "Purchased(bought)"}));
    EXPECT_EQ(disabledAds.GetStateData().IsPurchased, true);
}

TEST_F(DisabledAdsTest, OnlyTheFirstAdRemovalBuiltIsTheInstance) {
    DisabledAds first({false, 0});
    // The later object differs in its record, yet it must not take the place of the first.
    DisabledAds second({true, 0});
    EXPECT_EQ(DisabledAds::Instance(), &first);
}

TEST(AdsCouponsTest, AvailabilityIsRaisedOnlyWhenTheCountLeavesOrReachesZero) {
    AdsCoupons coupons(0);
    EventRecorder events;
    events.Listen(coupons.AvailableChanged, "AvailableChanged");
    coupons.Add(1);
    coupons.Add(1);
    EXPECT_TRUE(coupons.TrySpend(1));
    EXPECT_TRUE(coupons.TrySpend(1));
    EXPECT_FALSE(coupons.TrySpend(1));
    coupons.Set(4);
    coupons.Set(0);
    // Step by step: 0 to 1 raises true, 1 to 2 and 2 to 1 are silent, 1 to 0 raises false, the
    // refused spend is silent, then Set(4) raises true and Set(0) raises false.
    EXPECT_EQ(events.Take(), (Lines{"AvailableChanged(true)", "AvailableChanged(false)", "AvailableChanged(true)",
                                    "AvailableChanged(false)"}));
    EXPECT_FALSE(coupons.IsAvailable());
}

TEST(AdsCouponsTest, AStartingCountIsAvailableAtOnceWithoutAnEvent) {
    AdsCoupons coupons(2);
    EXPECT_TRUE(coupons.IsAvailable());
    EventRecorder events;
    events.Listen(coupons.AvailableChanged, "AvailableChanged");
    EXPECT_TRUE(coupons.TrySpend(1));
    // Going from 2 to 1 leaves coupons available, so only the next spend, from 1 to 0, is
    // reported.
    EXPECT_TRUE(events.Take().empty());
    EXPECT_TRUE(coupons.TrySpend(1));
    EXPECT_EQ(events.Take(), (Lines{"AvailableChanged(false)"}));
}

}  // namespace
