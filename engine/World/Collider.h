// Base of the shapes a ray cast can hit. Enabled colliders on active objects are kept in one list, so a ray cast
// never scans the scene.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"
#include "engine/Math/Ray.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
};

class Collider : public Component {
public:
    ~Collider() override;

    // The nearest entry of the ray into this shape within maxDistance. A ray that starts inside the shape does
    // not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Colliders that are enabled on objects active in the hierarchy, in the order they were enabled (a removal
    // moves the last one into its place).
    static const std::vector<Collider*>& Active();

protected:
    // World scale of the transform: the product of the local scales up the hierarchy (no shear is assumed).
    Vector3 WorldScale() const;

private:
    std::size_t slot_ = 0;
    bool listed_ = false;
};

}  // namespace Engine
