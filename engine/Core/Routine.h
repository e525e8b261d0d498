// Routines: C++20 coroutines started by a component that wait frames, seconds or conditions.
//   Engine::Routine Blink() { while (true) { co_await Engine::Seconds(0.5); Toggle(); } }
//   auto handle = StartRoutine(Blink());   ...   StopRoutine(handle);
// A routine runs synchronously up to its first wait. Waits other than EndOfFrame resume at the earliest in the
// next frame's routine phase. Routines stop when stopped by handle and when their component is destroyed
// (deactivating the object does not stop them). An exception inside a routine is logged and ends that routine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Core/RuntimeSystem.h"

namespace Engine {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double amount = 0;
    std::function<bool()> predicate;
};

class Routine;
class RoutineScheduler;

// Awaitables.
struct NextFrame {
    WaitRequest Request() const { return {WaitKind::NextFrame, 0, {}}; }
};
struct EndOfFrame {
    WaitRequest Request() const { return {WaitKind::EndOfFrame, 0, {}}; }
};
// Game time: frozen while paused, capped per frame.
struct Seconds {
    double seconds;
    explicit Seconds(double s) : seconds(s) {}
    WaitRequest Request() const { return {WaitKind::Seconds, seconds, {}}; }
};
// Unscaled time, as measured by the frame deltas before capping.
struct RealSeconds {
    double seconds;
    explicit RealSeconds(double s) : seconds(s) {}
    WaitRequest Request() const { return {WaitKind::RealSeconds, seconds, {}}; }
};
// g++ 12 destroys a capturing lambda written inside a co_await expression twice. A lambda whose captures need
// destroying (a shared_ptr, a string...) must therefore be named first:
//   auto loaded = [op] { return op->IsDone(); };  co_await Engine::Until(loaded);
// Lambdas that capture only pointers or references ([this], [&]) may be written in place.
struct Until {
    std::function<bool()> predicate;
    template <class F>
        requires(!std::is_lvalue_reference_v<F> && !std::is_trivially_destructible_v<std::remove_cvref_t<F>> &&
                 !std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>>)
    explicit Until(F&&) = delete;  // name the lambda first (see above)
    template <class F>
    explicit Until(F&& p) : predicate(std::forward<F>(p)) {}
    WaitRequest Request() const { return {WaitKind::Until, 0, predicate}; }
};

class RoutineHandle;

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;
        const Object* owner = nullptr;
        RoutineScheduler* scheduler = nullptr;  // the one running this routine

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        template <class W>
        auto await_transform(W w) {
            struct Awaiter {
                promise_type* promise;
                WaitRequest request;
                bool await_ready() const noexcept { return false; }
                void await_suspend(std::coroutine_handle<>) { promise->wait = std::move(request); }
                void await_resume() const noexcept {}
            };
            return Awaiter{this, w.Request()};
        }
        // Awaiting another routine starts it (owned by the same component) and waits until it ends.
        auto await_transform(Routine child);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    std::shared_ptr<const LifeToken> ownerLife;
    const Object* owner = nullptr;
    WaitKind kind = WaitKind::None;
    double deadline = 0;
    std::int64_t readyFrame = 0;
    std::function<bool()> predicate;
    bool running = true;
    bool executing = false;
    bool ownerCounted = false;  // counted in its scheduler's routines per owner
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && state_->running; }
    bool IsValid() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& State() const { return state_; }
    bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// Waits until a routine started earlier has ended.
struct WaitFor {
    RoutineHandle handle;
    WaitRequest Request() const {
        auto h = handle;
        return {WaitKind::Until, 0, [h] { return !h.IsRunning(); }};
    }
};

// Owned by the runtime, which steps it in the Routines and EndOfFrame phases; components reach it through
// StartRoutine/StopRoutine.
class RoutineScheduler : public RuntimeSystem {
public:
    ~RoutineScheduler() override;
    void OnPhase(FramePhase phase, float dt) override;
    RoutineHandle Start(Routine routine, const Object* owner);
    void Stop(const RoutineHandle& handle);
    void StopAllOf(const Object* owner);
    void StopAll();

    // The routine phase: next-frame, seconds, real-seconds and until waits.
    void RunFramePhase();
    // The end-of-frame phase.
    void RunEndOfFramePhase();

    void SetClock(std::int64_t frame, double time, double realTime) {
        frame_ = frame;
        time_ = time;
        realTime_ = realTime;
    }
    std::size_t RunningCount() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    void Collect();
    bool Ready(const RoutineState& s, bool endOfFrame) const;

    std::vector<std::shared_ptr<RoutineState>> routines_;
    // Running routines per owner, so that stopping the routines of an owner that has none (most destroyed
    // components) costs no walk over every routine.
    std::unordered_map<const Object*, std::size_t> runningByOwner_;
    std::int64_t frame_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    bool inEndOfFrame_ = false;
};

inline auto Routine::promise_type::await_transform(Routine child) {
    RoutineHandle handle;
    if (scheduler) handle = scheduler->Start(std::move(child), owner);
    return await_transform(WaitFor{handle});
}

}  // namespace Engine
