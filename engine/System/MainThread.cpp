// Thread-safe queue behind the main-thread dispatcher.
#include "engine/System/MainThread.h"

#include <deque>
#include <mutex>

namespace Engine {
namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.push_back(std::move(work));
}

std::size_t MainThread::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        batch.swap(g_queue);
    }
    for (auto& work : batch) work();
    return batch.size();
}

void MainThread::Clear() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_queue.clear();
}

std::size_t MainThread::Pending() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_queue.size();
}

}  // namespace Engine
