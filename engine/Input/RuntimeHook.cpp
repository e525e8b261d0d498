// Attaching facilities to the current runtime.
#include "engine/Input/RuntimeHook.h"

#include "engine/Core/Runtime.h"

namespace Engine {

RuntimeHook::RuntimeHook(FramePhase phase, std::function<void()> run, std::function<void()> detached)
    : phase_(phase), run_(std::move(run)), detached_(std::move(detached)) {}

RuntimeHook::~RuntimeHook() {
    // Static facilities die after any runtime; one still alive keeps a hook that must no longer call back.
    if (auto token = token_.lock()) token->detached = nullptr;
}

bool RuntimeHook::Ensure() {
    Runtime* current = Runtime::Current();
    if (!current) return false;
    if (!token_.expired() && runtime_ == current) return true;
    auto token = std::make_shared<Token>();
    token->detached = detached_;
    token_ = token;
    runtime_ = current;
    auto run = run_;
    current->AddPhaseHook(phase_, [run, token] { run(); });
    return true;
}

}  // namespace Engine
