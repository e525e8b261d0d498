// A worker thread that runs posted callbacks after an optional delay, the way a platform SDK calls back.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine {

class CallbackThread {
public:
    CallbackThread();
    // Stops the thread; callbacks still waiting are dropped.
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    // Runs work on the thread once delaySeconds have passed; equal due times run in posting order.
    void Post(std::function<void()> work, double delaySeconds = 0);
    // Blocks until nothing is waiting or running (delayed callbacks included).
    void WaitIdle();
    std::size_t Pending() const;
    std::thread::id Id() const { return thread_.get_id(); }

private:
    using Clock = std::chrono::steady_clock;
    using Key = std::pair<Clock::time_point, std::uint64_t>;

    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<Key, std::function<void()>> queue_;
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;  // a callback is executing
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Engine
