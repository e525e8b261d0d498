// A small standing person: a body tinted by its colour and a head, facing the object's forward axis.
#pragma once

#include "engine/Math/Math.h"
#include "engine/Rendering/WorldDrawable.h"

namespace Engine {

class FigureShape : public WorldDrawable {
public:
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color c) { color_ = c; }
    // From the feet (the object's position) to the top of the head, in world units.
    float Height() const { return height_; }
    void SetHeight(float h) { height_ = h; }

    void AppendTo(WorldFrame& frame, const Camera& camera) const override;

private:
    Engine::Color color_{0.3f, 0.5f, 0.9f, 1};
    float height_ = 1.8f;
};

}  // namespace Engine
