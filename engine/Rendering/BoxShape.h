// A flat-shaded box on its object: centre and size in the object's local space.
#pragma once

#include "engine/Math/Math.h"
#include "engine/Rendering/WorldDrawable.h"

namespace Engine {

class BoxShape : public WorldDrawable {
public:
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; }
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color c) { color_ = c; }

    void AppendTo(WorldFrame& frame, const Camera& camera) const override;

private:
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
    Engine::Color color_{0.8f, 0.8f, 0.8f, 1};
};

}  // namespace Engine
