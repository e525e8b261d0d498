// A phase hook of a process-wide facility on the current runtime. It attaches again when the runtime is
// replaced (tests build one runtime after another), and tells its owner when the runtime it was on goes away.
#pragma once

#include <functional>
#include <memory>

#include "engine/Core/FramePhases.h"

namespace Engine {

class Runtime;

class RuntimeHook {
public:
    RuntimeHook(FramePhase phase, std::function<void()> run, std::function<void()> detached = {});
    ~RuntimeHook();
    RuntimeHook(const RuntimeHook&) = delete;
    RuntimeHook& operator=(const RuntimeHook&) = delete;

    // Attaches to the current runtime unless already on it; false when there is no runtime.
    bool Ensure();
    bool Attached() const { return !token_.expired(); }

private:
    // Lives inside the runtime's hook; its end means the hook (and so the runtime) is gone.
    struct Token {
        std::function<void()> detached;
        ~Token() {
            if (detached) detached();
        }
    };

    FramePhase phase_;
    std::function<void()> run_;
    std::function<void()> detached_;
    std::weak_ptr<Token> token_;
    Runtime* runtime_ = nullptr;
};

}  // namespace Engine
