// A runtime's playing tweens: played in the Tweens phase by the frame's game time, in the order they were
// created. Engine::Tweens' static functions are shorthands over the current runtime's TweenSystem.
#pragma once

#include <memory>
#include <vector>

#include "engine/Core/RuntimeSystem.h"
#include "engine/Tween/TweenCore.h"

namespace Engine {

class TweenSystem : public RuntimeSystem {
public:
    TweenSystem() = default;
    // Tweens of a runtime that is gone die with it, without completing.
    ~TweenSystem() override;

    void OnPhase(FramePhase phase, float dt) override;

    void Register(std::shared_ptr<TweenCore> core) { active_.push_back(std::move(core)); }
    // Plays every tween dt seconds further; tweens created while this runs start at the next update.
    void Update(float dt);
    // Tweens standing alone that have not finished.
    std::vector<std::shared_ptr<TweenCore>> Playing() const;

private:
    std::vector<std::shared_ptr<TweenCore>> active_;
};

}  // namespace Engine
