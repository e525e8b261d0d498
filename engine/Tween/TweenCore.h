// The state behind a tween handle: timing settings, the position on its timeline and what it drives.
// A tween's timeline is its delay, then its loops one after another; a tween inside a sequence is driven by the
// sequence, one standing alone by the tween manager with the frame's game time.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <utility>

#include "engine/Math/Math.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TweenTarget.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

class TweenCore {
public:
    virtual ~TweenCore() = default;

    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = DefaultEase;
    std::function<void()> onComplete;
    TweenTarget target;

    bool started = false;    // start values taken (at the first update that reaches it)
    bool completed = false;  // reached its end and ran its completion
    bool killed = false;
    bool nested = false;     // driven by a sequence
    double delayElapsed = 0;
    double elapsed = 0;      // after the delay

    bool Infinite() const { return loops < 0; }
    int LoopCount() const { return loops == 0 ? 1 : loops; }
    // Length of all loops (infinite when looping forever with a positive length).
    double FullDuration() const {
        if (duration <= 0) return 0;
        return Infinite() ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * LoopCount();
    }
    bool Finished() const { return killed || completed; }

    // Puts the tween at t seconds into its loops (0..FullDuration).
    virtual void Goto(double t) = 0;
    // Whether this tween (or one inside it) animates the target with this key.
    virtual bool Targets(const void* key) const { return key != nullptr && target.key == key; }
    // Mark the tween and everything in it finished.
    virtual void MarkKilled() { killed = true; }
    virtual void MarkCompleted() { completed = true; }

    // One frame of a tween standing alone.
    void Update(double dt);
    // Jumps to the end (the end of the current loop when looping forever) and runs the completion.
    void CompleteNow();

protected:
    // Loop number and the progress 0..1 along the tween's own direction at t.
    void LoopAt(double t, long long& loop, double& local) const;
};

// A tween of one value from its value at start to an end value.
template <class T>
class Tweener : public TweenCore {
public:
    using Lerp = T (*)(const T&, const T&, float);

    Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, Lerp lerp)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)), lerp_(lerp) {}

    void Goto(double t) override {
        if (!target.Alive()) return;
        if (!started) {
            started = true;
            start_ = getter_ ? getter_() : end_;
        }
        long long loop = 0;
        double local = 1;
        LoopAt(t, loop, local);
        const bool back = loopType == LoopType::Yoyo && (loop % 2) == 1;
        float p = static_cast<float>(back ? 1 - local : local);
        if (setter_) setter_(lerp_(start_, end_, ApplyEase(ease, p)));
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    Lerp lerp_;
};

}  // namespace Engine
