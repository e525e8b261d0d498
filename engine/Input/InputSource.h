// Where input events come from: the window pushes the platform's events, tests push scripted ones.
#pragma once

#include <deque>
#include <mutex>

#include "engine/Math/Math.h"

namespace Engine {

enum class KeyCode { None, Escape, Return, Space, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow };

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Scroll };
    Type type = Type::PointerMove;
    int pointerId = -1;  // -1 the mouse, otherwise the finger id
    Vector2 position;    // screen pixels, origin at the lower left
    KeyCode key = KeyCode::None;
    float scroll = 0;  // wheel notches, positive turned away from the player
};

class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Takes the oldest waiting event; false when there is none.
    virtual bool Poll(InputEvent& event) = 0;
};

// A queue of events, filled by whoever owns the platform (or by a test).
class QueuedInputSource : public IInputSource {
public:
    static constexpr int Mouse = -1;

    void Push(const InputEvent& event);
    void PointerDown(Vector2 position, int pointerId = Mouse);
    void PointerMove(Vector2 position, int pointerId = Mouse);
    void PointerUp(Vector2 position, int pointerId = Mouse);
    void PointerCancel(Vector2 position, int pointerId = Mouse);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // A wheel turn at the pointer's place.
    void Scroll(float notches, Vector2 position);
    // Down then up; the up is seen a frame after the down.
    void Tap(Vector2 position, int pointerId = Mouse);
    void KeyPress(KeyCode key);

    bool Poll(InputEvent& event) override;

private:
    std::mutex mutex_;
    std::deque<InputEvent> events_;
};

}  // namespace Engine
