// Orthographic camera: the view of the world is its transform (position and rotation) and its size, half the
// height of the view in world units. Screen points are in pixels with the origin at the lower left.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"
#include "engine/Math/Ray.h"

namespace Engine {

class Camera : public Component {
public:
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }

    // Pixel size of the view; by default the screen's.
    float PixelWidth() const;
    float PixelHeight() const;
    void SetPixelSize(float width, float height);
    float Aspect() const { return PixelWidth() / PixelHeight(); }

    // x, y in pixels; z the distance in front of the camera along its forward axis.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The point at distance z in front of the camera under the screen point (x, y).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Starts on the near plane and runs along the camera's forward axis.
    Ray ScreenPointToRay(Vector2 screen) const;

    // The first camera on an active object of the loaded scenes; null when there is none.
    static Camera* Main();

private:
    float orthographicSize_ = 5;
    float near_ = 0.3f;
    float far_ = 1000;
    float pixelWidth_ = 0;  // 0: the screen's
    float pixelHeight_ = 0;
};

}  // namespace Engine
