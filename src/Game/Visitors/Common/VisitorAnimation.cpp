// Switching an animation controller on or off.
#include "Game/Visitors/Common/VisitorAnimation.h"

#include "engine/Core/Transform.h"
#include "engine/World/Animator.h"

namespace Game::Visitors::Common {

void VisitorAnimation::Apply(Engine::Animator* animator, bool isActive) {
    if (!animator) return;
    if (isActive && animator->Enabled()) return;
    animator->SetEnabled(isActive);
    animator->transform().ResetLocalPositionAndRotation();
}

}  // namespace Game::Visitors::Common
