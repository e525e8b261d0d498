// Pointer, touch and key state of the current frame: shorthands over the current runtime's InputSystem, which
// reads the injected source once a frame in the Input phase (headless there is no source and nothing is ever
// pressed; without a runtime nothing is pressed either, and setting a source throws std::logic_error). A pointer or key changes at most once
// per frame: a down and an up of one pointer that arrive together are seen in two frames, so no press is lost.
#pragma once

#include <memory>
#include <vector>

#include "engine/Input/InputSource.h"
#include "engine/Math/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Stationary;
};

struct PointerState {
    int id = -1;  // -1 the mouse
    Vector2 position;
    Vector2 previousPosition;  // at the end of the previous frame
    Vector2 pressPosition;     // where it last went down
    bool held = false;
    bool downThisFrame = false;
    bool upThisFrame = false;  // released or cancelled
    bool canceled = false;
    bool IsTouch() const { return id >= 0; }
    bool Moved() const { return !(position == previousPosition); }
};

class Input {
public:
    static constexpr int MouseId = -1;

    static void SetSource(std::shared_ptr<IInputSource> source);
    static std::shared_ptr<IInputSource> Source();
    // Reads the source for the current frame, once; later calls in the same frame do nothing.
    static void Update();
    // Forgets every pointer, key and held-back event.
    static void Reset();

    // Any pointer: the mouse or a finger.
    static Vector2 PointerPosition();
    static bool PointerDown();
    static bool PointerUp();
    static bool PointerHeld();

    static Vector2 MousePosition();
    static bool MouseButtonDown();
    static bool MouseButtonUp();
    static bool MouseButton();

    // Fingers touching, and the mouse while its button is down or in the frame it came up (finger id MouseId),
    // unless SetMouseAsTouch(false): on the desktop a click is a touch.
    static int TouchCount();
    // Throws std::out_of_range for an index outside [0, TouchCount()).
    static Touch GetTouch(int index);
    static bool MouseAsTouch();
    static void SetMouseAsTouch(bool on);

    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(KeyCode key);
    // The back key (Escape on the desktop) went down this frame.
    static bool BackKeyDown() { return GetKeyDown(KeyCode::Escape); }

    // Every pointer known this frame: the mouse first, then fingers in the order they touched.
    static const std::vector<PointerState>& Pointers();
    // Mouse wheel notches turned this frame, positive away from the player.
    static float ScrollDelta();
};

}  // namespace Engine
