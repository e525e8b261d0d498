// Keys and liveness of tween targets.
#include "engine/Tween/TweenTarget.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

TweenTarget::TweenTarget(const Object* object) : key(object) {
    if (!object) return;
    life = object->Life();
    // A rectangle seen only as a component is still the same target as its transform.
    if (auto* rect = dynamic_cast<const RectTransform*>(object)) key = &rect->transform();
}

TweenTarget::TweenTarget(const Transform* transform) : key(transform) {
    if (transform) life = transform->gameObject().Life();
}

TweenTarget::TweenTarget(const RectTransform* rect) {
    if (!rect) return;
    key = &rect->transform();
    life = rect->Life();
}

}  // namespace Engine
