// Worker thread with a due-time ordered queue; exceptions from callbacks are logged, never escape the thread.
#include "engine/Services/CallbackThread.h"

#include <exception>

#include "engine/System/Log.h"

namespace Engine {

// Runs callbacks one at a time on a single thread, ordered by due time. Post adds to a map keyed
// by due time and sequence number and wakes Run, which sleeps until the first entry is due. The
// mutex guards the queue and both flags but is released while a callback runs, so callbacks may
// post more work. thread_ is declared last, so the other members exist before Run starts.
CallbackThread::CallbackThread() : thread_([this] { Run(); }) {}

CallbackThread::~CallbackThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void CallbackThread::Post(std::function<void()> work, double delaySeconds) {
    if (!work) return;
    if (delaySeconds < 0) delaySeconds = 0;
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delaySeconds));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        // The sequence number orders equal due times and keeps their keys distinct; without it
        // emplace would drop the second one.
        queue_.emplace(Key{due, nextSequence_++}, std::move(work));
    }
    wake_.notify_all();
}

void CallbackThread::WaitIdle() {
    // The worker itself must not wait for its own queue.
    if (std::this_thread::get_id() == thread_.get_id()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !running_); });
}

std::size_t CallbackThread::Pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size() + (running_ ? 1 : 0);
}

void CallbackThread::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (queue_.empty()) {
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            continue;
        }
        auto first = queue_.begin();
        if (first->first.first > Clock::now()) {
            // A new, earlier callback or a stop wakes the wait early.
            wake_.wait_until(lock, first->first.first);
            // Starts over instead of running first, since the queue may have changed during the
            // wait.
            continue;
        }
        std::function<void()> work = std::move(first->second);
        queue_.erase(first);
        // Set before unlocking, so WaitIdle and Pending still count the callback that has just
        // left the queue.
        running_ = true;
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("callback thread: a callback failed: ", e.what());
        } catch (...) {
            Log::Error("callback thread: a callback failed");
        }
        work = nullptr;  // release captures before reporting idle
        lock.lock();
        running_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace Engine
