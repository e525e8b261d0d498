// Pans the camera on its object with a one-pointer drag (the ground point under the pointer stays under it) and
// zooms its orthographic size with a two-finger pinch or Zoom(), kept within the zoom range. Switched on and off
// with the component's enabled flag. A press or wheel turn over the interface is left to the interface.
#pragma once

#include <set>

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"

namespace Engine {

class Camera;

class TouchCameraController : public Component {
public:
    float MinZoom() const { return minZoom_; }
    float MaxZoom() const { return maxZoom_; }
    // Orthographic sizes; the camera's current size is clamped into the new range.
    void SetZoomRange(float minSize, float maxSize);
    // Height of the ground plane the drag holds on to.
    float GroundHeight() const { return groundHeight_; }
    void SetGroundHeight(float y) { groundHeight_ = y; }
    // Size change per unit of Zoom delta.
    float ZoomSpeed() const { return zoomSpeed_; }
    void SetZoomSpeed(float speed) { zoomSpeed_ = speed; }

    // Positive delta zooms in (a smaller size), as a wheel turned forward. Does nothing while disabled.
    void Zoom(float delta);

    void Update() override;

private:
    Camera* TargetCamera() const;
    void SetSize(Camera& camera, float size) const;
    // Where the view ray through a screen point meets the ground plane.
    Vector3 GroundPoint(const Camera& camera, Vector2 screen) const;
    void Pan(Camera& camera, Vector2 from, Vector2 to);

    float minZoom_ = 1;
    float maxZoom_ = 100;
    float groundHeight_ = 0;
    float zoomSpeed_ = 1;
    std::set<int> interfacePresses_;  // pointers pressed over the interface, left to it
};

}  // namespace Engine
