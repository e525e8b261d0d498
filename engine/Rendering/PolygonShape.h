// A flat area (a floor, a zone) in its object's local XZ plane, at the object's height.
#pragma once

#include <vector>

#include "engine/Math/Math.h"
#include "engine/Rendering/WorldDrawable.h"

namespace Engine {

class PolygonShape : public WorldDrawable {
public:
    const std::vector<Vector2>& Points() const { return points_; }
    // x and y of each point are the local x and z; in order round the outline, either way.
    void SetPoints(std::vector<Vector2> points);
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color c) { color_ = c; }

    void AppendTo(WorldFrame& frame, const Camera& camera) const override;

private:
    std::vector<Vector2> points_;
    std::vector<int> triangles_;
    Engine::Color color_{0.6f, 0.6f, 0.6f, 1};
};

}  // namespace Engine
