// A figure is two boxes drawn as one item, body first, so the head always covers the top of the body.
#include "engine/Rendering/FigureShape.h"

#include "engine/Core/Transform.h"
#include "engine/Rendering/WorldFrame.h"
#include "engine/World/Camera.h"

namespace Engine {
namespace {

constexpr Color kSkin{0.96f, 0.80f, 0.66f, 1};

}  // namespace

void FigureShape::AppendTo(WorldFrame& frame, const Camera&) const {
    const float h = height_;
    Vector3 body[8], head[8];
    BoxCorners({0, 0.37f * h, 0}, {0.28f * h, 0.74f * h, 0.17f * h}, body);
    BoxCorners({0, 0.86f * h, 0}, {0.2f * h, 0.2f * h, 0.2f * h}, head);
    for (Vector3& c : body) c = transform().TransformPoint(c);
    for (Vector3& c : head) c = transform().TransformPoint(c);
    const float depth = frame.Project(transform().Position() + Vector3{0, 0.5f * h, 0}).z;
    if (!frame.InDepthRange(depth)) return;
    frame.BeginItem(depth);
    frame.AddBoxFaces(body, color_);
    frame.AddBoxFaces(head, Color::Lerp(kSkin, color_, 0.15f));
    frame.EndItem();
}

}  // namespace Engine
