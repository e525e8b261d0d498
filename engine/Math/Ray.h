// A half-line in world space: ray casts and the camera's screen-to-ray use it.
#pragma once

#include "engine/Math/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
