// Clamped progress counters and the progress of a currency toward a changing target.
#include <gtest/gtest.h>

#include <stdexcept>

#include "EventRecorder.h"
#include "Kelbo/Common/Currency/IntCurrency.h"
#include "Kelbo/Common/Progress/IntChangeableProgress.h"
#include "Kelbo/Common/Progress/IntProgress.h"
#include "Kelbo/Common/Values/IntValue.h"

using namespace Kelbo::Common::Progress;
using Kelbo::Common::Currency::IntCurrency;
using Kelbo::Common::Values::IntValue;
using KelboTests::EventRecorder;
using KelboTests::Lines;

// Exercises two progress counters through the values they hold and the events they raise. One
// keeps its count between 0 and a fixed target; the other reads a stock and a price that live
// outside it and checks again when either changes. The recorder turns each raise into a text line,
// and Take hands back the lines gathered since the previous Take, so both order and silence are
// compared.
TEST(IntProgress, ReportsFullOnceAndResetEmpties) {
    IntProgress progress(3, 5);
    EventRecorder rec;
    rec.Listen(progress.Fulled, "Fulled");
    EXPECT_FALSE(progress.IsFull());

    // 3 + 4 = 7 is cut to 5 and raises Fulled(true). Fullness then latches: falling to 3 leaves it
    // set, so Add(10) brings no second event.
    progress.Add(4);
    EXPECT_EQ(progress.Current(), 5);
    progress.Add(-2);
    EXPECT_EQ(progress.Current(), 3);
    EXPECT_TRUE(progress.IsFull());
    progress.Add(10);
    EXPECT_EQ(rec.Take(), (Lines{"Fulled(true)"}));

    progress.Reset();
    EXPECT_EQ(progress.Current(), 0);
    EXPECT_FALSE(progress.IsFull());
    progress.Reset();
    EXPECT_EQ(rec.Take(), (Lines{"Fulled(false)"}));

    progress.Add(-7);
    EXPECT_EQ(progress.Current(), 0);
    EXPECT_EQ(progress.Target(), 5);
}

TEST(IntProgress, BuiltAtItsTargetIsFullAtOnce) {
    EXPECT_TRUE(IntProgress(0, 0).IsFull());
    EXPECT_TRUE(IntProgress(9, 4).IsFull());
    EXPECT_EQ(IntProgress(9, 4).Current(), 4);
    EXPECT_FALSE(IntProgress(-1, 4).IsFull());
}

TEST(IntProgress, ANegativeTargetIsAnInvalidArgument) {
    EXPECT_THROW(IntProgress(0, -1), std::invalid_argument);
}

TEST(IntChangeableProgress, WithOverflowTheCurrencyKeepsItsSurplusAndEveryChangeIsReported) {
    IntCurrency stock(7);
    IntValue price(5);
    IntChangeableProgress<IntValue> progress(&stock, &price, true);
    EXPECT_TRUE(progress.IsFull());
    EXPECT_EQ(stock.Value(), 7);

    EventRecorder rec;
    rec.Listen(progress.Changed, "Changed");
    rec.Listen(progress.FullChanged(), "FullChanged");
    stock.Add(1);
    price.Set(6);
    price.Set(10);
    // Add goes to the stock, 8 + 2 = 10, and Changed comes before FullChanged.
    progress.Add(2);
    EXPECT_EQ(rec.Take(), (Lines{"Changed(8,5)", "Changed(8,6)", "Changed(8,10)", "FullChanged(false)",
                                 "Changed(10,10)", "FullChanged(true)"}));
    EXPECT_EQ(progress.GetValues(), (std::pair<int, int>{10, 10}));
    EXPECT_EQ(progress.Current(), &stock);
}

TEST(IntChangeableProgress, WithoutOverflowTheSurplusIsCutDuringConstruction) {
    IntCurrency stock(7);
    IntValue price(5);
    EventRecorder currency;
    // Listens before the progress exists, because the cut from 7 to 5 happens in its constructor.
    currency.Listen(stock.ValueChanged(), "Stock");
    IntChangeableProgress<IntValue> progress(&stock, &price, false);
    EXPECT_EQ(stock.Value(), 5);
    EXPECT_TRUE(progress.IsFull());
    EXPECT_EQ(currency.Take(), (Lines{"Stock(5)"}));
}

TEST(IntChangeableProgress, ALaterCutRunsTheCheckAgainInsideItself) {
    IntCurrency stock(1);
    IntValue price(5);
    IntChangeableProgress<IntValue> progress(&stock, &price, false);
    EXPECT_FALSE(progress.IsFull());
    EventRecorder rec;
    rec.Listen(progress.Changed, "Changed");
    rec.Listen(progress.FullChanged(), "FullChanged");
    // 1 + 6 = 7 exceeds 5, so the stock is cut, and that write starts a nested check. The nested
    // check reports first and turns full; the outer one then reports the same 5 and finds fullness
    // unchanged.
    stock.Add(6);
    EXPECT_EQ(stock.Value(), 5);
    EXPECT_EQ(rec.Take(), (Lines{"Changed(5,5)", "FullChanged(true)", "Changed(5,5)"}));
    EXPECT_THROW(progress.Add(-1), std::invalid_argument);
}
