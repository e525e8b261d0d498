// Path length over the floor plane.
#include "engine/Navigation/NavMeshPath.h"

namespace Engine {

float NavMeshPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners_.size(); ++i) length += FloorDistance(corners_[i - 1], corners_[i]);
    return length;
}

}  // namespace Engine
