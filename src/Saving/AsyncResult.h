// Result of a save-file operation whose input and output run in the background and which finishes on the main thread.
#pragma once

#include <utility>

#include "engine/Core/Event.h"

namespace Kelbo::Saving {

// Completed on the main thread (through the main-thread dispatcher), so IsDone, Result and Completed are
// main-thread only. A routine waits with: co_await Engine::Until([op] { return op->IsDone(); }) (name the
// lambda first, see engine/Core/Routine.h).
template <class R>
class AsyncResult {
public:
    bool IsDone() const { return _isDone; }
    // Valid once IsDone.
    const R& Result() const { return _result; }

    Engine::Event<> Completed;

    void Complete(R result) {
        _result = std::move(result);
        _isDone = true;
        Completed.Raise();
    }

private:
    R _result{};
    bool _isDone = false;
};

}  // namespace Kelbo::Saving
