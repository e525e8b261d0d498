// A visitor's animation that walks while its movement walks, and follows the animations setting on every spawn.
#pragma once

#include "Game/Visitors/Common/VisitorAnimation.h"

namespace Game::Visitors::Common {

class Visitor;
class VisitorMovement;

class FullVisitorAnimation : public VisitorAnimation {
public:
    void SetActive(bool isActive) override;

    void SetMovement(VisitorMovement* movement) { _movement = movement; }
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    static int IsWalkHash() { return _isWalk; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnMoved(Visitor* visitor);
    void OnStopped(Visitor* visitor);

    static const int _isWalk;

    VisitorMovement* _movement = nullptr;
    Engine::Animator* _animator = nullptr;
    bool _subscribed = false;
};

}  // namespace Game::Visitors::Common
