// Scriptable game services for tests: sign-in and each request can fail, and answers can come at once,
// after a number of frames (main-thread drains), only when told, or never.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Services/IGameServices.h"

namespace Engine {

enum class AnswerTiming { Immediately, AfterFrames, WhenTold, Never };

class FakeGameServices : public IGameServices {
public:
    struct Commit {
        SavedGame game;
        SavedGameUpdate update;
        Bytes data;
    };

    void SignInSilently(SignInCallback callback) override;
    void SignInInteractively(SignInCallback callback) override;
    void OpenSavedGame(const std::string& name, OpenCallback callback) override;
    void CommitUpdate(const SavedGame& game, const SavedGameUpdate& update, const Bytes& data,
                      CommitCallback callback) override;
    void ReadSavedGameData(const SavedGame& game, ReadCallback callback) override;

    // Scripted results (all Success by default).
    void SetSignInResult(SignInStatus status) { signInResult_ = status; }
    void SetOpenResult(SavedGameStatus status) { openResult_ = status; }
    void SetReadResult(SavedGameStatus status) { readResult_ = status; }
    void SetCommitResult(SavedGameStatus status) { commitResult_ = status; }
    // AfterFrames answers on the frames-th main-thread drain from now (0 = at once).
    void SetTiming(AnswerTiming timing, int frames = 1);

    // The stored saved games; a commit scripted to succeed replaces one when made, whenever its answer comes.
    void SetSavedGame(const std::string& name, Bytes data, SavedGameUpdate metadata = {});
    bool HasSavedGame(const std::string& name) const { return games_.count(name) != 0; }
    const Bytes& SavedGameData(const std::string& name) const;

    // Delivers every answer held back (WhenTold), in request order, including ones requested meanwhile
    // by the callbacks themselves; returns how many ran.
    int AnswerPending();
    std::size_t PendingAnswers() const { return held_.size(); }

    const std::vector<Commit>& Commits() const { return commits_; }
    int SilentSignIns() const { return silentSignIns_; }
    int InteractiveSignIns() const { return interactiveSignIns_; }
    int Opens() const { return opens_; }
    int Reads() const { return reads_; }

private:
    struct Stored {
        Bytes data;
        SavedGameUpdate metadata;
    };

    void Answer(std::function<void()> answer);

    SignInStatus signInResult_ = SignInStatus::Success;
    SavedGameStatus openResult_ = SavedGameStatus::Success;
    SavedGameStatus readResult_ = SavedGameStatus::Success;
    SavedGameStatus commitResult_ = SavedGameStatus::Success;
    AnswerTiming timing_ = AnswerTiming::Immediately;
    int frames_ = 1;

    std::map<std::string, Stored> games_;
    std::vector<std::function<void()>> held_;
    std::vector<Commit> commits_;
    std::uint64_t nextHandle_ = 1;
    int silentSignIns_ = 0;
    int interactiveSignIns_ = 0;
    int opens_ = 0;
    int reads_ = 0;
};

}  // namespace Engine
