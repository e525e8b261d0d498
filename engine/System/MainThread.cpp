// Thread-safe queue behind the main-thread dispatcher.
#include "engine/System/MainThread.h"

#include <exception>
#include <string>

#include "engine/System/Log.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace Engine {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
std::atomic<std::size_t> g_pending{0};  // lets an idle frame skip the lock
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.push_back(std::move(work));
    g_pending.store(g_queue.size());
}

std::size_t MainThread::Drain() {
    if (g_pending.load() == 0) return 0;
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        batch.swap(g_queue);
        g_pending.store(0);
    }
    for (auto& work : batch) {
        // One failing item must not lose the rest of the batch.
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("posted work failed: ") + e.what());
        } catch (...) {
            Log::Error("posted work failed with an unknown error");
        }
    }
    return batch.size();
}

void MainThread::Clear() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.clear();
    g_pending.store(0);
}

std::size_t MainThread::Pending() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_queue.size();
}

}  // namespace Engine
