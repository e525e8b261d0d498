// The save loader of the preload scene: picks the copy the game starts from (cloud or local) and saves the game.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/Saving/LocalSaveLoad.h"
#include "Kelbo/Common/SingletonBehaviour.h"
#include "OnlineServices/GameServices.h"
#include "Saving/AsyncResult.h"
#include "Saving/ICloudSaveLoad.h"
#include "Saving/SaveLoadState.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"

namespace Game::Core {
class GameInfo;
}

namespace Game::Core::Saving {

// At creation it waits briefly for the sign-in, asks the cloud copy, reads the local files and hands the chosen
// record to GameInfo.Init, on the next frame's update, so that an error there stops the start loudly. Every
// wait is bounded: the start always reaches GameInfo.Init.
class SaveLoad : public Kelbo::Common::SingletonBehaviour<SaveLoad> {
public:
    static constexpr double SignInWaitSeconds = 1.0;
    static constexpr int SignInWaitCount = 5;
    // Real seconds the start waits for the cloud copy's answer. The cloud copy of the game services answers by
    // itself within its own limit (10 s); this one holds for a copy that never does.
    static constexpr double DefaultCloudAnswerTimeLimit = 15.0;

    // Scene data; both may be missing: without game services there is no cloud copy, without the root nothing
    // is started (logged).
    SaveLoad(Kelbo::OnlineServices::GameServices* gameServices, GameInfo* gameInfo);
    ~SaveLoad() override;

    // The main local file, then the plain JSON to the cloud copy. A failed local write is logged and does not
    // stop the cloud copy; the result says whether the local file was written.
    bool Save(const Data::GameInfoStateData& data);
    // The same with the local file written on the background worker.
    std::shared_ptr<Kelbo::Saving::AsyncResult<bool>> SaveAsync(const Data::GameInfoStateData& data);
    // The local choice only, read now.
    Data::GameInfoStateData Load();
    // Runs the start-up load again (GameInfo.Init ignores a second record); nothing while one is running.
    void LoadData();

    // The start-up choice between the local record and the cloud's answer (both normalised).
    static const Data::GameInfoStateData& Choose(const Data::GameInfoStateData& local,
                                                 Kelbo::Saving::SaveLoadState cloudState,
                                                 const Data::GameInfoStateData& cloud);

    bool IsLoading() const { return _isLoading; }
    double CloudAnswerTimeLimit() const { return _cloudAnswerTimeLimit; }
    void SetCloudAnswerTimeLimit(double seconds) { _cloudAnswerTimeLimit = seconds; }

    void Update() override;
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    Engine::Routine LoadRoutine();
    void OnCloudLoaded(Kelbo::Saving::SaveLoadState state, std::string text);
    void StopListening();
    // The plain JSON to the cloud copy, which decides itself whether it may be written there.
    void SendToCloud(const Data::GameInfoStateData& data);
    // The cloud copy in use: the game services' one while they live, else this loader's empty one.
    Kelbo::Saving::ICloudSaveLoad* Cloud() const;
    LocalSaveLoad& Local();

    Engine::Ref<Kelbo::OnlineServices::GameServices> _gameServices;
    Engine::Ref<GameInfo> _gameInfo;
    std::unique_ptr<LocalSaveLoad> _localSaveLoad;
    Kelbo::Saving::ICloudSaveLoad* _cloudSaveLoad = nullptr;
    // Stands in when the scene has no game services: it answers that nobody is signed in.
    std::unique_ptr<Kelbo::Saving::ICloudSaveLoad> _emptyCloudSaveLoad;

    bool _isLoading = false;
    Engine::ScopedConnection<Kelbo::Saving::SaveLoadState, std::string> _cloudLoaded;
    bool _isCloudAnswered = false;
    Kelbo::Saving::SaveLoadState _cloudState = Kelbo::Saving::SaveLoadState::InitializetionError;
    std::string _cloudText;
    double _cloudAnswerTimeLimit = DefaultCloudAnswerTimeLimit;
    // Chosen, waiting for the next update to be handed to GameInfo.Init.
    std::optional<Data::GameInfoStateData> _chosen;
};

}  // namespace Game::Core::Saving
