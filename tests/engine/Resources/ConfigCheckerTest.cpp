// Reading configuration records: a number that does not fit its field or a value of the wrong kind is refused with
// the path of the field, and the configuration checker turns that into "<file>: <record> in field <path>: <what>".
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Resources/ConfigChecker.h"
#include "engine/Resources/Json.h"

namespace {

// Feeds small JSON texts to two record types and pins the exception type, the field path and the
// wording that come back. The conversion tests call FromJsonText directly and look inside the
// JsonFieldError; the checker tests expect a ResourceError whose message puts the file and record
// in front of the same reason. The helpers hand back strings instead of asserting, so a failed
// comparison prints the message that was really produced.
enum class Shade { None = 0, Dark = 2 };

struct Leg {
    // The checker quotes this value to identify a list item, as in "(item Id 9)".
    int Id = 0;
    int Seats = 0;
    // Single precision on purpose: 1e39 fits a double but lies above the float maximum of about
    // 3.4e38, so narrowing needs its own range check.
    float Share = 0;
};
ENGINE_JSON_RECORD(Leg, Id, Seats, Share)

struct Line {
    int Id = 0;
    std::int64_t Stamp = 0;
    // Unsigned, so any number below zero gets the wording "must not be negative" instead of a
    // lower limit.
    unsigned Count = 0;
    double Price = 0;
    Shade Colour = Shade::None;
    std::vector<int> Stops;
    std::vector<Leg> Legs;
};
ENGINE_JSON_RECORD(Line, Id, Stamp, Count, Price, Colour, Stops, Legs)

std::string Contains(const std::string& message, const std::vector<std::string>& parts) {
    // Stops at the first part that is absent and returns it with the whole message; an empty
    // result means every part was found, which is why callers compare with "".
    for (const std::string& part : parts)
        if (message.find(part) == std::string::npos) return "\"" + part + "\" is not in: " + message;
    return "";
}

TEST(ConfigRecord, ValuesThatDoNotFitTheirFieldAreRefusedNamingThePathAndWhatIsWrong) {
    struct Case {
        const char* text;
        // Full path from the root record, with list positions counted from 0: the third stop is
        // "Stops[2]".
        std::string field;
        std::vector<std::string> reason;
        bool range;  // JsonRangeError, else JsonTypeError
    };
    // Integer limits are probed one step outside, such as 2147483648 for an int, and also in
    // exponent form, where 9.3e18 exceeds the 64-bit maximum of about 9.22e18. Colour is held to
    // the range of its underlying int, not to its named values.
    const std::vector<Case> cases = {
        {R"({"Id":2147483648})", "Id", {"2147483648 is too large (at most 2147483647)"}, true},
        {R"({"Id":-2147483649})", "Id", {"-2147483649 is too small (at least -2147483648)"}, true},
        {R"({"Id":3e9})", "Id", {"is too large (at most 2147483647)"}, true},
        {R"({"Id":-1e10})", "Id", {"is too small"}, true},
        {R"({"Stamp":9223372036854775808})", "Stamp", {"is too large (at most 9223372036854775807)"}, true},
        {R"({"Stamp":9.3e18})", "Stamp", {"is too large"}, true},
        {R"({"Count":-1})", "Count", {"-1 must not be negative"}, true},
        {R"({"Count":4294967296})", "Count", {"is too large (at most 4294967295)"}, true},
        {R"({"Colour":3000000000})", "Colour", {"is too large"}, true},
        {R"({"Stops":[1,2,5000000000]})", "Stops[2]", {"is too large"}, true},
        {R"({"Legs":[{"Id":4},{"Id":7,"Seats":-3000000000}]})", "Legs[1].Seats", {"is too small"}, true},
        {R"({"Legs":[{"Id":4,"Share":1e39}]})", "Legs[0].Share", {"too large for a single-precision number"}, true},
        {R"({"Id":"seven"})", "Id", {"must be a number, not string"}, false},
        {R"({"Count":true})", "Count", {"must be a number, not boolean"}, false},
        {R"({"Price":{}})", "Price", {"must be a number, not object"}, false},
        {R"({"Stops":5})", "Stops", {"must be a list, not number"}, false},
        {R"({"Legs":[{"Id":1},3]})", "Legs[1]", {"expected an object for Leg"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            (void)Engine::FromJsonText<Line>(c.text, "test");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "read";
        } catch (const Engine::JsonFieldError& e) {
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_EQ(Contains(e.Reason(), c.reason), "");
            // The two casts together require the error to be exactly one of the standard kinds:
            // out_of_range for a number that does not fit, invalid_argument for a value of the
            // wrong kind.
            EXPECT_EQ(dynamic_cast<const std::out_of_range*>(&e) != nullptr, c.range);
            EXPECT_EQ(dynamic_cast<const std::invalid_argument*>(&e) != nullptr, !c.range);
            const auto* error = dynamic_cast<const std::exception*>(&e);
            // Has to be the fatal form, because the next check dereferences the pointer.
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(std::string(error->what()), c.field + ": " + e.Reason());
        }
    }
}

TEST(ConfigRecord, TheEndsOfEachRangeReadAndFractionsOfIntegersAreDropped) {
    // The fraction is dropped before the range is judged: -2147483648.9 lies below the int
    // minimum, yet reads as -2147483648. Dropping goes towards zero, so -7.5 gives -7 and not -8.
    const Line line = Engine::FromJsonText<Line>(
        R"({"Id":-2147483648.9,"Stamp":-9223372036854775808,"Count":4294967295,"Price":-1e308,"Colour":2,)"
        R"("Stops":[2147483647,7.99],"Legs":[{"Id":1,"Seats":-7.5,"Share":3.4e38}]})",
        "test");
    EXPECT_EQ(line.Id, std::numeric_limits<int>::min());
    EXPECT_EQ(line.Stamp, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(line.Count, 4294967295u);
    EXPECT_EQ(line.Price, -1e308);
    EXPECT_EQ(line.Colour, Shade::Dark);
    EXPECT_EQ(line.Stops, (std::vector<int>{2147483647, 7}));
    ASSERT_EQ(line.Legs.size(), 1u);
    EXPECT_EQ(line.Legs[0].Seats, -7);
    EXPECT_FLOAT_EQ(line.Legs[0].Share, 3.4e38f);
    // Exponent form is accepted for a 64-bit field while the value fits; 9.2e18 is exactly
    // representable as a double, so equality can be expected.
    EXPECT_EQ(Engine::FromJsonText<Line>(R"({"Stamp":9.2e18})", "test").Stamp, 9200000000000000000LL);
}

// What the checker throws for a record read from a file.
std::string CheckerMessage(const std::string& text, const Engine::ConfigChecker& check) {
    // Parsing happens inside the try as well. Only a ResourceError becomes text; another exception
    // type passes through and fails the calling test.
    try {
        (void)Engine::ConfigChecker::Convert<Line>(Engine::ParseJsonText(text), check);
    } catch (const Engine::ResourceError& e) {
        return e.what();
    }
    // Marks a successful read, so an expected refusal that does not come shows up as a text
    // mismatch.
    return "(read)";
}

TEST(ConfigChecker, MessagesNameTheFileTheRecordTheFieldAndTheListItem) {
    const Engine::ConfigChecker line("Lines/7.json", "line 7");
    const Engine::ConfigChecker whole("Lines/All.json");
    EXPECT_EQ(CheckerMessage(R"({"Id":7,"Stamp":"soon"})", line),
              "Lines/7.json: line 7 in field Stamp: must be a number, not string");
    // The Id in brackets belongs to the list item holding the bad field, here the second leg, and
    // not to the line, whose Id is 7.
    EXPECT_EQ(CheckerMessage(R"({"Id":7,"Legs":[{"Id":4},{"Id":9,"Seats":3000000000}]})", line),
              "Lines/7.json: line 7 in field Legs[1].Seats (item Id 9): 3000000000 is too large (at most 2147483647)");
    // This leg gives no Id, so the bracketed part is left out rather than showing the default 0.
    EXPECT_EQ(CheckerMessage(R"({"Legs":[{"Seats":3000000000}]})", whole),
              "Lines/All.json: field Legs[0].Seats: 3000000000 is too large (at most 2147483647)");
    // The root value itself is wrong, so there is no path and the word "field" is dropped too.
    EXPECT_EQ(CheckerMessage(R"([1])", whole), "Lines/All.json: expected an object for Line");
    // Parsed text never holds infinity, but a value built in code may.
    Engine::Json infinite = {{"Price", std::numeric_limits<double>::infinity()}};
    try {
        (void)Engine::ConfigChecker::Convert<Line>(infinite, line);
        ADD_FAILURE() << "read infinity";
    } catch (const Engine::ResourceError& e) {
        EXPECT_STREQ(e.what(), "Lines/7.json: line 7 in field Price: is not a finite number");
    }

    // Runs one check and turns its outcome into text, so passing and failing checks are compared
    // the same way.
    auto failure = [](auto&& check) -> std::string {
        try {
            check();
        } catch (const Engine::ResourceError& e) {
            return e.what();
        }
        return "(passed)";
    };
    EXPECT_EQ(failure([&] { line.NotNegative(-1, "Seats"); }), "Lines/7.json: line 7: Seats must not be negative");
    // Within yields a checker with a further name after the record; the original keeps its own
    // prefix, as the later Price check on the same object shows.
    EXPECT_EQ(failure([&] { line.Within("leg 2").AboveZero(0.0, "Share"); }),
              "Lines/7.json: line 7: leg 2: Share must be above 0");
    EXPECT_EQ(failure([&] { whole.AtLeast(0, 1, "Count"); }), "Lines/All.json: Count must be at least 1");
    // NaN makes every ordered comparison false, so the check has to demand value > 0; rejecting
    // value <= 0 would let NaN pass.
    EXPECT_EQ(failure([&] { line.AboveZero(std::numeric_limits<double>::quiet_NaN(), "Price"); }),
              "Lines/7.json: line 7: Price must be above 0");
    EXPECT_EQ(failure([&] { Engine::ConfigChecker::Record("Lines/8.json", "line", 8).Require(true, "unused"); }),
              "(passed)");
}

TEST(ConfigChecker, AnAssetThatIsNotAnObjectOrHasNoIdIsStillNamed) {
    // Messages quote the second member, the file's full name, and not the resource path before it.
    Engine::ResourceAsset list{"Lines/1", "/data/Lines/1.json", Engine::ParseJsonText("[1,2]")};
    // With no Id in the JSON the message shows "?", although the record's own Id field would
    // default to 0.
    Engine::ResourceAsset noId{"Lines/2", "/data/Lines/2.json", Engine::ParseJsonText(R"({"Count":-1})")};
    try {
        (void)Engine::ConfigChecker::Read<Line>(list, "line");
        ADD_FAILURE() << "read a list";
    } catch (const Engine::ResourceError& e) {
        EXPECT_STREQ(e.what(), "/data/Lines/1.json: a line asset must be a JSON object");
    }
    try {
        (void)Engine::ConfigChecker::Read<Line>(noId, "line");
        ADD_FAILURE() << "read a negative count";
    } catch (const Engine::ResourceError& e) {
        EXPECT_STREQ(e.what(), "/data/Lines/2.json: line ? in field Count: -1 must not be negative");
    }
}

}  // namespace
