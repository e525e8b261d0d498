// Currencies: whole-unit money charging, refused negative additions and reported shortfalls.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "EventRecorder.h"
#include "Kelbo/Common/Currency/DoubleCurrency.h"
#include "Kelbo/Common/Currency/IntCurrency.h"
#include "Kelbo/Common/Currency/LongCurrency.h"

using namespace Kelbo::Common::Currency;
using KelboTests::EventRecorder;
using KelboTests::Lines;

namespace {

// Runs the int, double and 64-bit currencies through spending, adding and setting, and compares
// both the stored amount and the exact event lines. ListenAll subscribes one EventRecorder to
// three events of a currency, so a test sees their relative order as well as their arguments. Take
// empties the record, so each comparison covers only what was raised since the previous one. The
// last test drives a subclass through ICurrency to show that an overridden Set is the one that
// runs.
template <class C>
void ListenAll(EventRecorder& rec, C& currency) {
    // The handlers keep a pointer to rec, so the currency must not raise an event after rec is
    // destroyed.
    rec.Listen(currency.ValueChanged(), "ValueChanged");
    rec.Listen(currency.Added(), "Added");
    rec.Listen(currency.FailedSpend(), "FailedSpend");
}

}  // namespace

TEST(IntCurrency, SpendsWhatItHasAndReportsTheShortfallOtherwise) {
    IntCurrency gems(10);
    EventRecorder rec;
    ListenAll(rec, gems);
    EXPECT_FALSE(gems.TrySpend(11));
    EXPECT_EQ(gems.Value(), 10);
    // The event carries the missing part of the price, 11 - 10 = 1, and a refusal raises no
    // ValueChanged.
    EXPECT_EQ(rec.Take(), (Lines{"FailedSpend(1)"}));

    EXPECT_TRUE(gems.CheckSpend(10));
    EXPECT_FALSE(gems.CheckSpend(11));
    EXPECT_TRUE(gems.TrySpend(10));
    EXPECT_EQ(gems.Value(), 0);
    // Only the paid spend shows up here: both CheckSpend calls raised nothing.
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(0)"}));
}

TEST(IntCurrency, ANegativePriceIsNotExaminedAndCredits) {
    IntCurrency gems(10);
    EXPECT_TRUE(gems.TrySpend(-3));
    // The price is subtracted as it stands: 10 - (-3) = 13.
    EXPECT_EQ(gems.Value(), 13);
}

// Both sides drop their fraction before they are compared, and the whole part of the price is what
// gets subtracted. So 99.7 pays for 99.9 as 99 against 99 and keeps 0.7, while 100.2 needs 100 and
// falls 1 short. A price of 0.4 charges 0 yet still raises ValueChanged.
TEST(DoubleCurrency, ComparesAndChargesWholeUnitsOnly) {
    struct Case {
        double amount;
        double price;
        bool paid;
        double left;
        std::string events;
    };
    const Case cases[] = {
        {99.7, 99.9, true, 0.7, "ValueChanged(0.7)"},
        {99.7, 100.2, false, 99.7, "FailedSpend(1)"},
        {5.5, 0.4, true, 5.5, "ValueChanged(5.5)"},
        {5.5, 5.99, true, 0.5, "ValueChanged(0.5)"},
        {0.9, 1.0, false, 0.9, "FailedSpend(1)"},
        {1000.0, 1e6 + 0.5, false, 1000.0, "FailedSpend(999000)"},
    };
    for (const Case& c : cases) {
        DoubleCurrency money(c.amount);
        EventRecorder rec;
        ListenAll(rec, money);
        EXPECT_EQ(money.CheckSpend(c.price), c.paid) << c.amount << " for " << c.price;
        EXPECT_EQ(money.TrySpend(c.price), c.paid) << c.amount << " for " << c.price;
        // 99.7 - 99 is not exactly 0.7 in binary, hence the tolerance.
        EXPECT_NEAR(money.Value(), c.left, 1e-9) << c.amount << " for " << c.price;
        EXPECT_EQ(rec.Take(), (Lines{c.events})) << c.amount << " for " << c.price;
    }
}

TEST(Currencies, AddAnnouncesTheNewAmountThenTheAdditionAndAddSilentOnlyTheAmount) {
    IntCurrency gems(3);
    DoubleCurrency money(1.5);
    LongCurrency wide(7);
    EventRecorder ints, doubles, longs;
    ListenAll(ints, gems);
    ListenAll(doubles, money);
    ListenAll(longs, wide);

    gems.Add(0);
    gems.AddSilent(5);
    money.Add(0.5);
    money.AddSilent(5);
    // LongCurrency takes a negative addition, 7 - 5 = 2, and reports it in Added with its sign.
    wide.Add(-5);
    wide.AddSilent(-1);
    EXPECT_EQ(ints.Take(), (Lines{"ValueChanged(3)", "Added(0)", "ValueChanged(8)"}));
    EXPECT_EQ(doubles.Take(), (Lines{"ValueChanged(2)", "Added(0.5)", "ValueChanged(7)"}));
    EXPECT_EQ(longs.Take(), (Lines{"ValueChanged(2)", "Added(-5)", "ValueChanged(1)"}));
}

TEST(Currencies, NegativeAdditionsAreRefusedByIntAndDoubleWithoutAnyChange) {
    IntCurrency gems(3);
    DoubleCurrency money(1.5);
    EventRecorder rec;
    ListenAll(rec, gems);
    ListenAll(rec, money);
    const auto expectRefused = [](auto&& add) {
        try {
            add();
            ADD_FAILURE() << "negative addition accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "The value cannot be less than zero");
        }
    };
    expectRefused([&] { gems.Add(-1); });
    expectRefused([&] { gems.AddSilent(-1); });
    expectRefused([&] { money.Add(-0.01); });
    expectRefused([&] { money.AddSilent(-0.01); });
    EXPECT_EQ(gems.Value(), 3);
    EXPECT_EQ(money.Value(), 1.5);
    // rec listens to both currencies, so this one check covers all four refused calls.
    EXPECT_TRUE(rec.Take().empty());
}

TEST(Currencies, SetStoresAnySignAndAlwaysAnnounces) {
    IntCurrency gems(0);
    EventRecorder rec;
    ListenAll(rec, gems);
    gems.Set(-5);
    gems.Set(-5);
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(-5)", "ValueChanged(-5)"}));
    EXPECT_FALSE(gems.TrySpend(1));
    // The shortfall is counted from the negative amount: 1 - (-5) = 6.
    EXPECT_EQ(rec.Take(), (Lines{"FailedSpend(6)"}));
}

TEST(Currencies, IntAndLongAmountsWrapAroundInsteadOfOverflowing) {
    IntCurrency gems(std::numeric_limits<int>::max());
    gems.Add(1);
    EXPECT_EQ(gems.Value(), std::numeric_limits<int>::min());

    LongCurrency wide(std::numeric_limits<std::int64_t>::min());
    wide.Add(-1);
    EXPECT_EQ(wide.Value(), std::numeric_limits<std::int64_t>::max());
    // The maximum covers the minimum, so the spend goes through, and 2^63 - 1 + 2^63 = 2^64 - 1
    // wraps to -1 in 64 bits.
    EXPECT_TRUE(wide.TrySpend(std::numeric_limits<std::int64_t>::min()));
    EXPECT_EQ(wide.Value(), -1);
}

TEST(Currencies, LongSpendsLikeInt) {
    LongCurrency wide(std::int64_t{1} << 40);
    EventRecorder rec;
    ListenAll(rec, wide);
    // The amounts need more than 32 bits, so narrowing either one to int would change the
    // shortfall of 2.
    EXPECT_FALSE(wide.TrySpend((std::int64_t{1} << 40) + 2));
    EXPECT_TRUE(wide.TrySpend(std::int64_t{1} << 40));
    EXPECT_EQ(rec.Take(), (Lines{"FailedSpend(2)", "ValueChanged(0)"}));
}

namespace {

// A derived currency, as the ad coupons are: its overrides run through the interface too.
class CountingCurrency : public IntCurrency {
public:
    CountingCurrency() : IntCurrency(0) {}
    void Set(int value) override {
        ++sets;
        // The base call does the storing; without it Value() would stay 0.
        IntCurrency::Set(value);
    }
    int sets = 0;
};

}  // namespace

TEST(Currencies, IntCurrencyOperationsCanBeOverridden) {
    CountingCurrency coupons;
    ICurrency<int>& currency = coupons;
    currency.Set(4);
    // The call went through an ICurrency reference, so a count of 1 needs Set to be virtual there.
    EXPECT_EQ(coupons.sets, 1);
    EXPECT_EQ(currency.Value(), 4);
}
