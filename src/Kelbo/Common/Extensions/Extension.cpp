// Inclusive random ranges and one-component setters on positions.
#include "Kelbo/Common/Extensions/Extension.h"

#include <cstdint>

#include "engine/System/Random.h"

namespace Kelbo::Common::Extensions {

float Extension::GetRandom(Engine::Vector2 range) { return Engine::Random::Range(range.x, range.y); }

int Extension::GetRandom(Engine::Vector2Int range) {
    // The upper end is excluded by the draw, so it is moved one up (wrapping, as int arithmetic does).
    const int end = static_cast<int>(static_cast<std::uint32_t>(range.y) + 1u);
    return Engine::Random::Range(range.x, end);
}

void Extension::SetX(Engine::Transform& transform, float x) {
    Engine::Vector3 p = transform.Position();
    p.x = x;
    transform.SetPosition(p);
}

void Extension::SetY(Engine::Transform& transform, float y) {
    Engine::Vector3 p = transform.Position();
    p.y = y;
    transform.SetPosition(p);
}

void Extension::SetZ(Engine::Transform& transform, float z) {
    Engine::Vector3 p = transform.Position();
    p.z = z;
    transform.SetPosition(p);
}

void Extension::SetLocalX(Engine::Transform& transform, float x) {
    Engine::Vector3 p = transform.LocalPosition();
    p.x = x;
    transform.SetLocalPosition(p);
}

void Extension::SetLocalY(Engine::Transform& transform, float y) {
    Engine::Vector3 p = transform.LocalPosition();
    p.y = y;
    transform.SetLocalPosition(p);
}

void Extension::SetLocalZ(Engine::Transform& transform, float z) {
    Engine::Vector3 p = transform.LocalPosition();
    p.z = z;
    transform.SetLocalPosition(p);
}

Engine::Vector3 Extension::SetY(Engine::Vector3 vector, float y) {
    vector.y = y;
    return vector;
}

Engine::Vector3 Extension::SetZ(Engine::Vector3 vector, float z) {
    vector.z = z;
    return vector;
}

}  // namespace Kelbo::Common::Extensions
