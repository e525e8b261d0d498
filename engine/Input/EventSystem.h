// Routes pointers to the interface: hit tests over the canvases in screen space and sends pointer down, up,
// click and drag to the widgets, and keeps the selected object. It works in the Input phase, right after the
// frame's input is read.
//
// Hit testing lays out first any canvas changed since its last layout, so it sees what will be drawn.
// Hit testing: the topmost graphic under the point that is a raycast target, in drawing order (the canvas layers
// by sorting order, nested layers that override sorting included, then hierarchy order: later siblings and
// children are on top). Inactive objects and disabled graphics
// are skipped; so is everything under a group that does not block raycasts or whose group alpha is 0, and
// everything outside the clip of a rect mask above it. A graphic's own colour alpha does not matter, so a
// transparent panel still blocks what lies behind it.
#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Input/PointerEventData.h"
#include "engine/Math/Math.h"

namespace Engine {

class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
};

class EventSystem : public Component {
public:
    // The most recently enabled event system of the current runtime, or null.
    static EventSystem* Current();

    // Topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
    GameObject* RaycastTop(Vector2 screen) const;
    // Whether the pointer is over an interface graphic: the mouse, or else any finger touching now.
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    // Pixels a pressed pointer moves before a drag begins.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float px) { dragThreshold_ = px; }

    // One frame of pointer handling (the Input phase runs it).
    void Process();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Press {
        int pointerId = -1;
        Ref<GameObject> pressed;  // took the down (and gets the up)
        Ref<GameObject> click;    // would take the click
        Ref<GameObject> drag;     // would take the drag
        Vector2 pressPosition;
        bool eligibleForClick = false;
        bool dragging = false;
    };

    std::shared_ptr<Press> PressOf(int pointerId);
    void HandleDown(const PointerState& p, Press& press);
    void HandleMove(const PointerState& p, Press& press);
    void HandleUp(const PointerState& p, Press& press);
    PointerEventData DataFor(const PointerState& p, const Press& press) const;

    Ref<GameObject> selected_;
    std::vector<std::shared_ptr<Press>> presses_;  // shared: a handler may end them while one is handled
    float dragThreshold_ = 10;
    int hook_ = 0;
};

}  // namespace Engine
