// Drag, pinch and wheel camera control.
#include "engine/World/TouchCameraController.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <utility>

#include "engine/Core/Transform.h"
#include "engine/Input/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/World/Camera.h"

namespace Engine {

void TouchCameraController::SetZoomRange(float minSize, float maxSize) {
    if (minSize > maxSize) std::swap(minSize, maxSize);
    minZoom_ = minSize;
    maxZoom_ = maxSize;
    if (Camera* camera = TargetCamera()) SetSize(*camera, camera->OrthographicSize());
}

Camera* TouchCameraController::TargetCamera() const { return GetComponent<Camera>(); }

void TouchCameraController::SetSize(Camera& camera, float size) const {
    if (!std::isfinite(size)) return;
    camera.SetOrthographicSize(std::clamp(size, minZoom_, maxZoom_));
}

void TouchCameraController::Zoom(float delta) {
    if (!IsActiveAndEnabled() || !std::isfinite(delta)) return;
    if (Camera* camera = TargetCamera()) SetSize(*camera, camera->OrthographicSize() - delta * zoomSpeed_);
}

Vector3 TouchCameraController::GroundPoint(const Camera& camera, Vector2 screen) const {
    const Ray ray = camera.ScreenPointToRay(screen);
    if (std::fabs(ray.direction.y) < 1e-6f) return ray.origin;  // looking along the ground: pan in the view plane
    const float t = (groundHeight_ - ray.origin.y) / ray.direction.y;
    return ray.GetPoint(t);
}

void TouchCameraController::Pan(Camera& camera, Vector2 from, Vector2 to) {
    const Vector3 delta = GroundPoint(camera, from) - GroundPoint(camera, to);
    Transform& t = camera.transform();
    t.SetPosition(t.Position() + delta);
}

void TouchCameraController::Update() {
    Camera* camera = TargetCamera();
    if (!camera) return;
    const auto& pointers = Input::Pointers();
    const EventSystem* events = EventSystem::Current();
    // A press that lands on the interface (a scroll list, a button) belongs to it until it is released.
    for (const PointerState& p : pointers) {
        if (p.downThisFrame && events && events->IsPointerOverGameObject(p.id))
            interfacePresses_.insert(p.id);
        else if (p.downThisFrame || !p.held)
            interfacePresses_.erase(p.id);
    }
    std::vector<const PointerState*> held;
    for (const PointerState& p : pointers)
        if (p.held && !p.downThisFrame && !interfacePresses_.count(p.id)) held.push_back(&p);
    // The wheel zooms the world, not while the pointer is over the interface.
    if (const float notches = Input::ScrollDelta(); notches != 0) {
        if (!events || !events->IsPointerOverGameObject(Input::MouseId)) Zoom(notches);
    }
    if (held.size() == 1) {
        if (held[0]->Moved()) Pan(*camera, held[0]->previousPosition, held[0]->position);
    } else if (held.size() == 2) {
        const float before = (held[0]->previousPosition - held[1]->previousPosition).Magnitude();
        const float now = (held[0]->position - held[1]->position).Magnitude();
        // Fingers moving apart zoom in: the size shrinks by the ratio of their distances.
        if (before > 1 && now > 1) SetSize(*camera, camera->OrthographicSize() * before / now);
    }
}

}  // namespace Engine
