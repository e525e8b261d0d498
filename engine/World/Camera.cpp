// Orthographic projection between world and screen.
#include "engine/World/Camera.h"

#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Transform.h"

namespace Engine {

// Both conversions share one scale: a pixel covers 2 * size / height world units on either axis,
// so the width only moves the centre. Size and offsets are measured in the camera's own axes,
// reached by undoing its position and then its rotation.
float Camera::PixelWidth() const {
    const float w = pixelWidth_ > 0 ? pixelWidth_ : static_cast<float>(Screen::Width());
    return w > 0 ? w : 1;
}

float Camera::PixelHeight() const {
    const float h = pixelHeight_ > 0 ? pixelHeight_ : static_cast<float>(Screen::Height());
    // At least 1 when neither size is positive, so the divisions by the height stay defined.
    return h > 0 ? h : 1;
}

// Zero or less in either dimension hands that one back to the screen.
void Camera::SetPixelSize(float width, float height) {
    pixelWidth_ = width;
    pixelHeight_ = height;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& t = transform();
    const Quaternion inverse = t.Rotation().Inverse();
    const Vector3 local = inverse * (world - t.Position());
    // With size 5 and height 1000 a pixel is 0.01 units, so a point 2 units to the right lands 200
    // pixels right of the centre.
    const float unitsPerPixel = 2 * orthographicSize_ / PixelHeight();
    return {PixelWidth() / 2 + local.x / unitsPerPixel, PixelHeight() / 2 + local.y / unitsPerPixel, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& t = transform();
    const float unitsPerPixel = 2 * orthographicSize_ / PixelHeight();
    const Vector3 local{(screen.x - PixelWidth() / 2) * unitsPerPixel, (screen.y - PixelHeight() / 2) * unitsPerPixel,
                        screen.z};
    return t.Position() + t.Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return Ray{ScreenToWorldPoint({screen.x, screen.y, near_}), transform().Forward()};
}

Camera* Camera::Main() { return FindFirstObjectOfType<Camera>(); }

}  // namespace Engine
