// The start-up offers shown one at a time, in order, each deciding whether it wants to appear.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Purchasing/Offers/Common/OfferQueue.h"

namespace {

using Game::Purchasing::Offers::Common::IOfferMaker;
using Game::Purchasing::Offers::Common::OfferQueue;

// Declines returns false from TryMakeOffer, Accepts returns true and stays up until the test
// closes it, and ClosesInOpen raises Closed from inside Open, so the queue is told to move on
// before its own call to Open has returned.
enum class Kind { Declines, Accepts, ClosesInOpen };

class ScriptedOffer : public IOfferMaker {
public:
    // The log is held by reference and shared by the offers of a case, so one list shows the order
    // of calls across offers. It has to outlive them.
    ScriptedOffer(std::string name, Kind kind, std::vector<std::string>& log)
        : name_(std::move(name)), kind_(kind), log_(log) {}
    Engine::Sink<>& Closed() override { return closed_; }
    bool TryMakeOffer() override {
        log_.push_back("try " + name_);
        return kind_ != Kind::Declines;
    }
    void Open() override {
        log_.push_back("open " + name_);
        if (kind_ == Kind::ClosesInOpen) Close();
    }
    void Close() { closed_.Raise(); }

private:
    std::string name_;
    Kind kind_;
    std::vector<std::string>& log_;
    Engine::Event<> closed_;
};

using Log = std::vector<std::string>;

TEST(OfferQueueTest, OffersAppearOneAfterTheOtherAndDecliningOnesAreDropped) {
    struct Case {
        const char* what;
        std::vector<Kind> kinds;
        Log afterAdding;
        Log afterFirstClose;  // the offer shown after adding is closed
        Log afterSecondClose;
    };
    const Case cases[] = {
        {"A declines, B and C accept",
         {Kind::Declines, Kind::Accepts, Kind::Accepts},
         {"try A", "try B", "open B"},
         {"try C", "open C"},
         {}},
        {"A accepts, B declines, C accepts",
         {Kind::Accepts, Kind::Declines, Kind::Accepts},
         {"try A", "open A"},
         {"try B", "try C", "open C"},
         {}},
        {"A has nothing to show, B accepts, C accepts",
         {Kind::ClosesInOpen, Kind::Accepts, Kind::Accepts},
         {"try A", "open A", "try B", "open B"},
         {"try C", "open C"},
         {}},
        {"every offer declines", {Kind::Declines, Kind::Declines}, {"try A", "try B"}, {}, {}},
        {"no offers", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Log log;
        std::vector<std::unique_ptr<ScriptedOffer>> offers;
        // Declared after the offers, so it is destroyed first, while the raw pointers passed to
        // Add still point to live offers.
        OfferQueue queue;
        for (std::size_t i = 0; i < c.kinds.size(); ++i)
            offers.push_back(std::make_unique<ScriptedOffer>(std::string(1, char('A' + i)), c.kinds[i], log));
        for (auto& offer : offers) queue.Add(offer.get());
        EXPECT_EQ(log, c.afterAdding);
        // Both rounds run for each case. Once the queue is idle Current() is null, nothing is
        // closed and the log must stay empty. In the first case closing B logs "try C", "open C",
        // and closing C logs nothing.
        for (const Log* expected : {&c.afterFirstClose, &c.afterSecondClose}) {
            log.clear();
            if (auto* current = static_cast<ScriptedOffer*>(queue.Current())) current->Close();
            EXPECT_EQ(log, *expected);
        }
        EXPECT_EQ(queue.Current(), nullptr) << "idle at the end";
    }
}

TEST(OfferQueueTest, AClosedOfferNoLongerMovesTheQueue) {
    Log log;
    ScriptedOffer a("A", Kind::Accepts, log), b("B", Kind::Accepts, log);
    OfferQueue queue;
    queue.Add(&a);
    queue.Add(&b);
    a.Close();
    // The first close has already logged B's try and open. Clearing them means that anything in
    // the log afterwards comes from the repeated close.
    log.clear();
    a.Close();  // a late second Closed from the first offer
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(queue.Current(), &b);
}

}  // namespace
