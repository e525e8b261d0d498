// What a pointer handler is told: which pointer, where it is now and where it went down.
#pragma once

#include "engine/Math/Math.h"

namespace Engine {

class GameObject;

struct PointerEventData {
    int pointerId = -1;            // -1 the mouse, otherwise the finger id
    Vector2 position;              // screen pixels, origin at the lower left
    Vector2 pressPosition;         // where the pointer went down
    Vector2 delta;                 // movement since the previous frame
    GameObject* pressed = nullptr;  // the object that took the press, if any
    bool dragging = false;
};

}  // namespace Engine
