// Analytics: the desktop JSON Lines file read back line by line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/Resources/Json.h"
#include "engine/Services/DesktopAnalytics.h"
#include "engine/System/Log.h"

namespace {

using Engine::DesktopAnalytics;

// Logs events through DesktopAnalytics into a file in the fixture's folder, then reads that file
// back as one Json per line. Times come from the fixture's clock, which the tests advance by hand,
// so timestamps can be compared exactly. An event has to be on disk when LogEvent returns, because
// the second test reads the file while the logger is still alive.
class DesktopAnalyticsTest : public ServicesTest::ServicesFixture {
protected:
    std::vector<Engine::Json> Lines(const std::filesystem::path& file) const {
        std::ifstream in(file);
        std::vector<Engine::Json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(Engine::ParseJson(line, file.string()));
        return lines;
    }
};

TEST_F(DesktopAnalyticsTest, EachEventIsOneJsonLineWithItsUtcTime) {
    const auto file = folder.Path() / "nested" / "analytics.jsonl";  // the folder is made when missing
    {
        DesktopAnalytics analytics(file);
        analytics.LogEvent("ads_total_watched", "ads_total_watched", 1);
        clock->AdvanceSeconds(1.2345);
        analytics.LogEvent("open_room_201", "open_room_201", -7);
    }
    // Exactly one day, so the third time differs from the second in its date alone.
    clock->AdvanceSeconds(86400);
    // A second object on the same path has to append; truncating would leave one line instead of
    // three.
    DesktopAnalytics restarted(file);
    // An unescaped newline in the name would split this event into two lines for getline.
    restarted.LogEvent("name \"with\"\nquotes", "p", 2147483647);

    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(), R"({"name":"ads_total_watched","parameter":"ads_total_watched","value":1,)"
                               R"("time":"2024-03-05T07:08:09.000Z"})");
    EXPECT_EQ(lines[1]["name"], "open_room_201");
    EXPECT_EQ(lines[1]["value"], -7);
    EXPECT_EQ(lines[1]["time"], "2024-03-05T07:08:10.234Z");
    EXPECT_EQ(lines[2]["name"], "name \"with\"\nquotes");
    EXPECT_EQ(lines[2]["value"], 2147483647);
    EXPECT_EQ(lines[2]["time"], "2024-03-06T07:08:10.234Z");
}

TEST_F(DesktopAnalyticsTest, BadTextOrAnUnwritableFileNeverThrows) {
    const auto file = folder.Path() / "analytics.jsonl";
    DesktopAnalytics analytics(file);
    // 0xff and 0xfe never occur in UTF-8 and 0xc3 lacks its second byte, yet the line must still
    // parse.
    EXPECT_NO_THROW(analytics.LogEvent("free_ads_\xff\xfe", "p\xc3", 1));
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["value"], 1);

    // A folder where the file should be: the event is lost, with one warning, and the game goes on.
    std::filesystem::create_directories(folder.Path() / "blocked.jsonl");
    std::vector<std::string> warnings;
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Warning) warnings.push_back(line);
    });
    DesktopAnalytics blocked(folder.Path() / "blocked.jsonl");
    EXPECT_NO_THROW(blocked.LogEvent("a", "a", 1));
    EXPECT_NO_THROW(blocked.LogEvent("b", "b", 1));
    // The sink refers to the local warnings, so it is removed before that vector goes away.
    Engine::Log::SetSink({});
    EXPECT_EQ(warnings.size(), 1u);
}

}  // namespace
