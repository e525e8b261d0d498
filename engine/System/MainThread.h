// Main-thread dispatcher: any thread posts work; the runtime runs it in the Input phase of the next frame.
#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far, in order; returns how many ran.
    static std::size_t Drain();
    static void Clear();
    static std::size_t Pending();
};

}  // namespace Engine
