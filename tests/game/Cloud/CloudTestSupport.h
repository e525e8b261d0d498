// Test helpers for the cloud copy: a fake platform per test, a steady fake clock, recorders and sample records.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Saving/ICloudSaveLoad.h"
#include "engine/Core/Runtime.h"
#include "engine/Services/CallbackThread.h"
#include "engine/Services/FakeGameServices.h"
#include "engine/Services/Services.h"
#include "engine/System/MainThread.h"
#include "engine/System/WallClock.h"

namespace CloudTests {

using Kelbo::Saving::SaveLoadState;

inline Engine::Bytes ToBytes(const std::string& text) { return Engine::Bytes(text.begin(), text.end()); }
inline std::string ToText(const Engine::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The part of a game record the cloud copy looks at, with some payload around it.
inline std::string Record(const std::string& guid, std::int64_t playTime, const std::string& name = "station") {
    return "{\"IsNew\":false,\"SystemInfo\":{\"BundleVersionCode\":101,\"IsNew\":false,\"Guid\":\"" + guid +
           "\",\"DateSaved\":133560000000000000,\"TotalPlayTime\":" + std::to_string(playTime) +
           ",\"IsGameRated\":false,\"FPS\":60,\"LastUniqueId\":7},\"World\":{\"Name\":\"" + name + "\"}}";
}

// Every answer of one cloud copy, and the thread it came on.
class Recorder {
public:
    explicit Recorder(Kelbo::Saving::ICloudSaveLoad& cloud) {
        cloud.Loaded().Add([this](SaveLoadState state, std::string text) {
            loads.push_back({state, std::move(text)});
            threads.push_back(std::this_thread::get_id());
        });
        cloud.Saved().Add([this](SaveLoadState state) {
            saves.push_back(state);
            threads.push_back(std::this_thread::get_id());
        });
    }
    struct Load {
        SaveLoadState state;
        std::string text;
    };
    std::vector<Load> loads;
    std::vector<SaveLoadState> saves;
    std::vector<std::thread::id> threads;
};

class CloudFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<Engine::FakeWallClock>(Engine::WallClock::FromUtcCivil({2024, 3, 5, 7, 8, 9, 0}));
        Engine::WallClock::SetCurrent(clock);
        Engine::MainThread::Clear();
        fake = std::make_shared<Engine::FakeGameServices>();
        // Services belong to a runtime: a fixture that holds one gets the fake; one whose runs make their own
        // runtimes installs their services in each.
        if (Engine::Runtime::Current()) Engine::Services::SetGameServices(fake);
    }
    void TearDown() override {
        Engine::MainThread::Clear();
        Engine::Services::Reset();
        Engine::WallClock::SetCurrent(nullptr);
    }

    // One frame's worth of dispatcher work.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::MainThread::Drain();
    }
    std::string CloudText() const { return ToText(fake->SavedGameData("save_data")); }

    std::shared_ptr<Engine::FakeWallClock> clock;
    std::shared_ptr<Engine::FakeGameServices> fake;
};

// A platform whose answers come from its own thread, each of them twice, as a careless SDK might deliver them.
class OffThreadTwiceGameServices : public Engine::FakeGameServices {
public:
    void SignInSilently(SignInCallback callback) override {
        FakeGameServices::SignInSilently([this, callback](Engine::SignInStatus s) { Twice([=] { callback(s); }); });
    }
    void SignInInteractively(SignInCallback callback) override {
        FakeGameServices::SignInInteractively(
            [this, callback](Engine::SignInStatus s) { Twice([=] { callback(s); }); });
    }
    void OpenSavedGame(const std::string& name, OpenCallback callback) override {
        FakeGameServices::OpenSavedGame(name, [this, callback](Engine::SavedGameStatus s, const Engine::SavedGame& g) {
            Twice([=] { callback(s, g); });
        });
    }
    void CommitUpdate(const Engine::SavedGame& game, const Engine::SavedGameUpdate& update, const Engine::Bytes& data,
                      CommitCallback callback) override {
        FakeGameServices::CommitUpdate(game, update, data,
                                       [this, callback](Engine::SavedGameStatus s) { Twice([=] { callback(s); }); });
    }
    void ReadSavedGameData(const Engine::SavedGame& game, ReadCallback callback) override {
        FakeGameServices::ReadSavedGameData(game, [this, callback](Engine::SavedGameStatus s, const Engine::Bytes& d) {
            Twice([=] { callback(s, d); });
        });
    }

    // Lets the worker answer and the main thread take the answers in, until both are quiet.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            worker_.WaitIdle();
            if (Engine::MainThread::Drain() == 0 && worker_.Pending() == 0) return;
        }
    }
    std::thread::id WorkerId() const { return worker_.Id(); }

private:
    void Twice(std::function<void()> answer) {
        worker_.Post(answer);
        worker_.Post(answer);
    }
    Engine::CallbackThread worker_;
};

}  // namespace CloudTests
