// Counter clamped to [0, target] that reports once when it fills and once when it is reset.
#pragma once

#include "engine/Core/Event.h"

namespace Kelbo::Common::Progress {

class IntProgress {
public:
    // A progress built at its target is full at once. A negative target throws std::invalid_argument.
    IntProgress(int current, int target);
    IntProgress(const IntProgress&) = delete;
    IntProgress& operator=(const IntProgress&) = delete;

    Engine::Event<bool> Fulled;

    int Current() const { return _current; }
    int Target() const { return _target; }
    bool IsFull() const { return _isFull; }

    // Any sign; the result is clamped. Throws std::invalid_argument while the target is negative.
    void Add(int value);
    void Reset();

private:
    bool _isFull = false;
    int _current = 0;
    int _target = 0;
};

}  // namespace Kelbo::Common::Progress
