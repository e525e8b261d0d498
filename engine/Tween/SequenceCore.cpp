// Playing a sequence's timeline.
#include "engine/Tween/SequenceCore.h"

#include <algorithm>

#include "engine/System/Log.h"

namespace Engine {

// Keeps items_ sorted by start. upper_bound puts an item after those with an equal start, so items
// at one time play in the order they were added: with starts 0, 1, 2, another 1 goes in at index
// 2.
void SequenceCore::Insert(Item item) {
    auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double s, const Item& i) { return s < i.start; });
    items_.insert(at, std::move(item));
}

bool SequenceCore::AddTween(std::shared_ptr<TweenCore> tween, double start) {
    if (Locked()) {
        Log::Warning("tween sequence: content added after it started playing is ignored");
        return false;
    }
    if (!tween || tween.get() == this || tween->started || tween->nested || tween->Finished()) {
        Log::Warning("tween sequence: only a new, unplayed tween can be added");
        return false;
    }
    // This must come before the span is taken, since an endless tween would make length_ infinite.
    if (tween->Infinite()) {
        Log::Warning("tween sequence: a tween looping forever plays once inside a sequence");
        tween->loops = 1;
    }
    // From here TweenSystem no longer updates this tween and drops it from its list; the item's
    // shared_ptr keeps it alive.
    tween->nested = true;
    if (start < 0) start = 0;
    // The length is measured once, with the delay and loops the tween has now: start 3, delay 0.5
    // and two loops of 1 second end at 5.5.
    const double span = tween->delay + tween->FullDuration();
    length_ = std::max(length_, start + span);
    lastStart_ = start;
    duration = static_cast<float>(length_);
    Item item;
    item.tween = std::move(tween);
    item.start = start;
    Insert(std::move(item));
    return true;
}

bool SequenceCore::AddCallback(std::function<void()> callback, double start) {
    if (Locked()) {
        Log::Warning("tween sequence: content added after it started playing is ignored");
        return false;
    }
    if (start < 0) start = 0;
    length_ = std::max(length_, start);
    lastStart_ = start;
    duration = static_cast<float>(length_);
    Item item;
    item.callback = std::move(callback);
    item.start = start;
    Insert(std::move(item));
    return true;
}

void SequenceCore::AddInterval(double seconds) {
    if (Locked()) {
        Log::Warning("tween sequence: content added after it started playing is ignored");
        return;
    }
    // Taken before length_ grows, so a Join after the interval starts where the interval begins:
    // at length 2, an interval of 1 gives lastStart_ 2 and length_ 3.
    lastStart_ = length_;
    length_ += std::max(0.0, seconds);
    duration = static_cast<float>(length_);
}

// A match on a contained tween counts for the sequence, which is why killing by target ends the
// whole sequence.
bool SequenceCore::Targets(const void* key) const {
    if (TweenCore::Targets(key)) return true;
    for (const Item& item : items_)
        if (item.tween && item.tween->Targets(key)) return true;
    return false;
}

void SequenceCore::MarkKilled() {
    killed = true;
    for (Item& item : items_)
        if (item.tween) item.tween->MarkKilled();
}

void SequenceCore::MarkCompleted() {
    completed = true;
    for (Item& item : items_)
        if (item.tween && !item.tween->killed) item.tween->MarkCompleted();
}

// started and lastLocal stay as they are, so start values are not read again in the next loop.
void SequenceCore::ResetLoopFlags() {
    for (Item& item : items_) {
        item.fired = false;
        item.completeFired = false;
    }
}

// Returns false only when this sequence was killed; a skipped item still returns true so that the
// others go on.
bool SequenceCore::Visit(Item& item, double tau, bool forward) {
    if (item.callback) {
        if (forward && !item.fired && item.start <= tau) {
            item.fired = true;
            auto callback = item.callback;
            callback();
        }
        return !killed;
    }
    TweenCore& tween = *item.tween;
    if (tween.killed || !tween.target.Alive()) return true;  // dropped without a word
    if (!tween.started && item.start > tau) return true;     // not reached yet
    const double span = tween.delay + tween.FullDuration();
    const double local = std::clamp(tau - item.start, 0.0, span);
    // A tween whose local time did not move is not written again, so one that has ended does not
    // overwrite a later one on the same property.
    if (tween.started && local == item.lastLocal) return true;
    const double inner = local - tween.delay;
    // Once started, a tween taken back into its delay passes this test and is held at its start
    // value by the max below.
    if (inner < 0 && !tween.started) return true;  // still in its own delay
    item.lastLocal = local;
    tween.elapsed = std::max(0.0, inner);
    tween.Goto(tween.elapsed);
    if (killed) return false;
    if (forward && local >= span && !item.completeFired) {
        item.completeFired = true;
        if (tween.onComplete) {
            auto callback = tween.onComplete;
            callback();
        }
    } else if (!forward && local < span) {
        // Going back before the end lets the completion run again on the next forward pass.
        item.completeFired = false;
    }
    return !killed;
}

bool SequenceCore::RenderTo(double tau) {
    // Equal times count as forward, so a callback at time 0 runs on the very first render, when
    // tau and tau_ are both 0.
    const bool forward = tau >= tau_;
    if (forward) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (!Visit(items_[i], tau, true)) return false;
    } else {
        // Backwards the order is reversed, so where tweens overlap on a property the earliest one
        // writes last and its start value remains.
        for (std::size_t i = items_.size(); i-- > 0;)
            if (!Visit(items_[i], tau, false)) return false;
    }
    tau_ = tau;
    return true;
}

void SequenceCore::Goto(double t) {
    if (!target.Alive()) return;
    // Locks the content: Locked() reads this flag.
    started = true;
    const double d = duration;
    if (d <= 0) {
        RenderTo(0);
        return;
    }
    long long loop = 0;
    double local = 0;
    LoopAt(t, loop, local);
    if (loop < loop_) {
        // Rewound (a parent sequence restarting): back to the start, then forward again.
        if (!RenderTo(0)) return;
        loop_ = 0;
        ResetLoopFlags();
    }
    // Plays each finished loop to its end, so a long step skips no callback. With d = 2 and t = 5
    // from loop 0, a restart sequence of three loops renders 2, 0, 2, 0 and then 1.
    while (loop_ < loop) {
        const bool back = loopType == LoopType::Yoyo && (loop_ % 2) == 1;
        if (!RenderTo(back ? 0 : d)) return;
        ++loop_;
        if (loopType == LoopType::Restart && !RenderTo(0)) return;
        ResetLoopFlags();
    }
    const bool back = loopType == LoopType::Yoyo && (loop_ % 2) == 1;
    // In a backward loop the position is mirrored: local 0.25 of d = 4 gives 3 instead of 1.
    RenderTo(back ? (1 - local) * d : local * d);
}

}  // namespace Engine
