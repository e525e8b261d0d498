// Composite formatting of localized patterns and the default number texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Kelbo/Localization/NumberText.h"
#include "Kelbo/Localization/StringFormat.h"

namespace {

using Kelbo::Localization::FormatArgument;
using Kelbo::Localization::NumberText;
using Kelbo::Localization::StringFormat;

// Runs tables of pattern, arguments and expected text through StringFormat::Format, then checks
// its overload for lists of strings and the plain number texts of NumberText. The arguments mix
// integers, floats, doubles and strings, because the type decides whether a specifier applies:
// numbers obey it, texts ignore it. A failing row prints its pattern and the loop goes on to the
// next.
struct FormatCase {
    const char* pattern;
    std::vector<FormatArgument> args;
    const char* expected;
};

// D pads with zeros up to the given number of digits and never cuts: 5 becomes 05, 100 stays 100.
// The sign is not counted, so -7 with D3 is -007. A width after the comma pads with spaces, on the
// left when positive and on the right when negative, and a longer text is kept whole.
TEST(StringFormat, PlaceholdersSpecifiersAndFaultyPatterns) {
    // The smallest 64-bit value has no positive counterpart in the same type, so its digits cannot
    // be had by simply negating it.
    const std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
    const FormatCase cases[] = {
        {"{0}{1} : {2:D2}{3}", {std::int64_t{1}, "d", 5, "h"}, "1d : 05h"},
        {"{0:D2}:{1:D2}", {100, 0}, "100:00"},
        {"{0:D3}|{0:d}|{0:D}", {-7}, "-007|-7|-7"},
        {"{0:D2}", {smallest}, "-9223372036854775808"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0,5}|{0,-5}|{0,2}", {"ab"}, "   ab|ab   |ab"},
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"closing }} brace", {}, "closing } brace"},
        {"{0:D2} of text", {"7"}, "7 of text"},
        {"{0:N2} unknown specifier", {2.5}, "2.5 unknown specifier"},
        {"{0} {0}", {0.1f}, "0.1 0.1"},
        // A faulty translation stays visible instead of failing the screen.
        {"{1} missing", {"a"}, "{1} missing"},
        {"{x} and {0", {"a"}, "{x} and {0"},
        {"{ 0} and {0,} and {0:D2}", {3}, "{ 0} and {0,} and 03"},
        {"lone } brace", {}, "lone } brace"},
        {"", {"a"}, ""},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(StringFormat::Format(c.pattern, std::span<const FormatArgument>(c.args)), c.expected) << c.pattern;
}

TEST(StringFormat, FixedPointAndPercentSpecifiers) {
    // Values that are not finite ignore the number of decimals and get no percent sign.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const FormatCase cases[] = {
        {"{0}/{1:F0}", {3, 25.0}, "3/25"},
        {"{0:F0} {1:F0} {2:F0} {3:F0} {4:F0}", {2.5, -2.5, 0.5, 1.5, 2.4999}, "3 -3 1 2 2"},  // halves away from 0
        {"{0:F2}|{1:F2}", {1.005, 0.125}, "1.00|0.13"},  // 1.005 is a little less than it reads
        {"{0:F}", {3.14159}, "3.14"},                    // two decimals unless told
        {"{0:f1}", {9.96}, "10.0"},                      // the carry runs into the whole part
        {"{0:F0}|{1:F1}", {-0.4, -0.04}, "0|0.0"},       // no sign on a zero
        {"{0:F0}", {1e20}, "100000000000000000000"},
        {"{0:F3}|{1:F0}", {7, -12}, "7.000|-12"},
        {"{0:F1}", {2.25f}, "2.3"},
        {"{0,6:F1}|{0,-6:F0}|", {2.25}, "   2.3|2     |"},
        {"{0:P0}", {0.35}, "35%"},
        {"{0:P0}", {1.35 - 1}, "35%"},
        {"{0:P0}|{1:P0}|{2:P0}", {0.125, 0.005, -0.001}, "13%|1%|0%"},
        {"{0:P}", {0.1234}, "12.34%"},
        {"{0:p1}", {0.25f}, "25.0%"},
        {"{0:P0}|{1:P0}|{2:P0}", {1, 0, -2}, "100%|0%|-200%"},
        {"{0:F0}|{1:F2}|{2:P0}", {nan, infinity, -infinity}, "NaN|Infinity|-Infinity"},
        {"{0:F2}|{0:P0}", {"abc"}, "abc|abc"},  // texts keep their own form
        {"{0:F0x}|{0:Fx}", {2.5}, "2.5|2.5"},   // not a fixed-point specifier
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(StringFormat::Format(c.pattern, std::span<const FormatArgument>(c.args)), c.expected) << c.pattern;
}

TEST(StringFormat, TextValuesFromAList) {
    EXPECT_EQ(StringFormat::Format("{0} of {1}", std::vector<std::string>{"3", "10"}), "3 of 10");
    EXPECT_EQ(StringFormat::Format("{0:D4}", std::vector<std::string>{"12"}), "12");
}

// The shortest digits that still identify the value in its own type are used: 0.1f gives 0.1, not
// the longer digits it would show as a double. Large values switch to an exponent here, while F0
// above writes 1e20 out in full.
TEST(NumberText, InvariantShortestForm) {
    EXPECT_EQ(NumberText::ToText(-42), "-42");
    EXPECT_EQ(NumberText::ToText(std::int64_t{12345678901234}), "12345678901234");
    EXPECT_EQ(NumberText::ToText(0.1f), "0.1");
    EXPECT_EQ(NumberText::ToText(0.1), "0.1");
    EXPECT_EQ(NumberText::ToText(1234567.5), "1234567.5");  // no group separators
    EXPECT_EQ(NumberText::ToText(2.0), "2");
    EXPECT_EQ(NumberText::ToText(1e21), "1e+21");
    EXPECT_EQ(NumberText::ToText(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberText::ToText(-std::numeric_limits<float>::infinity()), "-Infinity");
}

}  // namespace
