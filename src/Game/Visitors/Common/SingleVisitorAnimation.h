// A visitor's animation with no walking state: it takes the animations setting once, at its first frame.
#pragma once

#include "Game/Visitors/Common/VisitorAnimation.h"

namespace Game::Visitors::Common {

class SingleVisitorAnimation : public VisitorAnimation {
public:
    void SetActive(bool isActive) override;
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }

    void Start() override;

private:
    Engine::Animator* _animator = nullptr;
};

}  // namespace Game::Visitors::Common
