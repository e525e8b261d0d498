// Background thread for asynchronous save-file input and output; started at first use, joined at exit.
#include "Saving/FileWorker.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/System/Log.h"

namespace Kelbo::Saving {

namespace {

class Worker {
public:
    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Set under the lock, so Run cannot check it, miss the notify and sleep on.
            _stopping = true;
        }
        _wake.notify_all();
        if (_thread.joinable()) _thread.join();
    }

    void Enqueue(std::function<void()> job) {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _jobs.push_back(std::move(job));
            // Started under the lock, so two first callers cannot both create it; Run then waits
            // for the lock until this block ends.
            if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
        }
        _wake.notify_all();
    }

    void WaitIdle() {
        std::unique_lock<std::mutex> lock(_mutex);
        // A job leaves the queue before it runs, so an empty queue alone does not mean its file is
        // written; _busy covers that gap.
        _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
    }

private:
    void Run() {
        std::unique_lock<std::mutex> lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // A stop request with jobs still queued runs them first, so queued saves are carried
            // out before the destructor's join returns.
            if (_jobs.empty()) return;  // stopping, and nothing left to write
            std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            _busy = true;
            // Unlocked while the job runs, so Enqueue does not block behind slow storage.
            lock.unlock();
            // An exception leaving the thread function would end the program; caught here, it also
            // lets _busy be cleared and waiters wake.
            try {
                job();
            } catch (const std::exception& e) {
                Engine::Log::Error("save file worker: ", e.what());
            } catch (...) {
                Engine::Log::Error("save file worker: unknown error");
            }
            lock.lock();
            _busy = false;
            _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    std::thread _thread;
    bool _busy = false;
    bool _stopping = false;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

void FileWorker::Enqueue(std::function<void()> job) { TheWorker().Enqueue(std::move(job)); }

void FileWorker::WaitIdle() { TheWorker().WaitIdle(); }

}  // namespace Kelbo::Saving
