// The autosave: every interval of frame time, on request, and when the application is paused or quits.
#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::Core {
class GameInfo;
}

namespace Game::Core::Saving {

class SaveLoad;

// Nothing is saved before GameInfo is loaded, so a record that was never built can not replace a real save.
// A save that fails to write is logged and the next one comes at the next interval; it does not retry each frame.
class SavingGame : public Engine::Component {
public:
    static constexpr float DefaultInterval = 15.0f;

    // Scene data.
    SavingGame(GameInfo* gameInfo, SaveLoad* saveLoad, float interval = DefaultInterval);

    // The first one created while it lives; later ones do not replace it.
    static SavingGame* Instance() { return _instance.Get(); }

    // Asks for a save in the next late phase; the interval starts again from there.
    void Save();

    float Interval() const { return _interval; }
    bool IsSavingRequired() const { return _isSavingRequired; }
    float CurrentInterval() const { return _currentInterval; }

    void Awake() override;
    void LateUpdate() override;
    // A pause (not the resume) and the quit save at once, also when a request is pending (it is served by
    // this save): on a phone there may be no later frame to serve it.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // Empty unless the quit save failed: then what failed, naming the file, so the executable can say so.
    const std::string& QuitSaveFailure() const { return _quitSaveFailure; }
    // Raised just before the pause or quit save gathers the state, so what is held back for later (unpaid
    // income) can be put into the state first.
    Engine::Event<> BeforePauseOrQuitSave;

private:
    bool IsLoaded() const;
    // False when the save was not written (or there was nothing to save it with).
    bool SaveNow();

    inline static Engine::Ref<SavingGame> _instance;

    Engine::Ref<GameInfo> _gameInfo;
    Engine::Ref<SaveLoad> _saveLoad;
    float _interval = DefaultInterval;
    bool _isSavingRequired = false;
    float _currentInterval = 0.0f;
    std::string _quitSaveFailure;
};

}  // namespace Game::Core::Saving
