// Tween and sequence handles.
#include "engine/Tween/Tween.h"

#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tweens.h"

namespace Engine {

// The delay is in neither result: three loops of 0.5 seconds give 1.5, or 0.5 without loops.
double Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return includeLoops ? core_->FullDuration() : core_->duration;
}

// SequenceCore::Goto does not read ease, so on a sequence this leaves the playback unchanged.
Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = seconds < 0 ? 0 : seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_) {
        core_->loops = count < 0 ? -1 : count;
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core_) core_->onComplete = std::move(callback);
    return *this;
}

// Changes only the key and the liveness check; the setter goes on writing to the object it was
// made for.
Tween& Tween::SetTarget(TweenTarget target) {
    if (core_) core_->target = std::move(target);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_ || core_->Finished()) return;
    // A nested tween's time belongs to its sequence, so it is only marked; Visit then passes over
    // it and the rest plays on.
    if (complete && !core_->nested)
        core_->CompleteNow();
    else
        core_->MarkKilled();
}

Sequence Sequence::Create(TweenTarget target) {
    auto core = std::make_shared<SequenceCore>();
    core->target = std::move(target);
    Sequence s;
    // Seq() casts core_ without a check and relies on it being a SequenceCore.
    s.core_ = core;
    Tweens::Register(core);
    return s;
}

Sequence& Sequence::Append(const Tween& tween) {
    // Tweens of 1 and 2 seconds appended to an empty sequence start at 0 and 1, and the length
    // becomes 3.
    if (core_) Seq()->AddTween(tween.Core(), Seq()->Length());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core_) Seq()->AddTween(tween.Core(), Seq()->LastStart());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    // A negative time becomes 0. The inserted start also becomes the one the next Join uses.
    if (core_) Seq()->AddTween(tween.Core(), atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) Seq()->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) Seq()->AddCallback(std::move(callback), Seq()->Length());
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (core_) Seq()->AddCallback(std::move(callback), atSeconds);
    return *this;
}

}  // namespace Engine
