// Big-number save record and short interface text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Kelbo/ScientificNotation/ScientificNotationData.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "engine/Resources/Json.h"

using Kelbo::ScientificNotation::ScientificNotationData;
using Kelbo::ScientificNotation::ScientificNotationExtension;

namespace {

struct TextCase {
    double value;
    const char* text;
};

TEST(ScientificNotationExtensionTest, ShortTexts) {
    const double inf = std::numeric_limits<double>::infinity();
    // Below 1000 the fraction is simply cut. From 1000 on, the value is scaled by thousands and
    // cut to two decimals: 12345 is 12.345 K and reads 12.34K. After K, M, B and T come letter
    // pairs, aa at 10^15 and one pair further for each factor of 1000. The largest double is
    // 179.76 * 10^306, which is (306 - 15) / 3 = 97 pairs after aa; 97 = 3 * 26 + 19 gives d and
    // t.
    const TextCase cases[] = {
        {0, "0"},
        {0.7, "0"},
        {999.9, "999"},
        {-5.7, "-5"},
        {1000, "1.00K"},
        {1999, "1.99K"},        // cut, not rounded
        {1999.6, "2.00K"},      // the whole number is rounded first
        {12345, "12.34K"},
        {123456, "123.45K"},
        {1234567, "1.23M"},
        {1e9, "1.00B"},
        {1e12, "1.00T"},
        {999.9e12, "999.90T"},
        {1e15, "1.00aa"},
        {1e18, "1.00ab"},
        {1.5e20, "150.00ab"},
        {1e21, "1.00ac"},
        {1e93, "1.00ba"},       // the pair after az
        {-1500, "-1.50K"},
        {-1234567, "-1.23M"},
        // Just below a power of ten the rounded number has one digit more.
        {9999.6, "10.00K"},
        {99999.6, "100.00K"},
        {999999.6, "1.00M"},
        {999999999999999872.0, "1.00ab"},  // 15 significant digits round it up to 10^18
        {std::numeric_limits<double>::max(), "179.76dt"},
        {std::nan(""), "NaN"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(ScientificNotationExtension::ToScnString(c.value), c.text) << "value " << c.value;
    }
}

TEST(ScientificNotationExtensionTest, IntegerOverloadsUseTheDoubleText) {
    EXPECT_EQ(ScientificNotationExtension::ToScnString(1234567), "1.23M");
    // The smallest int has no positive counterpart in int, so the sign must be taken off after the
    // conversion to double.
    EXPECT_EQ(ScientificNotationExtension::ToScnString(std::numeric_limits<int>::min()), "-2.14B");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(std::int64_t{999}), "999");
    EXPECT_EQ(ScientificNotationExtension::ToScnString(std::numeric_limits<std::int64_t>::max()), "9.22ab");
}

struct DigitsCase {
    double value;
    int digits;
    const char* text;
};

TEST(ScientificNotationExtensionTest, DigitsTexts) {
    // The digits count matters only for values below 1000; 1500 keeps its two decimals whether 2
    // or 0 is asked for. 0.125 and 0.375 are exact in binary, so they are true midpoints and go to
    // the even digit, 0.12 and 0.38. A value that rounds to zero loses its minus sign.
    const DigitsCase cases[] = {
        {12.345, 0, "12"},
        {2.5, 0, "2"},        // midpoint to even
        {3.5, 0, "4"},
        {-2.5, 0, "-2"},
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {1.1, 2, "1.1"},      // no trailing zeros
        {7, 3, "7"},
        {-999.994, 2, "-999.99"},
        {-0.3, 0, "0"},
        {999.999, 2, "1000"}, // plain below 1000 before rounding
        {1500, 2, "1.50K"},
        {-1500, 0, "-1.50K"},
        {0.5, -3, "0"},       // digits below 0 count as 0
        {std::nan(""), 2, "NaN"},
    };
    for (const DigitsCase& c : cases) {
        EXPECT_EQ(ScientificNotationExtension::ToScnString(c.value, c.digits), c.text)
            << "value " << c.value << " digits " << c.digits;
    }
}

TEST(ScientificNotationDataTest, SplitsAnOrderFromTenToTheFourteenOn) {
    struct Case {
        double value;
        double mantissa;
        int order;
    };
    // 10^14 itself still fits in the mantissa with order 0; 2.5e20 is brought down to 2.5e14 with
    // order 6. Negative values are kept whole, whatever their size.
    const Case cases[] = {
        {1850, 1850, 0},
        {1e14, 1e14, 0},
        {2.5e20, 2.5e14, 6},
        {0, 0, 0},
        {-5e20, -5e20, 0},
    };
    for (const Case& c : cases) {
        const ScientificNotationData data(c.value);
        EXPECT_EQ(data.Mantissa, c.mantissa) << "value " << c.value;
        EXPECT_EQ(data.Order, c.order) << "value " << c.value;
        EXPECT_EQ(data.ToDouble(), c.value) << "value " << c.value;
    }
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ScientificNotationData(inf).Order, 0);
    EXPECT_EQ(ScientificNotationData(std::nan("")).Order, 0);

    const ScientificNotationData big(std::numeric_limits<double>::max());
    // The largest double is about 1.8 * 10^308, and 308 - 14 = 294.
    EXPECT_EQ(big.Order, 294);
    // Scaling by 10^294 and back may change the last bits, so the ratio is compared and not the
    // value: neighbouring doubles of this size lie about 2 * 10^292 apart.
    EXPECT_NEAR(big.ToDouble() / std::numeric_limits<double>::max(), 1.0, 1e-15);
}

TEST(ScientificNotationDataTest, JsonRoundTrip) {
    const ScientificNotationData data(2.5e20);
    const std::string text = Engine::ToJsonText(data);
    // Position 1 is right after the opening brace, so Mantissa must be the first key, with no
    // space before it.
    EXPECT_EQ(text.find("\"Mantissa\""), 1u);
    EXPECT_LT(text.find("\"Mantissa\""), text.find("\"Order\""));
    EXPECT_EQ(Engine::FromJsonText<ScientificNotationData>(text, "test"), data);

    // A record without Order still loads, and the order stays 0.
    const auto partial = Engine::FromJsonText<ScientificNotationData>(R"({"Mantissa":12.5})", "test");
    EXPECT_EQ(partial.Mantissa, 12.5);
    EXPECT_EQ(partial.Order, 0);
}

}  // namespace
