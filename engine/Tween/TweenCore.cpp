// Timeline stepping shared by tweens and sequences.
#include "engine/Tween/TweenCore.h"

namespace Engine {

void TweenCore::LoopAt(double t, long long& loop, double& local) const {
    if (duration <= 0) {
        loop = 0;
        local = 1;
        return;
    }
    const double d = duration;
    const double full = FullDuration();
    if (t >= full) {
        loop = LoopCount() - 1;
        local = 1;
        return;
    }
    if (t <= 0) {
        loop = 0;
        local = 0;
        return;
    }
    loop = static_cast<long long>(std::floor(t / d));
    local = (t - static_cast<double>(loop) * d) / d;
    // Exactly on a loop boundary the loop that just ended is shown at its end.
    if (local <= 0 && loop > 0) {
        --loop;
        local = 1;
    }
}

void TweenCore::Update(double dt) {
    if (Finished()) return;
    if (!target.Alive()) {
        killed = true;  // the target is gone: stop without a word
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        dt = delayElapsed - delay;
    }
    const double full = FullDuration();
    elapsed += dt;
    if (elapsed > full) elapsed = full;
    Goto(elapsed);
    if (killed) return;  // a callback inside killed it
    if (elapsed >= full) {
        MarkCompleted();
        if (onComplete && target.Alive()) {
            auto callback = onComplete;  // the callback may replace it
            callback();
        }
    }
}

void TweenCore::CompleteNow() {
    if (Finished()) return;
    if (!target.Alive()) {
        killed = true;
        return;
    }
    double end = FullDuration();
    if (std::isinf(end)) end = (std::floor(elapsed / duration) + 1) * duration;
    elapsed = end;
    Goto(end);
    if (killed) return;
    MarkCompleted();
    if (onComplete) {
        auto callback = onComplete;
        callback();
    }
}

}  // namespace Engine
