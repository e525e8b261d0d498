// A timeline of tweens and callbacks placed at given times, played as one tween (with its own delay, loops and
// completion). Tweens are played in order of their start time (later ones win where they overlap on one
// property), each taking its start value when the timeline first reaches it; callbacks run when the timeline
// passes their time going forward. A restart loop puts every tween back to its start value; a yoyo loop plays
// the timeline backwards. Content can only be added before the sequence first plays.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Tween/TweenCore.h"

namespace Engine {

class SequenceCore : public TweenCore {
public:
    // False (with a warning) when the tween cannot join: null, already playing, finished or in a sequence.
    bool AddTween(std::shared_ptr<TweenCore> tween, double start);
    bool AddCallback(std::function<void()> callback, double start);
    void AddInterval(double seconds);

    double Length() const { return length_; }
    double LastStart() const { return lastStart_; }
    bool Locked() const { return started; }

    void Goto(double t) override;
    bool Targets(const void* key) const override;
    void MarkKilled() override;
    void MarkCompleted() override;

private:
    struct Item {
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        double start = 0;
        double lastLocal = -1;
        bool fired = false;          // callback run in this loop
        bool completeFired = false;  // the tween's own completion run in this loop
    };

    void Insert(Item item);
    // Moves the timeline to tau seconds within the current loop; false when a callback killed the sequence.
    bool RenderTo(double tau);
    bool Visit(Item& item, double tau, bool forward);
    void ResetLoopFlags();

    std::vector<Item> items_;
    double length_ = 0;
    double lastStart_ = 0;
    long long loop_ = 0;
    double tau_ = 0;
};

}  // namespace Engine
