// Handle to a running tween (or sequence). Copies refer to the same tween; a default handle refers to none
// and every call on it does nothing. Settings may be changed until the tween ends.
#pragma once

#include <functional>
#include <memory>

#include "engine/Tween/TweenCore.h"

namespace Engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    explicit operator bool() const { return core_ != nullptr; }
    bool operator==(const Tween& other) const { return core_ == other.core_; }

    // Neither completed nor killed.
    bool IsActive() const { return core_ && !core_->Finished(); }
    bool IsComplete() const { return core_ && core_->completed; }
    // Seconds played after the delay.
    double Elapsed() const { return core_ ? core_->elapsed : 0; }
    // One loop, or all loops (infinite when looping forever).
    double Duration(bool includeLoops = true) const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count -1 loops forever; 0 and 1 both play once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> callback);
    Tween& SetTarget(TweenTarget target);

    // Stops the tween where it is, without its completion; with complete, it first jumps to its end (a
    // sequence runs the callbacks it passes on the way) and runs the completion. Nothing happens to a tween that
    // already ended; a tween inside a sequence is only stopped.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    const std::shared_ptr<TweenCore>& Core() const { return core_; }

protected:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace Engine
