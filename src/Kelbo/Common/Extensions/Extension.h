// Inclusive random ranges and one-component setters on positions.
#pragma once

#include "engine/Core/Transform.h"
#include "engine/Math/Math.h"

namespace Kelbo::Common::Extensions {

class Extension {
public:
    Extension() = delete;

    // A float between range.x and range.y, both ends included.
    static float GetRandom(Engine::Vector2 range);
    // An integer from range.x to range.y, both ends included.
    static int GetRandom(Engine::Vector2Int range);

    // World position, one component replaced.
    static void SetX(Engine::Transform& transform, float x);
    static void SetY(Engine::Transform& transform, float y);
    static void SetZ(Engine::Transform& transform, float z);

    // Position relative to the parent, one component replaced.
    static void SetLocalX(Engine::Transform& transform, float x);
    static void SetLocalY(Engine::Transform& transform, float y);
    static void SetLocalZ(Engine::Transform& transform, float z);

    // A changed copy.
    static Engine::Vector3 SetY(Engine::Vector3 vector, float y);
    static Engine::Vector3 SetZ(Engine::Vector3 vector, float z);
};

}  // namespace Kelbo::Common::Extensions
