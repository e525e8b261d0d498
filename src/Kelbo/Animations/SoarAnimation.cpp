// Bobbing loop between the world Y the object was created at and one unit below it.
#include "Kelbo/Animations/SoarAnimation.h"

#include "Kelbo/Common/Extensions/Extension.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Tween/Tweens.h"

namespace Kelbo::Animations {

// Swings the object between two world heights that Awake fixes once, so it has to run before
// OnEnable: created at Y 3, the object moves between 3 and 2.
void SoarAnimation::Awake() {
    _top = transform().Position().y;
    _bottom = _top - 1;
}

void SoarAnimation::OnEnable() { MoveDown(); }

void SoarAnimation::OnDisable() {
    Engine::Tweens::Kill(&transform());
    // Back to the top, so that the next enable starts with a full stroke instead of a shortened
    // one of the same duration.
    Kelbo::Common::Extensions::Extension::SetY(transform(), _top);
}

void SoarAnimation::MoveDown() {
    Engine::Ref<SoarAnimation> self(this);
    Engine::Tweens::MoveY(transform(), _bottom, _movementTime).SetEase(Engine::Ease::InOutQuad).OnComplete([self] {
        if (self) self->MoveUp();
    });
}

void SoarAnimation::MoveUp() {
    Engine::Ref<SoarAnimation> self(this);
    Engine::Tweens::MoveY(transform(), _top, _movementTime).SetEase(Engine::Ease::InOutQuad).OnComplete([self] {
        if (self) self->MoveDown();
    });
}

}  // namespace Kelbo::Animations
