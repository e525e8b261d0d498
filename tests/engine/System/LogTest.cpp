// The log file: one line per entry, whatever the message holds, appended after what an earlier run left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/System/Log.h"

namespace {

namespace fs = std::filesystem;

// Writes entries through the shared Log into a real file, then reads that file back and compares
// whole lines. SetUp gives a test its own empty folder, and the tests write between a pair of
// OpenFile calls, reading only after the second. The log's target and console level outlive a
// test, so TearDown resets both before it deletes the folder.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("station-log-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The log appends, so a file left by an interrupted run would add its lines to this one's.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "station.log";
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    }
    void TearDown() override {
        Engine::Log::OpenFile("");
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Info);
        fs::remove_all(folder);
    }

    std::string Text() const {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(Text());
        // getline also returns an unterminated last line, so Lines() cannot show whether the final
        // break is there; that is checked on Text().
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    fs::path folder;
    fs::path file;
};

TEST_F(LogFileTest, EveryEntryIsOneLineEndedByALineBreak) {
    Engine::Log::OpenFile(file.string());
    Engine::Log::Info("game started");
    Engine::Log::Warning("saved.data: ", 3, " copies");
    Engine::Log::Error("save failed");
    Engine::Log::OpenFile("");

    const std::string text = Text();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[info] game started", "[warning] saved.data: 3 copies",
                                                 "[error] save failed"}));
}

TEST_F(LogFileTest, LineBreaksAndControlCharactersInAMessageCannotSplitOrJoinEntries) {
    Engine::Log::OpenFile(file.string());
    // Each control character must come back as visible text: the newline becomes a backslash and
    // an n, and the entry stays on one line.
    Engine::Log::Error("parse error\nat line 2\r\tcolumn\x01");
    Engine::Log::Info("next: Деньги ждут");
    Engine::Log::OpenFile("");

    // Text in other scripts is written as it is.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"[error] parse error\\nat line 2\\r\\tcolumn\\x01",
                                                 "[info] next: Деньги ждут"}));
}

TEST_F(LogFileTest, ARunAppendsAndEndsALineAnEarlierRunLeftTorn) {
    // The temporary stream closes at the end of this statement, so the torn line is in the file
    // before the log opens it.
    std::ofstream(file, std::ios::binary) << "[info] earlier run\n[info] cut off mid-li";
    Engine::Log::OpenFile(file.string());
    Engine::Log::Info("this run");
    Engine::Log::OpenFile("");

    EXPECT_EQ(Lines(), (std::vector<std::string>{"[info] earlier run", "[info] cut off mid-li", "[info] this run"}));

    // A file that ends its last line gets no empty line.
    Engine::Log::OpenFile(file.string());
    Engine::Log::Info("third run");
    Engine::Log::OpenFile("");
    // Three lines were there already, so four means no blank line was put in between.
    EXPECT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Lines().back(), "[info] third run");
}

}  // namespace
