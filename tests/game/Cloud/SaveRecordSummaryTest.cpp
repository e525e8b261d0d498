// The game id and play time read from a save record's text as it streams by, the same as reading the record.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "OnlineServices/SaveRecordSummary.h"

namespace {

using Kelbo::OnlineServices::SaveRecordSummary;

// Runs a table of texts through SaveRecordSummary::Read and compares the record flag, the game id
// and the play time of each result. A text that is no record is expected to give an empty id and a
// play time of 0, even when a good id came before the part that breaks it.
TEST(SaveRecordSummary, ReadsTheGameIdAndPlayTimeOfARecord) {
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::string text;
        bool isRecord;
        std::string guid;
        std::int64_t playTime;
    };
    // Three hundred lists inside each other, all properly closed, so nothing but the depth can
    // make the reader turn this text down.
    const std::string deep =
        "{\"SystemInfo\":{\"Guid\":\"g\"},\"Deep\":" + std::string(300, '[') + std::string(300, ']') + "}";
    // The last of two equal keys counts as a whole: a second SystemInfo holding only a play time
    // of 4 also drops the earlier id "a". Fractions are cut (12.9 gives 12) and 1e30 stops at the
    // int64 maximum.
    const Case cases[] = {
        {R"({"SystemInfo":{"Guid":"g","TotalPlayTime":5}})", true, "g", 5},
        {R"({"World":{"SystemInfo":{"Guid":"no"}},"SystemInfo":{"TotalPlayTime":12.9,"Guid":"g"}})", true, "g", 12},
        {R"({"SystemInfo":{"TotalPlayTime":1e30}})", true, "", Max},
        {R"({"SystemInfo":{"TotalPlayTime":18446744073709551615}})", true, "", Max},
        {R"({"SystemInfo":{"TotalPlayTime":-7}})", true, "", -7},
        {R"({"SystemInfo":{"Guid":5,"TotalPlayTime":"long"}})", true, "", 0},
        {R"({"SystemInfo":{"Guid":"a","TotalPlayTime":3},"SystemInfo":{"TotalPlayTime":4}})", true, "", 4},
        {R"({"SystemInfo":{"Guid":"a","Guid":{"x":"b"}}})", true, "", 0},
        {R"({"SystemInfo":{"Inner":{"Guid":"no","TotalPlayTime":9}},"Guid":"no"})", true, "", 0},
        {R"({"SystemInfo":[{"Guid":"no"}]})", true, "", 0},
        {R"({"SystemInfo":"g"})", true, "", 0},
        {R"({})", true, "", 0},
        {R"([{"SystemInfo":{"Guid":"g"}}])", false, "", 0},
        {R"({"SystemInfo":{"Guid":"g"})", false, "", 0},
        {R"({"SystemInfo":{"Guid":"g"}} {})", false, "", 0},
        {"", false, "", 0},
        {deep, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 120));
        const SaveRecordSummary summary = SaveRecordSummary::Read(c.text);
        EXPECT_EQ(summary.IsRecord, c.isRecord);
        EXPECT_EQ(summary.Guid, c.guid);
        EXPECT_EQ(summary.TotalPlayTime, c.playTime);
    }
}

}  // namespace
