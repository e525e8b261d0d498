// Handle to a tween sequence: tweens appended one after another, joined to run beside the previous one,
// inserted at a time, intervals and callbacks. Build it in the frame it is created; it starts playing at the
// next tween update.
#pragma once

#include <functional>

#include "engine/Tween/SequenceCore.h"
#include "engine/Tween/Tween.h"

namespace Engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    // A new empty sequence, registered with the tween manager.
    static Sequence Create(TweenTarget target = {});

    // After everything so far.
    Sequence& Append(const Tween& tween);
    // At the start time of the element added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    Sequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart) {
        Tween::SetLoops(count, type);
        return *this;
    }
    Sequence& OnComplete(std::function<void()> callback) {
        Tween::OnComplete(std::move(callback));
        return *this;
    }
    Sequence& SetTarget(TweenTarget target) {
        Tween::SetTarget(std::move(target));
        return *this;
    }

private:
    SequenceCore* Seq() const { return static_cast<SequenceCore*>(core_.get()); }
};

}  // namespace Engine
