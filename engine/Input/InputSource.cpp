// The queued input source.
#include "engine/Input/InputSource.h"

namespace Engine {

// Shares its lock with Poll(), so one thread can push while another polls. The queue has no limit
// and grows until it is polled.
void QueuedInputSource::Push(const InputEvent& event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(event);
}

void QueuedInputSource::PointerDown(Vector2 p, int id) { Push({InputEvent::Type::PointerDown, id, p, KeyCode::None}); }
void QueuedInputSource::PointerMove(Vector2 p, int id) { Push({InputEvent::Type::PointerMove, id, p, KeyCode::None}); }
void QueuedInputSource::PointerUp(Vector2 p, int id) { Push({InputEvent::Type::PointerUp, id, p, KeyCode::None}); }
void QueuedInputSource::PointerCancel(Vector2 p, int id) { Push({InputEvent::Type::PointerCancel, id, p, KeyCode::None}); }
void QueuedInputSource::KeyDown(KeyCode key) { Push({InputEvent::Type::KeyDown, -1, {}, key}); }
void QueuedInputSource::KeyUp(KeyCode key) { Push({InputEvent::Type::KeyUp, -1, {}, key}); }
void QueuedInputSource::Scroll(float notches, Vector2 p) {
    Push({InputEvent::Type::Scroll, -1, p, KeyCode::None, notches});
}

// Two separate pushes, each taking the lock: an event from another thread may land between them,
// but the down still comes before the up.
void QueuedInputSource::Tap(Vector2 p, int id) {
    PointerDown(p, id);
    PointerUp(p, id);
}

void QueuedInputSource::KeyPress(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

// Hands out one event per call and leaves the argument untouched when the queue is empty.
bool QueuedInputSource::Poll(InputEvent& event) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (events_.empty()) return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

}  // namespace Engine
