// Links handed to the desktop's URL handler: one argument, whatever the link holds, and a log line when there
// is no handler.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/Core/Application.h"
#include "engine/System/Log.h"

namespace {

namespace fs = std::filesystem;

// These tests make a shell script stand in for the desktop's URL handler, and the script records
// the arguments it was started with. The handler runs on its own, so a test passes a link to
// Application and then polls for the script's output file. Handler, headless flag and log sink are
// global to the engine, so the destructor puts them back for the next test.
class UrlHandlerTest : public ::testing::Test {
protected:
    UrlHandlerTest() {
        dir = fs::temp_directory_path() / ("url-handler-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The sink captures this fixture, so the destructor has to replace it before lines is
        // destroyed.
        Engine::Log::SetSink([this](Engine::LogLevel, const std::string& line) { lines += line + "\n"; });
    }
    ~UrlHandlerTest() override {
        Engine::Application::SetUrlHandler("xdg-open");
        Engine::Application::SetHeadless(true);
        Engine::Log::SetSink({});
        fs::remove_all(dir);
    }
    // A handler that writes how many arguments it got and each one on its own line.
    std::string WriteHandler() {
        const fs::path script = dir / "handler";
        // The output is written to out.tmp and renamed when finished, so a poll that finds "out"
        // never reads half of it.
        std::ofstream(script) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > \""
                              << (dir / "out.tmp").string() << "\"\nmv \"" << (dir / "out.tmp").string() << "\" \""
                              << (dir / "out").string() << "\"\n";
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }
    std::string WaitForOutput() {
        // Waits at most 200 times 10 ms, about two seconds; without a file the result is an empty
        // string and the caller's comparison fails.
        for (int i = 0; i < 200 && !fs::exists(dir / "out"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(dir / "out");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path dir;
    std::string lines;
};

TEST_F(UrlHandlerTest, TheLinkIsOneArgumentAndNoShellReadsIt) {
    Engine::Application::SetUrlHandler(WriteHandler());
    // The link holds a semicolon, an ampersand, a space, $( ) and backticks, which a shell would
    // split or run.
    const std::string link = "https://example.org/game?id=1;touch " + (dir / "pwned").string() + "&x=$(id) `id`";
    ASSERT_TRUE(Engine::Application::LaunchUrlHandler(link));
    EXPECT_EQ(WaitForOutput(), "1\n" + link + "\n");
    EXPECT_FALSE(fs::exists(dir / "pwned"));
}

TEST_F(UrlHandlerTest, AWindowedRunHandsTheLinkOnAndAHeadlessOneOnlyRecordsIt) {
    Engine::Application::SetUrlHandler(WriteHandler());
    Engine::Application::SetHeadless(true);
    Engine::Application::OpenURL("https://example.org/headless");
    EXPECT_EQ(Engine::Application::OpenedURLs().back(), "https://example.org/headless");
    // A handler started by mistake needs time to write its file before its absence means anything.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(dir / "out"));

    Engine::Application::SetHeadless(false);
    Engine::Application::OpenURL("https://example.org/window");
    EXPECT_EQ(WaitForOutput(), "1\nhttps://example.org/window\n");
}

TEST_F(UrlHandlerTest, AMissingHandlerIsLogged) {
    Engine::Application::SetUrlHandler((dir / "no-such-handler").string());
    EXPECT_FALSE(Engine::Application::LaunchUrlHandler("https://example.org/"));
    EXPECT_NE(lines.find("no URL handler"), std::string::npos) << lines;
}

}  // namespace
