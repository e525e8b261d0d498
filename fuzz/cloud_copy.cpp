// Fuzzes the cloud copy as the desktop stand-in keeps it (a JSON header line, then the payload), read through the
// game services into the start-up choice, and the guard that keeps a longer-played game from being written over.
// Each input is tried twice: as the stored file itself, and as a payload behind a well-formed header.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/Saving/SaveLoad.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "OnlineServices/GameServices.h"
#include "OnlineServices/SaveRecordSummary.h"
#include "Saving/ICloudSaveLoad.h"
#include "engine/Core/Event.h"
#include "engine/Core/Runtime.h"
#include "engine/Resources/Json.h"
#include "engine/Services/DesktopGameServices.h"
#include "engine/Services/Services.h"
#include "engine/System/MainThread.h"
#include "engine/System/WallClock.h"

namespace {

using Game::Core::Data::GameInfoStateData;
using Game::Core::Saving::SaveLoadDataConvertor;
using Kelbo::OnlineServices::SaveRecordSummary;
using Kelbo::Saving::SaveLoadState;

Fuzz::ScratchFolder* folder = nullptr;
std::shared_ptr<Engine::FakeWallClock> wallClock;

// The local game the cloud copy competes with: played for an hour.
const std::string LocalRecord =
    R"({"IsNew":false,"SystemInfo":{"BundleVersionCode":101,"IsNew":false,"Guid":"local-game","DateSaved":)"
    R"(133560000000000000,"TotalPlayTime":36000000000,"FPS":60,"LastUniqueId":7},"World":{}})";

std::string Wrapped(const std::string& payload) {
    Engine::Json header = Engine::Json::object();
    header["name"] = "save_data";
    header["description"] = "";
    header["playedTime"] = 0;
    header["saved"] = 0;
    header["size"] = payload.size();
    return header.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) + "\n" + payload;
}

void CheckWritesBack(const GameInfoStateData& record, const char* what) {
    try {
        (void)Engine::FromJsonText<GameInfoStateData>(Engine::ToJsonText(record), "save record");
    } catch (const std::exception& e) {
        Fuzz::Fail(std::string(what) + " does not read back: " + e.what());
    }
}

// One run of the program over a data folder whose cloud stand-in holds `stored`.
void RunWith(const std::string& stored) {
    folder->Clear();
    Fuzz::WriteFile(folder->Path() / "cloud" / "save_data" / "current.sav", stored);
    Engine::MainThread::Clear();

    Engine::Runtime runtime;
    Engine::Services::SetGameServices(std::make_shared<Engine::DesktopGameServices>(folder->Path() / "cloud"));
    auto* services = runtime.CreateObject("GameServices")->AddComponent<Kelbo::OnlineServices::GameServices>();
    auto step = [&](auto done) {
        for (int i = 0; i < 30 && !done(); ++i) {
            wallClock->AdvanceSteady(1000.0 / 60);
            runtime.Step(1.0f / 60);
        }
    };
    step([&] { return services->IsInitialized(); });
    Kelbo::Saving::ICloudSaveLoad* cloud = services->CloudSaveLoad();
    if (!cloud) Fuzz::Fail("the game services have no cloud copy");

    std::optional<std::pair<SaveLoadState, std::string>> loaded;
    Engine::ScopedConnection<SaveLoadState, std::string> onLoaded(
        cloud->Loaded(), [&](SaveLoadState state, std::string text) { loaded.emplace(state, std::move(text)); });
    std::optional<SaveLoadState> saved;
    Engine::ScopedConnection<SaveLoadState> onSaved(cloud->Saved(), [&](SaveLoadState state) { saved = state; });

    cloud->Load();
    step([&] { return loaded.has_value(); });
    if (!loaded) Fuzz::Fail("the cloud copy never answered");

    // The start-up choice between the local game and whatever came back.
    const SaveLoadState state = loaded->first;
    const std::string& text = loaded->second;
    const GameInfoStateData local = SaveLoadDataConvertor::GetData(LocalRecord, false);
    const GameInfoStateData cloudRecord = SaveLoadDataConvertor::GetData(text, false);
    CheckWritesBack(cloudRecord, "the cloud record");
    CheckWritesBack(Game::Core::Saving::SaveLoad::Choose(local, state, cloudRecord), "the chosen record");

    // Writing the local game over it: refused when the cloud holds another game played longer.
    const SaveRecordSummary there = SaveRecordSummary::Read(text);
    cloud->Save(LocalRecord);
    step([&] { return saved.has_value(); });
    if (state == SaveLoadState::Success && saved == SaveLoadState::Success &&
        !SaveRecordSummary::Read(LocalRecord).MayReplace(there))
        Fuzz::Fail("the local game was written over a longer-played cloud game");

    onLoaded.Disconnect();
    onSaved.Disconnect();
    Engine::MainThread::Clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    static Fuzz::ScratchFolder scratch("cloud");
    folder = &scratch;
    Engine::Application::SetPersistentDataPath(folder->Path().string());
    wallClock = std::make_shared<Engine::FakeWallClock>(Engine::WallClock::FromUtcCivil({2024, 3, 5, 7, 8, 9, 0}));
    Engine::WallClock::SetCurrent(wallClock);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = Fuzz::Text(data, size);
    (void)SaveRecordSummary::Read(input);
    RunWith(input);
    RunWith(Wrapped(input));
    return 0;
}
