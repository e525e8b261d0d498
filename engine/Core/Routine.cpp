// Routine scheduler: resumes each waiting routine in its phase, in the order they were started.
#include "engine/Core/Routine.h"

#include <algorithm>

#include "engine/System/Log.h"

namespace Engine {
// Keeps started coroutines in a list and resumes those whose wait is over, once in the Routines
// phase and once in EndOfFrame. Start runs a routine to its first wait; Resume then turns the
// stored wait request into a kind, a ready frame and perhaps a deadline, which Ready tests in
// later passes. Finish ends a routine but leaves its list entry, and Collect drops ended entries
// after each pass. SetClock must supply the frame's times before the passes run.
RoutineScheduler::~RoutineScheduler() { StopAll(); }

void RoutineScheduler::OnPhase(FramePhase phase, float /*dt*/) {
    if (phase == FramePhase::Routines)
        RunFramePhase();
    else if (phase == FramePhase::EndOfFrame)
        RunEndOfFramePhase();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Object* owner) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    if (!state->handle) {
        state->running = false;
        return RoutineHandle(state);
    }
    state->owner = owner;
    if (owner) {
        state->ownerLife = owner->Life();
        ++runningByOwner_[owner];
        state->ownerCounted = true;
    }
    state->handle.promise().owner = owner;
    state->handle.promise().scheduler = this;
    routines_.push_back(state);
    Resume(state);  // runs synchronously to the first wait
    return RoutineHandle(state);
}

// May run twice for one routine. When a routine is stopped from inside its own code, its frame
// can't be destroyed yet, so the first call only clears running and the owner count; Resume calls
// again after control returns, and that call destroys the frame.
void RoutineScheduler::Finish(RoutineState& s) {
    s.running = false;
    if (s.ownerCounted) {
        s.ownerCounted = false;
        auto it = runningByOwner_.find(s.owner);
        if (it != runningByOwner_.end() && --it->second == 0) runningByOwner_.erase(it);
    }
    if (!s.executing && s.handle) {
        s.handle.destroy();
        s.handle = {};
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.State() && handle.State()->running) Finish(*handle.State());
}

void RoutineScheduler::StopAllOf(const Object* owner) {
    auto it = runningByOwner_.find(owner);
    if (it == runningByOwner_.end()) return;
    // A copy of the count, because Finish erases the map entry when it reaches zero. It also ends
    // the walk once the owner's last running routine is found.
    std::size_t left = it->second;
    for (auto& s : routines_) {
        if (left == 0) break;
        if (s->running && s->owner == owner) {
            --left;
            Finish(*s);
        }
    }
}

void RoutineScheduler::StopAll() {
    for (auto& s : routines_)
        if (s->handle) {
            s->running = false;
            // The whole owner map is cleared below, so a later Finish must not count down again.
            s->ownerCounted = false;
            if (!s->executing) {
                s->handle.destroy();
                s->handle = {};
            }
        }
    routines_.clear();
    runningByOwner_.clear();
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return s->running; }));
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    RoutineState& s = *state;
    auto& promise = s.handle.promise();
    promise.wait = {};
    s.executing = true;
    s.handle.resume();
    s.executing = false;
    if (!s.running) {  // stopped itself while running
        Finish(s);
        return;
    }
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Error(std::string("routine failed: ") + e.what());
        } catch (...) {
            Log::Error("routine failed with an unknown error");
        }
        Finish(s);
        return;
    }
    if (s.handle.done()) {
        Finish(s);
        return;
    }
    WaitRequest& w = promise.wait;
    // A routine that suspended without a request waits for the next frame.
    s.kind = w.kind == WaitKind::None ? WaitKind::NextFrame : w.kind;
    s.predicate = std::move(w.predicate);
    s.readyFrame = frame_ + 1;
    switch (s.kind) {
        case WaitKind::Seconds: s.deadline = time_ + w.amount; break;
        case WaitKind::RealSeconds: s.deadline = realTime_ + w.amount; break;
        // A wait made before the end-of-frame pass of frame 7 is ready in frame 7; one made during
        // that pass is ready in frame 8, otherwise the same pass could resume it again.
        case WaitKind::EndOfFrame: s.readyFrame = inEndOfFrame_ ? frame_ + 1 : frame_; break;
        default: break;
    }
}

bool RoutineScheduler::Ready(const RoutineState& s, bool endOfFrame) const {
    if (!s.running || s.executing) return false;
    if (endOfFrame != (s.kind == WaitKind::EndOfFrame)) return false;
    if (frame_ < s.readyFrame) return false;
    switch (s.kind) {
        case WaitKind::Seconds: return time_ >= s.deadline;
        case WaitKind::RealSeconds: return realTime_ >= s.deadline;
        // An empty predicate counts as fulfilled.
        case WaitKind::Until: return !s.predicate || s.predicate();
        default: return true;
    }
}

void RoutineScheduler::RunFramePhase() {
    // Routines started during the pass are appended beyond count; they already ran to their first
    // wait. The second bound covers a StopAll that empties the list midway.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        // A shared copy keeps the state alive when a started routine makes the list reallocate.
        auto state = routines_[i];
        if (state->running && state->ownerLife && !state->ownerLife->alive) {
            Finish(*state);
            continue;
        }
        if (Ready(*state, false)) Resume(state);
    }
    Collect();
}

void RoutineScheduler::RunEndOfFramePhase() {
    inEndOfFrame_ = true;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        auto state = routines_[i];
        if (state->running && state->ownerLife && !state->ownerLife->alive) {
            Finish(*state);
            continue;
        }
        if (Ready(*state, true)) Resume(state);
    }
    inEndOfFrame_ = false;
    Collect();
}

void RoutineScheduler::Collect() {
    // Removal keeps the start order of the remaining routines.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->running && !s->executing; }),
                    routines_.end());
}

}  // namespace Engine
