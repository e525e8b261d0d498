// A box carved out of the navigation floor: center in the object's space, size in metres, turned with the object
// about Y. Agents keep their radius away from it.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"

namespace Engine {

class NavObstacle : public Component {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

private:
    Vector3 center_{};
    Vector3 size_{1, 1, 1};
};

}  // namespace Engine
