// Test helpers for the phone services: a scratch folder, a fake wall clock and a clean registry per test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Services/Services.h"
#include "engine/System/MainThread.h"
#include "engine/System/WallClock.h"

namespace ServicesTest {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "station-services-XXXXXX").string();
        // Rewrites the X characters inside the string's own buffer, which data() keeps
        // null-terminated, so pattern then holds the real folder name.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would be a second owner, and the first one destroyed would delete the folder under
    // the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// 2024-03-05 07:08:09 UTC.
inline Engine::Instant SomeMorning() { return Engine::WallClock::FromUtcCivil({2024, 3, 5, 7, 8, 9, 0}); }

class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<Engine::FakeWallClock>(SomeMorning());
        Engine::WallClock::SetCurrent(clock);
        // The queue is global to the process, so work left by an earlier test is dropped before
        // this one starts.
        Engine::MainThread::Clear();
    }
    void TearDown() override {
        // Pending callbacks are dropped without running, before the services they may refer to are
        // reset. The clock goes back last, so it is still in place while the services shut down.
        Engine::MainThread::Clear();
        Engine::Services::Reset();
        Engine::WallClock::SetCurrent(nullptr);
    }

    // A member, so it is deleted only after TearDown has reset the registry's services.
    TempFolder folder;
    std::shared_ptr<Engine::FakeWallClock> clock;
};

// Copies byte for byte without a terminator: "{}" becomes two bytes.
inline Engine::Bytes ToBytes(const std::string& text) { return Engine::Bytes(text.begin(), text.end()); }
inline std::string ToText(const Engine::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace ServicesTest
