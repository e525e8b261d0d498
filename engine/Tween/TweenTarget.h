// What a tween animates, for killing by target and for stopping when the target is destroyed. A rectangle and
// its object's transform are one target (they are one thing), so killing either kills the tweens of both.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/Core/Object.h"

namespace Engine {

class Transform;
class RectTransform;

struct TweenTarget {
    const void* key = nullptr;
    std::shared_ptr<const LifeToken> life;  // null: not a scene object, always alive

    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}
    TweenTarget(const Object* object);
    TweenTarget(const Transform* transform);
    TweenTarget(const Transform& transform) : TweenTarget(&transform) {}
    TweenTarget(const RectTransform* rect);
    // Any other identity (a camera mover, a plain object): no liveness.
    TweenTarget(const void* id) : key(id) {}

    bool Alive() const { return !life || life->alive; }
};

}  // namespace Engine
