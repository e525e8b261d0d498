// The autosave's cadence and its pause and quit saves.
#include "Game/Core/Saving/SavingGame.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoad.h"
#include "engine/Core/Time.h"
#include "engine/System/Log.h"

namespace Game::Core::Saving {

// Three routes end in SaveNow: a late frame after enough time or a request, a pause, and a quit.
// IsLoaded guards all three, so no state is gathered from an unloaded game. Timer and request flag
// are shared, so a pause save also restarts the autosave's wait.
SavingGame::SavingGame(GameInfo* gameInfo, SaveLoad* saveLoad, float interval)
    : _gameInfo(gameInfo), _saveLoad(saveLoad), _interval(interval) {}

void SavingGame::Awake() {
    if (!_instance) _instance = this;
}

void SavingGame::Save() { _isSavingRequired = true; }

bool SavingGame::IsLoaded() const {
    const GameInfo* gameInfo = _gameInfo.Get();
    return gameInfo && gameInfo->IsLoaded();
}

void SavingGame::LateUpdate() {
    if (!IsLoaded()) return;
    _currentInterval += Engine::Time::DeltaTime();
    // The comparison is strict: with an interval of 15, a sum of exactly 15.0 still waits and
    // 15.02 saves.
    if (_currentInterval <= _interval && !_isSavingRequired) return;
    SaveNow();
}

void SavingGame::OnApplicationPause(bool paused) {
    if (!paused || !IsLoaded()) return;
    BeforePauseOrQuitSave.Raise();
    SaveNow();
}

void SavingGame::OnApplicationQuit() {
    if (!IsLoaded()) return;
    _quitSaveFailure.clear();
    BeforePauseOrQuitSave.Raise();
    if (SaveNow()) return;
    SaveLoad* saveLoad = _saveLoad.Get();
    _quitSaveFailure = saveLoad
                           ? "the game could not be saved on quitting: " + saveLoad->MainPath() + " was not written"
                           : std::string("the game could not be saved on quitting: there is no SaveLoad");
    Engine::Log::Error("SavingGame: ", _quitSaveFailure);
}

bool SavingGame::SaveNow() {
    // Whatever the outcome, the next save comes a whole interval later: a failing disk is not hammered each frame.
    _currentInterval = 0.0f;
    // Cleared before the write, so a failed save uses up the request too, and several requests
    // before one late phase give one save.
    _isSavingRequired = false;
    SaveLoad* saveLoad = _saveLoad.Get();
    if (!saveLoad) {
        Engine::Log::Error("SavingGame: there is no SaveLoad in the scene; the game is not saved");
        return false;
    }
    // _gameInfo is not checked here: a caller must have passed IsLoaded first.
    return saveLoad->Save(_gameInfo->GetStateData());
}

}  // namespace Game::Core::Saving
