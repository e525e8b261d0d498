// The start-up load (sign-in wait, cloud answer, local files, choice) and the save to both copies.
#include "Game/Core/Saving/SaveLoad.h"

#include <exception>
#include <utility>

#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Saving/EmptyCloudSaveLoad.h"
#include "engine/Core/Time.h"
#include "engine/Resources/Json.h"
#include "engine/System/Log.h"

namespace Game::Core::Saving {

using Data::GameInfoStateData;
using Kelbo::Saving::SaveLoadState;

// Start-up runs as a routine that gathers a cloud answer and the local record, then leaves the
// winner in _chosen, which Update passes to GameInfo. The cloud answer comes back through
// OnCloudLoaded, which only stores it in members for the routine to pick up. Saving goes the other
// way: the local files first, then the same record as JSON to the cloud copy. OnAwake has to
// settle which cloud copy is in use before any of this starts.
SaveLoad::SaveLoad(Kelbo::OnlineServices::GameServices* gameServices, GameInfo* gameInfo)
    : _gameServices(gameServices), _gameInfo(gameInfo) {}

SaveLoad::~SaveLoad() = default;

void SaveLoad::OnAwake() {
    Local();
    if (Kelbo::OnlineServices::GameServices* services = _gameServices.Get()) {
        _cloudSaveLoad = services->CloudSaveLoad();
    }
    if (!_cloudSaveLoad) {
        Engine::Log::Warning("SaveLoad: there are no game services in the scene; the game is saved locally only");
        _emptyCloudSaveLoad = std::make_unique<Kelbo::Saving::EmptyCloudSaveLoad>();
        _cloudSaveLoad = _emptyCloudSaveLoad.get();
    }
    // Comes last because the routine works with the cloud copy settled above.
    LoadData();
}

void SaveLoad::OnDestroy() { StopListening(); }

LocalSaveLoad& SaveLoad::Local() {
    if (!_localSaveLoad) _localSaveLoad = std::make_unique<LocalSaveLoad>();
    return *_localSaveLoad;
}

Kelbo::Saving::ICloudSaveLoad* SaveLoad::Cloud() const {
    if (_emptyCloudSaveLoad) return _emptyCloudSaveLoad.get();
    // The game services own their cloud copy: once they are gone, so is it.
    return _gameServices ? _cloudSaveLoad : nullptr;
}

void SaveLoad::LoadData() {
    if (_isLoading) return;
    _isLoading = true;
    StartRoutine(LoadRoutine());
}

Engine::Routine SaveLoad::LoadRoutine() {
    // At most 5 waits of 1 s, so a slow sign-in holds the start for about 5 real seconds. The
    // services are fetched again on each pass because they can disappear during a wait.
    for (int waits = 0; waits < SignInWaitCount; ++waits) {
        Kelbo::OnlineServices::GameServices* services = _gameServices.Get();
        if (!services || services->IsInitialized()) break;
        co_await Engine::RealSeconds(SignInWaitSeconds);
    }

    // A repeated load must not see the previous answer, so all three fields are reset before the
    // new request.
    _isCloudAnswered = false;
    _cloudState = SaveLoadState::InitializetionError;
    _cloudText.clear();
    if (Kelbo::Saving::ICloudSaveLoad* cloud = Cloud()) {
        // Listening before asking: the answer may come at once.
        _cloudLoaded = cloud->Loaded().Connect(this, &SaveLoad::OnCloudLoaded);
        cloud->Load();
        const double deadline = Engine::Time::RealtimeSinceStartup() + _cloudAnswerTimeLimit;
        // Besides an answer or the deadline, a lost connection or a vanished cloud copy ends the
        // wait, since no answer can arrive after either.
        auto answered = [this, deadline] {
            return _isCloudAnswered || !_cloudLoaded.Connected() || !Cloud() ||
                   Engine::Time::RealtimeSinceStartup() >= deadline;
        };
        // An answer given inside Load() has already set the flag, and then the routine goes on
        // without suspending.
        if (!answered()) co_await Engine::Until(answered);
        if (!_isCloudAnswered)
            Engine::Log::Warning("SaveLoad: the cloud copy did not answer within ", _cloudAnswerTimeLimit,
                              " s; starting from the local save");
        StopListening();
    }

    auto local = Local().LoadAsync();
    // The lambda holds its own shared pointer, which keeps the result alive while the condition is
    // polled.
    auto read = [local] { return local->IsDone(); };
    co_await Engine::Until(read);

    const GameInfoStateData cloudRecord = SaveLoadDataConvertor::GetData(_cloudText, false);
    _cloudText.clear();
    // Without an answer the state passed is ReadError, which makes Choose keep the local record.
    // Choose returns a reference to one of its arguments, so the assignment copies the record
    // before cloudRecord goes out of scope.
    _chosen = Choose(local->Result(), _isCloudAnswered ? _cloudState : SaveLoadState::ReadError, cloudRecord);
    _isLoading = false;
}

void SaveLoad::OnCloudLoaded(SaveLoadState state, std::string text) {
    StopListening();
    _isCloudAnswered = true;
    _cloudState = state;
    _cloudText = std::move(text);
}

// Lets go of the copy it asked, also when the game services have replaced or dropped it since.
void SaveLoad::StopListening() { _cloudLoaded.Reset(); }

const GameInfoStateData& SaveLoad::Choose(const GameInfoStateData& local, SaveLoadState cloudState,
                                          const GameInfoStateData& cloud) {
    // Equal dates or equal play times keep the local record. For two different games with 7200 s
    // played locally and 9000 s in the cloud, the cloud one wins; at 9000 s each, the local one
    // stays.
    if (cloud.IsNew || cloudState != SaveLoadState::Success) return local;
    if (local.SystemInfo.Guid == cloud.SystemInfo.Guid)
        return local.SystemInfo.DateSaved < cloud.SystemInfo.DateSaved ? cloud : local;
    // Another game: the one played longer.
    return local.SystemInfo.TotalPlayTime < cloud.SystemInfo.TotalPlayTime ? cloud : local;
}

void SaveLoad::Update() {
    if (!_chosen) return;
    const GameInfoStateData chosen = std::move(*_chosen);
    // Emptied before the hand-over, so the record is offered once, even when GameInfo is missing
    // or Init throws.
    _chosen.reset();
    GameInfo* gameInfo = _gameInfo.Get();
    if (!gameInfo) {
        Engine::Log::Error("SaveLoad: there is no GameInfo in the scene; the game cannot start");
        return;
    }
    gameInfo->Init(chosen);
}

bool SaveLoad::Save(const GameInfoStateData& data) {
    bool saved = false;
    try {
        saved = Local().Save(data);
    } catch (const std::exception& e) {
        Engine::Log::Error("SaveLoad: the local save failed: ", e.what());
    }
    if (!saved) Engine::Log::Warning("SaveLoad: the game was not saved locally; the next save tries again");
    SendToCloud(data);
    return saved;
}

std::shared_ptr<Kelbo::Saving::AsyncResult<bool>> SaveLoad::SaveAsync(const GameInfoStateData& data) {
    // The cloud copy is sent without waiting for this write, and the returned result covers the
    // local file alone.
    auto operation = Local().SaveAsync(data);
    SendToCloud(data);
    return operation;
}

void SaveLoad::SendToCloud(const GameInfoStateData& data) {
    Kelbo::Saving::ICloudSaveLoad* cloud = Cloud();
    if (!cloud) return;
    // The conversion to JSON sits inside the try as well, so its failure is logged here and does
    // not reach the code that asked for a save.
    try {
        cloud->Save(Engine::ToJsonText(data));
    } catch (const std::exception& e) {
        Engine::Log::Error("SaveLoad: the cloud save failed: ", e.what());
    }
}

GameInfoStateData SaveLoad::Load() { return Local().Load(); }

}  // namespace Game::Core::Saving
