// Fake game services: results are decided when asked, delivered by the chosen timing.
#include "engine/Services/FakeGameServices.h"

#include <memory>
#include <utility>

#include "engine/System/MainThread.h"

namespace Engine {
namespace {

// Answers on the drains-th main-thread drain from now (at once for 0): each drain is one frame.
void PostAfterDrains(int drains, std::function<void()> answer) {
    // Ends the chain of posts below.
    if (drains <= 0) {
        answer();
        return;
    }
    // Each drain runs one hop and posts the next. With drains 2, the first drain calls this with
    // 1, which posts again, and the second calls it with 0, which answers. The lambda is mutable
    // so that the answer can be moved along.
    MainThread::Post([drains, answer = std::move(answer)]() mutable { PostAfterDrains(drains - 1, std::move(answer)); });
}

}  // namespace

void FakeGameServices::SetTiming(AnswerTiming timing, int frames) {
    timing_ = timing;
    // Applies to answers requested from now on; those already posted or held keep the timing they
    // were given.
    frames_ = frames < 0 ? 0 : frames;
}

void FakeGameServices::Answer(std::function<void()> answer) {
    switch (timing_) {
        case AnswerTiming::Immediately: answer(); break;
        case AnswerTiming::AfterFrames: PostAfterDrains(frames_, std::move(answer)); break;
        case AnswerTiming::WhenTold: held_.push_back(std::move(answer)); break;
        // The callback is discarded, so PendingAnswers does not count it and AnswerPending cannot
        // bring it back.
        case AnswerTiming::Never: break;
    }
}

int FakeGameServices::AnswerPending() {
    int ran = 0;
    while (!held_.empty()) {
        std::vector<std::function<void()>> batch;
        // Callbacks may add to held_ while they run, so the loop walks a separate batch. If two
        // answers are held and the first requests another, the passes run 2 and then 1, and the
        // result is 3. The loop ends only when a pass adds nothing.
        batch.swap(held_);
        for (auto& answer : batch) {
            answer();
            ++ran;
        }
    }
    return ran;
}

void FakeGameServices::SignInSilently(SignInCallback callback) {
    ++silentSignIns_;
    // Fixed at the time of the request: a later SetSignInResult does not alter an answer still on
    // its way.
    const SignInStatus status = signInResult_;
    Answer([callback = std::move(callback), status] {
        if (callback) callback(status);
    });
}

void FakeGameServices::SignInInteractively(SignInCallback callback) {
    ++interactiveSignIns_;
    const SignInStatus status = signInResult_;
    Answer([callback = std::move(callback), status] {
        if (callback) callback(status);
    });
}

void FakeGameServices::OpenSavedGame(const std::string& name, OpenCallback callback) {
    ++opens_;
    const SavedGameStatus status = openResult_;
    SavedGame game;
    // On failure the callback gets a default SavedGame and no handle is used up. An unknown name
    // still opens successfully, with default metadata, and is not stored until a commit.
    if (status == SavedGameStatus::Success) {
        game.name = name;
        game.handle = nextHandle_++;
        if (auto it = games_.find(name); it != games_.end()) {
            game.description = it->second.metadata.description;
            game.playedTime = it->second.metadata.playedTime;
        }
    }
    Answer([callback = std::move(callback), status, game] {
        if (callback) callback(status, game);
    });
}

void FakeGameServices::CommitUpdate(const SavedGame& game, const SavedGameUpdate& update, const Bytes& data,
                                    CommitCallback callback) {
    // Recorded whatever the scripted result, so Commits also lists the failed ones.
    commits_.push_back(Commit{game, update, data});
    const SavedGameStatus status = commitResult_;
    // Keyed by name alone; the handle is not consulted. Data and metadata are both replaced, not
    // merged.
    if (status == SavedGameStatus::Success) games_[game.name] = Stored{data, update};
    Answer([callback = std::move(callback), status] {
        if (callback) callback(status);
    });
}

void FakeGameServices::ReadSavedGameData(const SavedGame& game, ReadCallback callback) {
    ++reads_;
    const SavedGameStatus status = readResult_;
    Bytes data;
    // A successful read of a name with nothing stored gives empty data. The bytes are copied now,
    // so a commit made before a delayed answer does not show in it.
    if (status == SavedGameStatus::Success)
        if (auto it = games_.find(game.name); it != games_.end()) data = it->second.data;
    Answer([callback = std::move(callback), status, data = std::move(data)] {
        if (callback) callback(status, data);
    });
}

void FakeGameServices::SetSavedGame(const std::string& name, Bytes data, SavedGameUpdate metadata) {
    games_[name] = Stored{std::move(data), std::move(metadata)};
}

const Bytes& FakeGameServices::SavedGameData(const std::string& name) const {
    // Static so that the returned reference stays valid for an unknown name. For a known name it
    // refers to the stored bytes themselves, which a later commit overwrites.
    static const Bytes empty;
    auto it = games_.find(name);
    return it == games_.end() ? empty : it->second.data;
}

}  // namespace Engine
