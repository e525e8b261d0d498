// Test helpers for the save flow: a scratch data folder, scripted game services, a moving fake clock, one run of
// the preload objects (root, sign-in, save loader, autosave), and sample save records.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoad.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Core/Saving/SavingGame.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "OnlineServices/GameServices.h"
#include "Saving/FileSaveLoad.h"
#include "Saving/FileWorker.h"
#include "Saving/LocalSaveLoad.h"
#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/Resources/Json.h"
#include "engine/Services/FakeGameServices.h"
#include "engine/Services/Services.h"
#include "engine/System/WallClock.h"
#include "game/Saving/SavingTestSupport.h"
#include "support/SimulatedRun.h"

namespace SaveFlowTests {

using Game::Core::GameInfo;
using Game::Core::Data::GameInfoStateData;
using Game::Core::Saving::SaveLoad;
using Game::Core::Saving::SavingGame;

inline constexpr const char* MainFile = "saved.data.kelbo";
inline constexpr const char* BackupFile = "saved.data_backup.kelbo";
inline constexpr const char* GuidA = "aaaaaaaa-1111-4111-8111-aaaaaaaaaaaa";
inline constexpr const char* GuidB = "bbbbbbbb-2222-4222-8222-bbbbbbbbbbbb";
// When the sample saves were made; the test clock starts five hours later.
inline const std::int64_t SavedAt =
    Engine::WallClock::ToFileTime(Engine::WallClock::FromUtcCivil({2024, 3, 10, 9, 30, 0, 0}));
inline constexpr std::int64_t Hour = 36'000'000'000;

// The persistent data folder of the test: a scratch folder, with the previous one restored afterwards.
class DataFolder {
public:
    DataFolder() : _previous(Engine::Application::PersistentDataPath()) {
        Engine::Application::SetPersistentDataPath(_folder.Path());
    }
    ~DataFolder() {
        Kelbo::Saving::FileWorker::WaitIdle();
        Engine::Application::SetPersistentDataPath(_previous);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return _folder.Path(); }
    std::string File(const std::string& name) const { return _folder.File(name); }

    // A save file of the game as the game writes it.
    void Write(const std::string& name, const GameInfoStateData& record) const {
        ASSERT_TRUE(Copy(name).Save(record));
    }
    Kelbo::Saving::LoadResult<GameInfoStateData> Read(const std::string& name) const {
        return Copy(name).LoadWithStatus();
    }
    Kelbo::Saving::LocalSaveLoad<GameInfoStateData> Copy(const std::string& name) const {
        return Kelbo::Saving::LocalSaveLoad<GameInfoStateData>(name, Kelbo::Saving::FileSaveLoad(Path()));
    }

private:
    SavingTests::ScratchFolder _folder;
    std::string _previous;
};

// The game services of the test, and the wall clock, which moves with the frames (also its steady count, which
// the cloud copy's time limit reads). The services outlive each session's runtime, which is given them as it starts.
class Platform {
public:
    Platform()
        : fake(std::make_shared<Engine::FakeGameServices>()),
          clock(std::make_shared<Engine::FakeWallClock>(Engine::WallClock::FromFileTime(SavedAt + 5 * Hour))) {
        Engine::WallClock::SetCurrent(clock);
    }
    ~Platform() { Engine::WallClock::SetCurrent(nullptr); }
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    void SetCloud(const std::string& text) { fake->SetSavedGame("save_data", Engine::Bytes(text.begin(), text.end())); }
    std::string Cloud() const {
        if (!fake->HasSavedGame("save_data")) return {};
        const Engine::Bytes& bytes = fake->SavedGameData("save_data");
        return std::string(bytes.begin(), bytes.end());
    }

    std::shared_ptr<Engine::FakeGameServices> fake;
    std::shared_ptr<Engine::FakeWallClock> clock;
};

struct SessionOptions {
    bool withGameServices = true;
    bool withRoot = true;  // false: the loader has no GameInfo to start, so the game never loads
    float interval = SavingGame::DefaultInterval;
};

// One run of the game with what the preload scene holds for loading and saving.
class Session {
public:
    explicit Session(Platform& platform, SessionOptions options = SessionOptions()) : _platform(platform) {
        Engine::Services::SetGameServices(platform.fake);
        Kelbo::Settings::GameSettings::ResetForTests();
        settings = runtime.CreateObject("GameSettings")->AddComponent<Kelbo::Settings::GameSettings>();
        ticker = runtime.CreateObject("TimerTicker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        gameInfo = runtime.CreateObject("GameInfo")->AddComponent<GameInfo>();
        runtime.CreateObject("RewardAccrual")->AddComponent<Game::Purchasing::Reward::RewardAccrual>(gameInfo);
        if (options.withGameServices)
            services = runtime.CreateObject("GameServices")->AddComponent<Kelbo::OnlineServices::GameServices>();
        saveLoad = runtime.CreateObject("SaveLoad")
                       ->AddComponent<SaveLoad>(services, options.withRoot ? gameInfo : nullptr);
        saving = runtime.CreateObject("SavingGame")->AddComponent<SavingGame>(gameInfo, saveLoad, options.interval);
    }
    ~Session() {
        Kelbo::Saving::FileWorker::WaitIdle();
        Kelbo::Settings::GameSettings::ResetForTests();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // One frame; the wall clock moves with it. File work queued so far finishes first, so an asynchronous read
    // completes on the next frame whatever the worker thread's speed.
    void Step(float dt) { run.Run(dt, dt); }
    void Play(double seconds, float dt) { run.Run(seconds, dt); }
    // Frames until the root is loaded, at most `seconds` of them.
    bool RunUntilLoaded(double seconds = 40.0, float dt = 0.1f) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames && !gameInfo->IsLoaded(); ++i) Step(dt);
        return gameInfo->IsLoaded();
    }

    std::string Guid() const { return gameInfo->SystemInfo()->Guid; }
    int Gems() const { return gameInfo->World()->Currency().Gems().Value(); }
    std::size_t CloudCommits() const { return _platform.fake->Commits().size(); }

    // The platform's wall clock, shared by the sessions one after another, moves before each frame.
    TestSupport::SimulatedRun run{{.ownClock = false,
                                   .ownRandom = false,
                                   .beforeFrame = [this](double delta) {
                                       Kelbo::Saving::FileWorker::WaitIdle();
                                       _platform.clock->AdvanceSeconds(delta);
                                       _platform.clock->AdvanceSteady(delta * 1000.0);
                                   }}};
    Engine::Runtime& runtime = run.runtime;
    Kelbo::Settings::GameSettings* settings = nullptr;
    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    GameInfo* gameInfo = nullptr;
    Kelbo::OnlineServices::GameServices* services = nullptr;
    SaveLoad* saveLoad = nullptr;
    SavingGame* saving = nullptr;

private:
    Platform& _platform;
};

// A save of a game that has been played for a while.
inline GameInfoStateData Played(const std::string& guid, std::int64_t playTime, std::int64_t dateSaved, int gems,
                                int version = 101) {
    GameInfoStateData record = Game::Core::Saving::SaveLoadDataConvertor::GetDefaultData();
    record.IsNew = false;
    record.SystemInfo.IsNew = false;
    record.SystemInfo.Guid = guid;
    record.SystemInfo.TotalPlayTime = playTime;
    record.SystemInfo.DateSaved = dateSaved;
    record.SystemInfo.BundleVersionCode = version;
    record.World.Currency.Gems = gems;
    return record;
}

template <class Record>
std::string Text(const Record& record) {
    return Engine::ToJsonText(record);
}

}  // namespace SaveFlowTests
