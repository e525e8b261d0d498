// Two-phase initialisation of the game scene and its teardown pass.
#include "Kelbo/Initialization/Initializer.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Kelbo/Initialization/IDestroyable.h"
#include "Kelbo/Initialization/IInitiation.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"
#include "engine/System/WallClock.h"

namespace Kelbo::Initialization {
namespace {

std::vector<Engine::Ref<Engine::Component>> ToRefs(std::vector<Engine::Component*> components) {
    std::vector<Engine::Ref<Engine::Component>> refs;
    refs.reserve(components.size());
    for (Engine::Component* c : components) refs.emplace_back(c);
    return refs;
}

std::string NameOf(const Engine::Component* component) {
    return component ? "'" + component->gameObject().Name() + "'" : "an empty entry";
}

// The interface of a list entry; an empty entry or one without the interface is an error naming the entry.
template <class Interface>
Interface& Require(const Engine::Ref<Engine::Component>& entry, const char* interfaceName) {
    Engine::Component* component = entry.Get();
    auto* found = component ? dynamic_cast<Interface*>(component) : nullptr;
    if (!found) throw std::invalid_argument(NameOf(component) + " does not implement " + interfaceName);
    return *found;
}

// Runs one entry's work; a failure is logged with the entry's object and passed on, which ends the pass.
template <class Work>
void RunEntry(const Engine::Ref<Engine::Component>& entry, const char* what, Work&& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Engine::Log::Error("Initializer: ", what, " of ", NameOf(entry.Get()), " failed: ", e.what());
        throw;
    } catch (...) {
        Engine::Log::Error("Initializer: ", what, " of ", NameOf(entry.Get()), " failed with an unknown error");
        throw;
    }
}

}  // namespace

void Initializer::SetInitializationComponents(std::vector<Engine::Component*> components) {
    _initializationComponents = ToRefs(std::move(components));
}
void Initializer::SetThreadInitializationComponents(std::vector<Engine::Component*> components) {
    _threadInitializationComponents = ToRefs(std::move(components));
}
void Initializer::SetDestroyableComponents(std::vector<Engine::Component*> components) {
    _destroyableComponents = ToRefs(std::move(components));
}

void Initializer::Init() {
    for (const auto& entry : _initializationComponents) {
        if (!entry) continue;  // only the immediate list tolerates empty entries
        RunEntry(entry, "Init", [&] { Require<IInitiation>(entry, "IInitiation").Init(); });
    }
    StartRoutine(ThreadInit());
}

Engine::Routine Initializer::ThreadInit() {
    co_await Engine::NextFrame();
    double lastYield = Engine::WallClock::SteadyMilliseconds();
    for (const auto& entry : _threadInitializationComponents) {
        // Checked before each entry, so a long Init only delays the next one.
        if (Engine::WallClock::SteadyMilliseconds() - lastYield > _maxDelay) {
            co_await Engine::NextFrame();
            lastYield = Engine::WallClock::SteadyMilliseconds();
        }
        bool failed = false;
        try {
            RunEntry(entry, "Init", [&] { Require<IThreadInitiation>(entry, "IThreadInitiation").Init(); });
        } catch (...) {
            failed = true;  // logged with the entry; the rest of the pass is skipped and Initialized never comes
        }
        if (failed) co_return;
    }
    co_await Engine::NextFrame();
    Initialized.Raise();
}

void Initializer::Destroy() {
    for (const auto& entry : _destroyableComponents)
        RunEntry(entry, "Destroy", [&] { Require<IDestroyable>(entry, "IDestroyable").Destroy(); });
}

void Initializer::DestroyAsync() { StartRoutine(ThreadDestroy()); }

Engine::Routine Initializer::ThreadDestroy() {
    co_await Engine::NextFrame();
    double lastYield = Engine::WallClock::SteadyMilliseconds();
    for (const auto& entry : _destroyableComponents) {
        if (Engine::WallClock::SteadyMilliseconds() - lastYield > _maxDelay) {
            co_await Engine::NextFrame();
            lastYield = Engine::WallClock::SteadyMilliseconds();
        }
        bool failed = false;
        try {
            RunEntry(entry, "Destroy", [&] { Require<IDestroyable>(entry, "IDestroyable").Destroy(); });
        } catch (...) {
            failed = true;
        }
        if (failed) co_return;
    }
    co_await Engine::NextFrame();
}

}  // namespace Kelbo::Initialization
