// The cloud copy of the save: one saved game "save_data" of the game services, holding the plain JSON.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "OnlineServices/SaveRecordSummary.h"
#include "Saving/ICloudSaveLoad.h"
#include "engine/Services/IGameServices.h"

namespace Kelbo::OnlineServices {

// Talks to Engine::Services::GameServices(). Main thread only: every answer of the platform continues here.
// A new game never replaces the player's cloud progress: nothing is written until the cloud copy has been read
// since the last sign-in (a save made before that is held and the read is started), and a cloud record of
// another game with a longer play time is never written over.
class CloudSave : public Saving::ICloudSaveLoad {
public:
    // Long enough for a slow network, short enough that a silent platform does not hold the start for long.
    static constexpr double DefaultLoadTimeLimit = 10.0;

    CloudSave();
    ~CloudSave() override;
    CloudSave(const CloudSave&) = delete;
    CloudSave& operator=(const CloudSave&) = delete;

    Engine::Sink<Saving::SaveLoadState>& Saved() override { return _saved; }
    Engine::Sink<Saving::SaveLoadState, std::string>& Loaded() override { return _loaded; }

    void SetState(bool isActive) override;
    void Load() override;
    void Save(const std::string& data) override;

    bool IsActive() const { return _isActive; }
    // Seconds (real time) a read may take; after that it answers with the state of the step that did not answer
    // (OpenFileError or ReadError), and a late answer is ignored.
    double LoadTimeLimit() const { return _loadTimeLimit; }
    void SetLoadTimeLimit(double seconds) { _loadTimeLimit = seconds; }
    // A save is waiting for the cloud copy to be read.
    bool IsSaveHeld() const { return _isHeld; }

private:
    struct PendingRead {
        std::uint64_t id = 0;
        std::uint64_t session = 0;
        bool raisesLoaded = false;  // a Load asked for it; otherwise it checks the cloud before a held save
        double deadline = 0;        // steady milliseconds
        Saving::SaveLoadState timeoutState = Saving::SaveLoadState::OpenFileError;
    };

    void StartRead(bool raisesLoaded);
    void OnOpenedForRead(std::uint64_t id, Engine::SavedGameStatus status, const Engine::SavedGame& game);
    void OnRead(std::uint64_t id, Engine::SavedGameStatus status, const Engine::Bytes& data);
    void FinishRead(std::uint64_t id, Saving::SaveLoadState state, const std::string& text);
    void WatchDeadline(std::uint64_t id);
    void CheckDeadline(std::uint64_t id);
    PendingRead* FindRead(std::uint64_t id);
    bool IsReadingForSession() const;

    // Raises Saved(WrittenError) when data may not replace the known cloud record.
    bool Refuses(const std::string& data);
    void Commit();
    void OnOpenedForSave(std::uint64_t session, Engine::SavedGameStatus status, const Engine::SavedGame& game);
    void OnCommitted(std::uint64_t session, const SaveRecordSummary& written, Engine::SavedGameStatus status);

    template <class... Args, class F>
    std::function<void(Args...)> Continue(F&& f);

    Engine::Event<Saving::SaveLoadState> _saved;
    Engine::Event<Saving::SaveLoadState, std::string> _loaded;
    bool _isActive = false;
    std::string _data;
    bool _isHeld = false;
    // What the cloud holds, known once read (or written) since the last change of sign-in.
    bool _isCloudKnown = false;
    SaveRecordSummary _cloud;
    // Changes with every sign-in change, so answers to requests of an earlier sign-in teach nothing.
    std::uint64_t _session = 0;
    std::vector<PendingRead> _reads;
    std::uint64_t _nextRead = 1;
    double _loadTimeLimit = DefaultLoadTimeLimit;
    std::thread::id _mainThread;
    std::shared_ptr<bool> _life;

    static constexpr const char* _fileName = "save_data";
};

}  // namespace Kelbo::OnlineServices
