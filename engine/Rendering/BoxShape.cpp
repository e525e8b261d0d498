// A box's corners through its object's transform.
#include "engine/Rendering/BoxShape.h"

#include "engine/Core/Transform.h"
#include "engine/Rendering/WorldFrame.h"

namespace Engine {

void BoxShape::AppendTo(WorldFrame& frame, const Camera&) const {
    Vector3 corners[8];
    BoxCorners(center_, size_, corners);
    for (Vector3& c : corners) c = transform().TransformPoint(c);
    frame.AddBox(corners, color_);
}

}  // namespace Engine
