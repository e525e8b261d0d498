// Frame input state built from the source's events.
#include "engine/Input/InputSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Core/Runtime.h"
#include "engine/Input/EventSystem.h"

namespace Engine {

// An enabled EventSystem asks for the same update in this phase; the frame check in Update() lets
// only the first call read.
void InputSystem::OnPhase(FramePhase phase, float /*dt*/) {
    if (phase == FramePhase::Input) Update();
}

void InputSystem::SetCurrentEventSystem(EventSystem* system) {
    eventSystem_ = system;
}

// Setting lastFrame_ to -1 lets the next Update() read again even within the same frame. The
// source, the current event system and the mouse-as-touch setting are kept.
void InputSystem::Reset() {
    held_.clear();
    pointers_.clear();
    keysHeld_.clear();
    keysDown_.clear();
    keysUp_.clear();
    lastPosition_ = {};
    scroll_ = 0;
    lastFrame_ = -1;
}

const PointerState* InputSystem::Find(int id) const {
    for (const auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

PointerState* InputSystem::FindMutable(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

PointerState& InputSystem::FindOrAdd(int id, Vector2 position) {
    if (PointerState* p = FindMutable(id)) return *p;
    PointerState p;
    p.id = id;
    // All three start equal, so a new pointer does not seem to have jumped from the origin.
    p.position = p.previousPosition = p.pressPosition = position;
    // The mouse stays first.
    if (id == Input::MouseId)
        pointers_.insert(pointers_.begin(), p);
    else
        pointers_.push_back(p);
    // Found again by id, as the list has just changed. The reference holds only until the next
    // pointer is added or removed.
    return *FindMutable(id);
}

void InputSystem::BeginFrame() {
    // A lifted finger stays for the one frame that reports its up; the mouse is kept, since it
    // still has a position while hovering.
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                   [](const PointerState& p) { return p.IsTouch() && p.upThisFrame; }),
                    pointers_.end());
    for (auto& p : pointers_) {
        // Done before any event is applied, so the delta covers the whole frame however many moves
        // arrive.
        p.previousPosition = p.position;
        p.downThisFrame = p.upThisFrame = p.canceled = false;
    }
    keysDown_.clear();
    keysUp_.clear();
    scroll_ = 0;
}

// Applies one event; false when it must wait for the next frame (its pointer or key already changed in this one).
bool InputSystem::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown: {
            PointerState& p = FindOrAdd(e.pointerId, e.position);
            // Down, up and down of one pointer arriving together are seen as a down, an up and a
            // down in three successive frames.
            if (p.downThisFrame || p.upThisFrame) return false;
            if (p.held) return true;  // a repeated down changes nothing
            p.held = true;
            p.downThisFrame = true;
            p.position = p.pressPosition = e.position;
            break;
        }
        case InputEvent::Type::PointerUp:
        case InputEvent::Type::PointerCancel: {
            PointerState* p = FindMutable(e.pointerId);
            if (!p || !p->held) return true;  // an up without a down is dropped
            if (p->downThisFrame || p->upThisFrame) return false;
            p->held = false;
            p->upThisFrame = true;
            p->canceled = e.type == InputEvent::Type::PointerCancel;
            p->position = e.position;
            break;
        }
        case InputEvent::Type::PointerMove: {
            PointerState* p = FindMutable(e.pointerId);
            if (!p && e.pointerId != Input::MouseId) return true;  // a finger that never touched
            if (!p) p = &FindOrAdd(e.pointerId, e.position);
            // A move after the up waits, so the release position stays as reported; a move after a
            // down applies at once.
            if (p->upThisFrame) return false;
            p->position = e.position;
            break;
        }
        case InputEvent::Type::KeyDown:
            if (keysDown_.count(e.key) || keysUp_.count(e.key)) return false;
            // A repeated down of a held key inserts nothing, so it is not reported as a new press.
            if (keysHeld_.insert(e.key).second) keysDown_.insert(e.key);
            // Returns instead of breaking, because key events carry no pointer position and must
            // not overwrite lastPosition_.
            return true;
        case InputEvent::Type::KeyUp:
            if (keysDown_.count(e.key) || keysUp_.count(e.key)) return false;
            if (keysHeld_.erase(e.key)) keysUp_.insert(e.key);
            return true;
        case InputEvent::Type::Scroll:
            // Turns within one frame add up.
            if (std::isfinite(e.scroll)) scroll_ += e.scroll;
            if (PointerState* mouse = FindMutable(Input::MouseId)) {
                // In the frame of a release the mouse keeps the position of its up, though the
                // turn itself still counts.
                if (!mouse->upThisFrame) mouse->position = e.position;
            } else {
                FindOrAdd(Input::MouseId, e.position);
            }
            break;
    }
    lastPosition_ = e.position;
    return true;
}

void InputSystem::Update() {
    const std::int64_t frame = runtime_.GetTime().frameCount;
    if (frame == lastFrame_) return;
    lastFrame_ = frame;
    BeginFrame();
    if (source_) {
        // New events go behind those held back earlier, which keeps the order of arrival.
        InputEvent e;
        while (source_->Poll(e)) held_.push_back(e);
    }
    while (!held_.empty()) {
        // Stops at the first event that must wait, even if later ones concern other pointers: for
        // down A, up A, down B, the last two are both applied in the next frame, still in order.
        if (!Apply(held_.front())) break;
        held_.pop_front();
    }
}

bool InputSystem::AnyPointer(bool PointerState::*flag) const {
    for (const auto& p : pointers_)
        if (p.*flag) return true;
    return false;
}

bool InputSystem::CountsAsTouch(const PointerState& p) const {
    if (p.IsTouch()) return true;
    // A hovering mouse touches nothing.
    return mouseAsTouch_ && (p.held || p.upThisFrame);
}

int InputSystem::TouchCount() const {
    int n = 0;
    for (const auto& p : pointers_)
        if (CountsAsTouch(p)) ++n;
    return n;
}

Touch InputSystem::GetTouch(int index) const {
    int i = 0;
    for (const auto& p : pointers_) {
        if (!CountsAsTouch(p)) continue;
        // Only pointers that count are numbered: with a hovering mouse and two fingers, index 0 is
        // the first finger. A negative or too large index matches nothing and reaches the throw.
        if (i++ != index) continue;
        Touch t;
        t.fingerId = p.id;
        t.position = p.position;
        t.deltaPosition = p.position - p.previousPosition;
        // Down and up take precedence over movement: a finger that lands and moves in one frame is
        // Began, with the movement still in deltaPosition.
        if (p.downThisFrame)
            t.phase = TouchPhase::Began;
        else if (p.upThisFrame)
            t.phase = p.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        else
            t.phase = p.Moved() ? TouchPhase::Moved : TouchPhase::Stationary;
        return t;
    }
    throw std::out_of_range("touch index out of range");
}

}  // namespace Engine
