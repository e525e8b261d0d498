// The outline is triangulated once when it is set, not every frame.
#include "engine/Rendering/PolygonShape.h"

#include "engine/Core/Transform.h"
#include "engine/Rendering/WorldFrame.h"

namespace Engine {

void PolygonShape::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    triangles_ = Triangulate(points_);
}

void PolygonShape::AppendTo(WorldFrame& frame, const Camera&) const {
    std::vector<Vector3> world;
    world.reserve(points_.size());
    for (Vector2 p : points_) world.push_back(transform().TransformPoint({p.x, 0, p.y}));
    frame.AddPolygon(world, triangles_, color_);
}

}  // namespace Engine
