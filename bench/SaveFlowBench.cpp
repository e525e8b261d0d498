// Cost of the autosave's work on the full game state: gathering it, enciphering and writing the save with its
// backup, the whole autosave (also the cloud copy), and reading the two files back at start-up.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/LocalSaveLoad.h"
#include "Game/Core/Saving/SaveLoad.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "OnlineServices/GameServices.h"
#include "Saving/AesEncryption.h"
#include "Saving/FileSaveLoad.h"
#include "Saving/FileWorker.h"
#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/Resources/Json.h"
#include "engine/System/Log.h"

namespace {

using Game::Core::GameInfo;
using Game::Core::Data::GameInfoStateData;

std::string ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "station-saveflow-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    return made ? made : ".";
}

// The preload scene's objects for loading and saving, over a scratch data folder, with a new game loaded and
// every room opened and upgraded, so the record is as full as a player's.
struct PlayedGame {
    PlayedGame() : folder(ScratchFolder()) {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        Engine::Application::SetPersistentDataPath(folder);
        Kelbo::Settings::GameSettings::ResetForTests();
        runtime = std::make_unique<Engine::Runtime>();
        runtime->CreateObject("GameSettings")->AddComponent<Kelbo::Settings::GameSettings>();
        runtime->CreateObject("TimerTicker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        gameInfo = runtime->CreateObject("GameInfo")->AddComponent<GameInfo>();
        runtime->CreateObject("RewardAccrual")->AddComponent<Game::Purchasing::Reward::RewardAccrual>(gameInfo);
        auto* services = runtime->CreateObject("GameServices")->AddComponent<Kelbo::OnlineServices::GameServices>();
        saveLoad = runtime->CreateObject("SaveLoad")->AddComponent<Game::Core::Saving::SaveLoad>(services, gameInfo);
        for (int i = 0; i < 600 && !gameInfo->IsLoaded(); ++i) {
            Kelbo::Saving::FileWorker::WaitIdle();
            runtime->Step(1.0f / 60.0f);
        }
    }
    ~PlayedGame() {
        Kelbo::Saving::FileWorker::WaitIdle();
        runtime.reset();
        Kelbo::Settings::GameSettings::ResetForTests();
        std::filesystem::remove_all(folder);
    }

    // What a long-played game saves: every room, item and place at level 5, every route open.
    GameInfoStateData Full() {
        GameInfoStateData record = gameInfo->GetStateData();
        record.SystemInfo.TotalPlayTime = 360'000;
        for (auto& room : record.World.Business.Rooms.Content) {
            room.Improvement.Level = 5;
            for (auto& item : room.Content.Content) item.Level = 5;
            for (auto& place : room.Service.Places) place.Level = 5;
        }
        for (auto& point : record.World.Business.DeptPoints.Content)
            for (auto& route : point.Routes.Content) route.IsOpen = true;
        return record;
    }

    std::string folder;
    std::unique_ptr<Engine::Runtime> runtime;
    GameInfo* gameInfo = nullptr;
    Game::Core::Saving::SaveLoad* saveLoad = nullptr;
};

void SetBytes(benchmark::State& state, const GameInfoStateData& record) {
    state.counters["json_bytes"] = static_cast<double>(Engine::ToJsonText(record).size());
}

// GameInfo.GetStateData: the whole tree turned back into its record.
void BM_Gather(benchmark::State& state) {
    PlayedGame game;
    for (auto _ : state) benchmark::DoNotOptimize(game.gameInfo->GetStateData());
    SetBytes(state, game.gameInfo->GetStateData());
}
BENCHMARK(BM_Gather)->Unit(benchmark::kMicrosecond);

// The record's JSON text, enciphered into the file's Base64 text.
void BM_Encipher(benchmark::State& state) {
    PlayedGame game;
    const GameInfoStateData record = game.Full();
    for (auto _ : state) benchmark::DoNotOptimize(Kelbo::Saving::AesEncryption::Encrypt(Engine::ToJsonText(record)));
    SetBytes(state, record);
}
BENCHMARK(BM_Encipher)->Unit(benchmark::kMicrosecond);

// LocalSaveLoad.Save: encipher, keep the replaced copy as the backup (read and checked), write atomically.
void BM_EncipherAndWrite(benchmark::State& state) {
    PlayedGame game;
    const GameInfoStateData record = game.Full();
    const Game::Core::Saving::LocalSaveLoad files(Kelbo::Saving::FileSaveLoad(game.folder));
    for (auto _ : state)
        if (!files.Save(record)) state.SkipWithError("the save was not written");
    SetBytes(state, record);
}
BENCHMARK(BM_EncipherAndWrite)->Unit(benchmark::kMillisecond);

// One whole autosave: gather, write both files, and hand the plain JSON to the cloud copy.
void BM_Autosave(benchmark::State& state) {
    PlayedGame game;
    for (auto _ : state)
        if (!game.saveLoad->Save(game.gameInfo->GetStateData())) state.SkipWithError("the save was not written");
    SetBytes(state, game.gameInfo->GetStateData());
}
BENCHMARK(BM_Autosave)->Unit(benchmark::kMillisecond);

// LocalSaveLoad.Load at start-up: both files read, deciphered and parsed, the copy chosen and normalised.
void BM_ReadBack(benchmark::State& state) {
    PlayedGame game;
    const GameInfoStateData record = game.Full();
    const Game::Core::Saving::LocalSaveLoad files(Kelbo::Saving::FileSaveLoad(game.folder));
    files.Save(record);
    files.Save(record);  // a main copy and its backup
    for (auto _ : state) {
        const GameInfoStateData loaded = files.Load();
        if (loaded.SystemInfo.Guid != record.SystemInfo.Guid) state.SkipWithError("the save did not load");
        benchmark::DoNotOptimize(loaded.World.Business.Rooms.Content.size());
    }
    SetBytes(state, record);
}
BENCHMARK(BM_ReadBack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
