// Store: the local test store with its purchase policy, and the scripted fake; every answer names its product.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/Services/DesktopStore.h"
#include "engine/Services/FakeStore.h"

namespace {

using Engine::DesktopStore;
using Engine::FakeStore;
using Engine::PurchaseDecision;
using Engine::PurchaseFailureReason;
using Engine::StoreProduct;

// Everything a store reported, in order, as "completed <id>" / "failed <id> <reason>".
struct Recorder {
    std::vector<std::string> log;
    // The handlers capture this, so a recorder must stay at its address for as long as the store
    // can report. It sees only what happens after it is built: one made after initialization has
    // no "initialized" line.
    explicit Recorder(Engine::IStore& store) {
        store.Initialized().Add([this] { log.push_back("initialized"); });
        store.PurchaseCompleted().Add([this](std::string id) { log.push_back("completed " + id); });
        store.PurchaseFailed().Add([this](std::string id, PurchaseFailureReason why) {
            log.push_back("failed " + id + " " + std::to_string(static_cast<int>(why)));
        });
    }
};

// Builds the same line as the recorder's failure handler, so the two formats have to change
// together.
std::string Failed(const std::string& id, PurchaseFailureReason why) {
    return "failed " + id + " " + std::to_string(static_cast<int>(why));
}

// The desktop store answers through the dispatcher: each Drain below is the next frame.
void NextFrame() { Engine::MainThread::Drain(); }

class DesktopStoreTest : public ServicesTest::ServicesFixture {};

const std::vector<StoreProduct> kTable = {{"gems.small", "0,99 €"}, {"gems.big", "4,99 €"}, {"disable.ads", "2,99 €"}};

TEST_F(DesktopStoreTest, ProductsComeFromTheTableForTheIdsAsked) {
    DesktopStore store(kTable);
    Recorder events(store);
    EXPECT_FALSE(store.IsInitialized());
    EXPECT_EQ(store.GetProduct("gems.small"), nullptr);
    // Four ids go in: one is not in the table and one is repeated, and neither may add a product.
    store.Initialize({"disable.ads", "unknown.product", "gems.small", "gems.small"});
    // Initialize only starts the work. The store counts as ready from the next frame, even though
    // its table is local.
    EXPECT_FALSE(store.IsInitialized());
    NextFrame();
    EXPECT_TRUE(store.IsInitialized());
    EXPECT_EQ(events.log, std::vector<std::string>{"initialized"});
    ASSERT_NE(store.GetProduct("gems.small"), nullptr);
    EXPECT_EQ(store.GetProduct("gems.small")->localizedPriceString, "0,99 €");
    EXPECT_EQ(store.GetProduct("gems.big"), nullptr);  // in the table but not asked for
    EXPECT_EQ(store.GetProduct("unknown.product"), nullptr);
    ASSERT_EQ(store.Products().size(), 2u);
    // Products keep the order in which they were asked for: "disable.ads" is last in the table but
    // first in the request.
    EXPECT_EQ(store.Products()[0].id, "disable.ads");
}

TEST_F(DesktopStoreTest, EachDecisionEndsThePurchaseWithItsProductId) {
    struct Case {
        PurchaseDecision decision;
        std::string expected;
    };
    const Case cases[] = {
        {PurchaseDecision::Confirm, "completed gems.big"},
        {PurchaseDecision::Cancel, Failed("gems.big", PurchaseFailureReason::UserCancelled)},
        {PurchaseDecision::Decline, Failed("gems.big", PurchaseFailureReason::PaymentDeclined)},
    };
    for (const Case& c : cases) {
        // Adds the expected line to any failure message, which tells the three rounds of the loop
        // apart.
        SCOPED_TRACE(c.expected);
        std::vector<std::string> asked;
        DesktopStore store(kTable, [&](const StoreProduct& p, std::function<void(PurchaseDecision)> decide) {
            asked.push_back(p.id + " " + p.localizedPriceString);
            // Answers from inside Purchase, the earliest a decision can come.
            decide(c.decision);
        });
        store.Initialize({"gems.small", "gems.big"});
        NextFrame();
        // Attached after initialization, so the log holds nothing but the outcome of the purchase.
        Recorder events(store);
        store.Purchase("gems.big");
        EXPECT_EQ(asked, std::vector<std::string>{"gems.big 4,99 €"});
        // The decision has already been made here, yet listeners hear of it only in the next frame
        // and are never called from inside Purchase.
        EXPECT_TRUE(events.log.empty());
        NextFrame();
        EXPECT_EQ(events.log, std::vector<std::string>{c.expected});
    }
}

TEST_F(DesktopStoreTest, HeadlessDefaultConfirmsEveryPurchase) {
    // Built without a decision callback, so there is nobody to ask and purchases are confirmed.
    DesktopStore store(kTable);
    store.Initialize({"gems.small", "disable.ads"});
    NextFrame();
    Recorder events(store);
    // Two different products may be bought in the same frame, and both are reported in the order
    // of the calls. The third purchase shows that a product can be bought again once it has
    // completed.
    store.Purchase("gems.small");
    store.Purchase("disable.ads");
    NextFrame();
    store.Purchase("gems.small");
    NextFrame();
    EXPECT_EQ(events.log,
              (std::vector<std::string>{"completed gems.small", "completed disable.ads", "completed gems.small"}));
}

TEST_F(DesktopStoreTest, PurchasesThatCannotStartFailAtOnce) {
    DesktopStore store(kTable);
    Recorder events(store);
    // Made before Initialize, so the reason is that purchasing is unavailable, and the failure is
    // logged ahead of "initialized".
    store.Purchase("gems.small");
    store.Initialize({"gems.small"});
    NextFrame();
    // The product is in the table but was not requested, so for this store it does not exist and
    // the reason is a different one.
    store.Purchase("gems.big");
    NextFrame();
    EXPECT_EQ(events.log, (std::vector<std::string>{Failed("gems.small", PurchaseFailureReason::PurchasingUnavailable),
                                                    "initialized",
                                                    Failed("gems.big", PurchaseFailureReason::ProductUnavailable)}));
}

TEST_F(DesktopStoreTest, APlayerAnswerCanComeLaterAndOnlyTheFirstCounts) {
    // Keeps the decision callbacks so the test can answer when it likes. They deliberately outlive
    // the store, which is held by pointer so that it can be destroyed partway through.
    std::vector<std::function<void(PurchaseDecision)>> waiting;
    auto store = std::make_unique<DesktopStore>(kTable, [&](const StoreProduct&, std::function<void(PurchaseDecision)> d) {
        waiting.push_back(std::move(d));
    });
    store->Initialize({"gems.small", "gems.big"});
    NextFrame();
    Recorder events(*store);
    store->Purchase("gems.small");
    store->Purchase("gems.small");  // the first one is still being decided
    store->Purchase("gems.big");
    NextFrame();
    EXPECT_EQ(events.log, std::vector<std::string>{Failed("gems.small", PurchaseFailureReason::ExistingPurchasePending)});
    // Three purchases but two questions: the repeated one was refused before the player was asked.
    ASSERT_EQ(waiting.size(), 2u);

    // Answered in the reverse order of purchase. The log follows the answers, so the cancelled
    // "gems.big" comes before the completed "gems.small".
    waiting[1](PurchaseDecision::Cancel);
    waiting[0](PurchaseDecision::Confirm);
    waiting[0](PurchaseDecision::Cancel);  // ignored
    NextFrame();
    EXPECT_EQ(events.log, (std::vector<std::string>{Failed("gems.small", PurchaseFailureReason::ExistingPurchasePending),
                                                    Failed("gems.big", PurchaseFailureReason::UserCancelled),
                                                    "completed gems.small"}));
    // Decided, so the product can be bought again.
    store->Purchase("gems.small");
    ASSERT_EQ(waiting.size(), 3u);

    // Answers after the store is gone are dropped, not a crash: one decided now, one already queued.
    waiting[2](PurchaseDecision::Confirm);
    // The confirmation just given is still queued when the store goes away. The second call then
    // reaches a callback whose store no longer exists.
    store.reset();
    waiting[2](PurchaseDecision::Confirm);
    NextFrame();
    // Still the three lines from before, so neither late answer was reported.
    EXPECT_EQ(events.log.size(), 3u);
}

TEST(FakeStoreTest, PurchasesWaitUntilToldAndAnswerAsScriptedPerProduct) {
    FakeStore store;
    Recorder events(store);
    store.Initialize({"gems.small", "gems.big", "disable.ads"});
    EXPECT_EQ(store.RequestedProductIds().size(), 3u);
    EXPECT_FALSE(store.IsInitialized());
    EXPECT_TRUE(events.log.empty());
    // Here the test supplies the product table and decides when initialization ends. The event
    // arrives at once, without a Drain.
    store.CompleteInitialization({{"gems.small", "1 $"}});
    EXPECT_EQ(store.GetProduct("gems.small")->localizedPriceString, "1 $");

    // Scripts the outcome for one product. "gems.small" gets no script and completes, which is the
    // default answer.
    store.SetAnswer("gems.big", FakeStore::Answer::Fail(PurchaseFailureReason::UserCancelled));
    store.SetAnswer("disable.ads", FakeStore::Answer::Fail(PurchaseFailureReason::PaymentDeclined));
    store.Purchase("gems.small");
    store.Purchase("gems.big");
    store.Purchase("disable.ads");
    store.Purchase("gems.small");
    EXPECT_EQ(events.log, std::vector<std::string>{"initialized"});
    // All four wait, including both purchases of "gems.small". Unlike the desktop store, the fake
    // does not refuse a second purchase of a product that is still pending.
    EXPECT_EQ(store.WaitingPurchases().size(), 4u);

    EXPECT_TRUE(store.AnswerPurchase("disable.ads"));
    EXPECT_FALSE(store.AnswerPurchase("disable.ads"));  // nothing of it waits any more
    // Three of the four are left after the single answer above. They are answered in the order of
    // purchase, so "gems.big" fails between the two completed purchases of "gems.small".
    EXPECT_EQ(store.AnswerAll(), 3);
    EXPECT_EQ(events.log, (std::vector<std::string>{"initialized",
                                                    Failed("disable.ads", PurchaseFailureReason::PaymentDeclined),
                                                    "completed gems.small",
                                                    Failed("gems.big", PurchaseFailureReason::UserCancelled),
                                                    "completed gems.small"}));
}

}  // namespace
