// Cloud save over the game-services platform: open, read and commit "save_data", guarded against lost progress.
#include "OnlineServices/CloudSave.h"

#include <algorithm>
#include <utility>

#include "OnlineServices/MainThreadCallback.h"
#include "engine/Services/Services.h"
#include "engine/System/Log.h"
#include "engine/System/MainThread.h"
#include "engine/System/WallClock.h"

namespace Kelbo::OnlineServices {

using Saving::SaveLoadState;

namespace {

// The played time reported with a commit counts from here, so the newest save wins a conflict.
Engine::Ticks PlayedTimeNow() {
    // This is wall-clock time since the start of 2000, not time spent playing: a commit exactly
    // one day after that start reports one day.
    const Engine::Instant start = Engine::WallClock::FromLocal(Engine::CivilTime{2000, 1, 1, 0, 0, 0, 0});
    return Engine::WallClock::Now() - start;
}

std::string DescriptionNow() {
    return "Saved game at " + Engine::WallClock::ToLocal(Engine::WallClock::Now()).ToString();
}

}  // namespace

// Weak copies of _life let a posted check or a running FinishRead find out whether this object
// still exists before touching its members.
CloudSave::CloudSave() : _mainThread(std::this_thread::get_id()), _life(std::make_shared<bool>(true)) {}

CloudSave::~CloudSave() = default;

template <class... Args, class F>
std::function<void(Args...)> CloudSave::Continue(F&& f) {
    return MainThreadCallback::Once<Args...>(_mainThread, _life, std::function<void(Args...)>(std::forward<F>(f)));
}

// Reads and commits remember the session they began in. Once it moves from 4 to 5, a read begun in
// 4 can no longer fill _cloud or release a held save.
void CloudSave::SetState(bool isActive) {
    // Any change of sign-in may be another player: what was known of the cloud copy is forgotten.
    ++_session;
    _isCloudKnown = false;
    _cloud = SaveRecordSummary{};
    _isActive = isActive;
    if (!isActive) {
        _isHeld = false;
        _data.clear();
        return;
    }
    // Reached with a held save when sign-in is reported again while already active. The read that
    // would have released the save belongs to the old session, so a new one is needed.
    if (_isHeld && !IsReadingForSession()) StartRead(false);
}

void CloudSave::Load() {
    if (!_isActive) {
        _loaded.Raise(SaveLoadState::AuthenticationError, std::string());
        return;
    }
    // Load starts its own read even beside one begun for a held save, because only a read with
    // raisesLoaded set answers through _loaded.
    StartRead(true);
}

void CloudSave::Save(const std::string& data) {
    if (!_isActive) {
        _saved.Raise(SaveLoadState::AuthenticationError);
        return;
    }
    if (!_isCloudKnown) {
        // Held until the cloud copy has been read; the latest save replaces an earlier held one.
        _data = data;
        _isHeld = true;
        // A read already running for this session, including one from Load, will release the held
        // save when it finishes.
        if (!IsReadingForSession()) StartRead(false);
        return;
    }
    if (Refuses(data)) return;
    _data = data;
    Commit();
}

bool CloudSave::Refuses(const std::string& data) {
    // The comparison uses the last known summary of the cloud copy, so it means something only
    // after a successful read or commit. On refusal the result is raised here, and callers just
    // return.
    if (SaveRecordSummary::Read(data).MayReplace(_cloud)) return false;
    Engine::Log::Warning("cloud save: the cloud holds another game with a longer play time; not written over");
    _saved.Raise(SaveLoadState::WrittenError);
    return true;
}

bool CloudSave::IsReadingForSession() const {
    return std::any_of(_reads.begin(), _reads.end(), [this](const PendingRead& r) { return r.session == _session; });
}

// The pointer goes into _reads and is good only until that vector changes; callbacks therefore
// carry the id and look the read up again.
CloudSave::PendingRead* CloudSave::FindRead(std::uint64_t id) {
    auto it = std::find_if(_reads.begin(), _reads.end(), [id](const PendingRead& r) { return r.id == id; });
    return it == _reads.end() ? nullptr : &*it;
}

void CloudSave::StartRead(bool raisesLoaded) {
    PendingRead read;
    read.id = _nextRead++;
    read.session = _session;
    read.raisesLoaded = raisesLoaded;
    // The limit is in seconds and the clock in milliseconds: a limit of 10 puts the deadline 10000
    // ms ahead. It covers opening and reading together.
    read.deadline = Engine::WallClock::SteadyMilliseconds() + _loadTimeLimit * 1000.0;
    // Names the step being waited for; OnOpenedForRead changes it to ReadError once the file is
    // open.
    read.timeoutState = SaveLoadState::OpenFileError;
    // Stored before the request goes out, so that the answer finds its entry however soon it
    // comes.
    _reads.push_back(read);
    const std::uint64_t id = read.id;
    WatchDeadline(id);
    Engine::Services::GameServices().OpenSavedGame(
        _fileName, Continue<Engine::SavedGameStatus, const Engine::SavedGame&>(
                       [this, id](Engine::SavedGameStatus status, const Engine::SavedGame& game) {
                           OnOpenedForRead(id, status, game);
                       }));
}

void CloudSave::OnOpenedForRead(std::uint64_t id, Engine::SavedGameStatus status, const Engine::SavedGame& game) {
    PendingRead* read = FindRead(id);
    if (!read) return;  // answered already, by the time limit
    if (status != Engine::SavedGameStatus::Success || !game.IsOpen()) {
        FinishRead(id, SaveLoadState::OpenFileError, std::string());
        return;
    }
    read->timeoutState = SaveLoadState::ReadError;
    Engine::Services::GameServices().ReadSavedGameData(
        game, Continue<Engine::SavedGameStatus, const Engine::Bytes&>(
                  [this, id](Engine::SavedGameStatus s, const Engine::Bytes& data) { OnRead(id, s, data); }));
}

void CloudSave::OnRead(std::uint64_t id, Engine::SavedGameStatus status, const Engine::Bytes& data) {
    // The time limit may have ended this read already; its result has then been given and this
    // answer is dropped.
    if (!FindRead(id)) return;
    if (status != Engine::SavedGameStatus::Success) {
        FinishRead(id, SaveLoadState::ReadError, std::string());
        return;
    }
    FinishRead(id, SaveLoadState::Success, std::string(data.begin(), data.end()));
}

void CloudSave::FinishRead(std::uint64_t id, SaveLoadState state, const std::string& text) {
    PendingRead* found = FindRead(id);
    if (!found) return;
    // Copied because the erase destroys the entry. Erasing before any event makes a later answer
    // or deadline check for this id do nothing, and leaves only other reads for
    // IsReadingForSession to count.
    const PendingRead read = *found;
    _reads.erase(_reads.begin() + (found - _reads.data()));

    // A read from an old session still answers its Load, but neither updates _cloud nor decides
    // about the held save.
    const bool current = read.session == _session && _isActive;
    if (current && state == SaveLoadState::Success) {
        _isCloudKnown = true;
        _cloud = SaveRecordSummary::Read(text);
    }
    if (read.raisesLoaded) {
        const std::weak_ptr<bool> life = _life;
        _loaded.Raise(state, text);
        if (life.expired()) return;  // a listener let go of the cloud copy
    }
    if (!_isHeld || !current) return;
    if (state != SaveLoadState::Success) {
        if (IsReadingForSession()) return;  // another read may still succeed
        // The held save cannot be checked, so it is not sent; the next save tries to read again.
        _isHeld = false;
        _data.clear();
        _saved.Raise(state);
        return;
    }
    _isHeld = false;
    // The held save is checked against the copy just read, which could not be done when Save was
    // called.
    if (Refuses(_data)) {
        _data.clear();
        return;
    }
    Commit();
}

// Each call posts one check, and CheckDeadline posts the next while time remains. The chain ends
// when the read is gone or its deadline is reached.
void CloudSave::WatchDeadline(std::uint64_t id) {
    const std::weak_ptr<bool> life = _life;
    Engine::MainThread::Post([this, life, id] {
        if (!life.expired()) CheckDeadline(id);
    });
}

void CloudSave::CheckDeadline(std::uint64_t id) {
    PendingRead* read = FindRead(id);
    if (!read) return;
    // With a deadline of 15000, a check at 14999 posts another and one at 15000 ends the read.
    if (Engine::WallClock::SteadyMilliseconds() < read->deadline) {
        WatchDeadline(id);
        return;
    }
    Engine::Log::Warning("cloud save: no answer from the game services within ", _loadTimeLimit, " s");
    FinishRead(id, read->timeoutState, std::string());
}

// Expects _data to be set and already accepted by Refuses; the text is taken from _data only when
// the file has opened.
void CloudSave::Commit() {
    const std::uint64_t session = _session;
    Engine::Services::GameServices().OpenSavedGame(
        _fileName, Continue<Engine::SavedGameStatus, const Engine::SavedGame&>(
                       [this, session](Engine::SavedGameStatus status, const Engine::SavedGame& game) {
                           OnOpenedForSave(session, status, game);
                       }));
}

void CloudSave::OnOpenedForSave(std::uint64_t session, Engine::SavedGameStatus status, const Engine::SavedGame& game) {
    if (session != _session || !_isActive) {
        // Signed out (or in again) meanwhile: what was checked no longer holds.
        _saved.Raise(SaveLoadState::AuthenticationError);
        return;
    }
    if (status != Engine::SavedGameStatus::Success || !game.IsOpen()) {
        _saved.Raise(SaveLoadState::OpenFileError);
        return;
    }
    const Engine::SavedGameUpdate update{PlayedTimeNow(), DescriptionNow()};
    const Engine::Bytes bytes(_data.begin(), _data.end());
    // Summarised from the text being sent and carried by the callback, since _data may hold a
    // newer save by the time the commit is answered.
    const SaveRecordSummary written = SaveRecordSummary::Read(_data);
    Engine::Services::GameServices().CommitUpdate(
        game, update, bytes,
        Continue<Engine::SavedGameStatus>([this, session, written](Engine::SavedGameStatus s) {
            OnCommitted(session, written, s);
        }));
}

void CloudSave::OnCommitted(std::uint64_t session, const SaveRecordSummary& written, Engine::SavedGameStatus status) {
    if (status != Engine::SavedGameStatus::Success) {
        _saved.Raise(SaveLoadState::WrittenError);
        return;
    }
    // After a change of session the write still counts as a success, but its summary must not pass
    // for the new session's cloud copy.
    if (session == _session && _isActive) {
        _isCloudKnown = true;
        _cloud = written;
    }
    _saved.Raise(SaveLoadState::Success);
}

}  // namespace Kelbo::OnlineServices
