// Numbers read into record fields must fit them: out of range is refused naming the field, never wrapped.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Resources/Json.h"

namespace {

// Reads number texts into a record with one field for each numeric target: int, 64-bit integer,
// double and enum. One test walks a table of accepted and refused texts and looks for the field
// name and a key phrase in the message; the other checks that accepted extremes arrive unchanged.
enum class Mode { Off = 0, On = 1 };

struct Fields {
    int Count = 0;
    std::int64_t Stamp = 0;
    double Money = 0;
    Mode Kind = Mode::Off;
};
ENGINE_JSON_RECORD(Fields, Count, Stamp, Money, Kind)

struct Case {
    const char* text;
    const char* field;  // empty: the text reads
    const char* words;  // what the refusal says is wrong
};

TEST(JsonNumberRange, NumbersThatDoNotFitTheirFieldAreRefusedNamingTheField) {
    // The first rows sit exactly on the limits and must read; 9223372036854775808 is one past the
    // 64-bit maximum and must not.
    const Case cases[] = {
        {R"({"Count":2147483647,"Stamp":9223372036854775807,"Money":1e308,"Kind":1})", "", ""},
        {R"({"Count":-2147483648,"Stamp":-9223372036854775808})", "", ""},
        {R"({"Count":12.9})", "", ""},  // an integer field keeps the whole part
        {R"({"Count":1e30})", "Count", "too large"},
        {R"({"Count":3000000000})", "Count", "too large"},
        {R"({"Count":-3000000000})", "Count", "too small"},
        {R"({"Count":-1e30})", "Count", "too small"},
        {R"({"Stamp":9223372036854775808})", "Stamp", "too large"},
        {R"({"Stamp":1e19})", "Stamp", "too large"},
        {R"({"Kind":1e30})", "Kind", "too large"},
        {R"({"Count":"7"})", "Count", "number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Rows without a field name expect success, so they skip the message checks below.
        if (std::string(c.field).empty()) {
            EXPECT_NO_THROW((void)Engine::FromJsonText<Fields>(c.text, "test"));
            continue;
        }
        try {
            (void)Engine::FromJsonText<Fields>(c.text, "test");
            ADD_FAILURE() << "read without complaint";
        } catch (const std::exception& e) {
            // Caught as std::exception because range and kind errors share this table, so only the
            // text is compared.
            const std::string message = e.what();
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
            EXPECT_NE(message.find(c.words), std::string::npos) << message;
        }
    }
}

TEST(JsonNumberRange, ValuesInRangeReadExactly) {
    const Fields f = Engine::FromJsonText<Fields>(
        R"({"Count":-2147483648,"Stamp":9223372036854775807,"Money":0.1,"Kind":1})", "test");
    EXPECT_EQ(f.Count, -2147483648);
    // A double cannot hold this value and would round it up to 2^63, so an exact match shows the
    // integer was not passed through floating point.
    EXPECT_EQ(f.Stamp, INT64_MAX);
    EXPECT_EQ(f.Money, 0.1);
    EXPECT_EQ(f.Kind, Mode::On);
}

}  // namespace
