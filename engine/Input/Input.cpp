// Frame input state built from the source's events.
#include "engine/Input/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>

#include "engine/Core/Runtime.h"
#include "engine/Core/Time.h"
#include "engine/Input/RuntimeHook.h"

namespace Engine {

namespace {

struct State {
    std::shared_ptr<IInputSource> source;
    std::deque<InputEvent> held;  // events kept for a later frame
    std::vector<PointerState> pointers;
    std::set<KeyCode> keysHeld, keysDown, keysUp;
    Vector2 lastPosition;
    std::int64_t lastFrame = -1;

    void Clear() {
        held.clear();
        pointers.clear();
        keysHeld.clear();
        keysDown.clear();
        keysUp.clear();
        lastPosition = {};
        lastFrame = -1;
    }
};

State& S() {
    static State s;
    return s;
}

RuntimeHook& Hook() {
    static RuntimeHook hook(FramePhase::Input, [] { Input::Update(); }, [] { S().Clear(); });
    return hook;
}

void Attach() { Hook().Ensure(); }

PointerState* Find(int id) {
    for (auto& p : S().pointers)
        if (p.id == id) return &p;
    return nullptr;
}

PointerState& FindOrAdd(int id, Vector2 position) {
    if (PointerState* p = Find(id)) return *p;
    PointerState p;
    p.id = id;
    p.position = p.previousPosition = p.pressPosition = position;
    auto& list = S().pointers;
    // The mouse stays first.
    if (id == Input::MouseId)
        list.insert(list.begin(), p);
    else
        list.push_back(p);
    return *Find(id);
}

void BeginFrame() {
    State& s = S();
    s.pointers.erase(std::remove_if(s.pointers.begin(), s.pointers.end(),
                                    [](const PointerState& p) { return p.IsTouch() && p.upThisFrame; }),
                     s.pointers.end());
    for (auto& p : s.pointers) {
        p.previousPosition = p.position;
        p.downThisFrame = p.upThisFrame = p.canceled = false;
    }
    s.keysDown.clear();
    s.keysUp.clear();
}

// Applies one event; false when it must wait for the next frame (its pointer or key already changed in this one).
bool Apply(const InputEvent& e) {
    State& s = S();
    switch (e.type) {
        case InputEvent::Type::PointerDown: {
            PointerState& p = FindOrAdd(e.pointerId, e.position);
            if (p.downThisFrame || p.upThisFrame) return false;
            if (p.held) return true;  // a repeated down changes nothing
            p.held = true;
            p.downThisFrame = true;
            p.position = p.pressPosition = e.position;
            break;
        }
        case InputEvent::Type::PointerUp:
        case InputEvent::Type::PointerCancel: {
            PointerState* p = Find(e.pointerId);
            if (!p || !p->held) return true;  // an up without a down is dropped
            if (p->downThisFrame || p->upThisFrame) return false;
            p->held = false;
            p->upThisFrame = true;
            p->canceled = e.type == InputEvent::Type::PointerCancel;
            p->position = e.position;
            break;
        }
        case InputEvent::Type::PointerMove: {
            PointerState* p = Find(e.pointerId);
            if (!p && e.pointerId != Input::MouseId) return true;  // a finger that never touched
            if (!p) p = &FindOrAdd(e.pointerId, e.position);
            if (p->upThisFrame) return false;
            p->position = e.position;
            break;
        }
        case InputEvent::Type::KeyDown:
            if (s.keysDown.count(e.key) || s.keysUp.count(e.key)) return false;
            if (s.keysHeld.insert(e.key).second) s.keysDown.insert(e.key);
            return true;
        case InputEvent::Type::KeyUp:
            if (s.keysDown.count(e.key) || s.keysUp.count(e.key)) return false;
            if (s.keysHeld.erase(e.key)) s.keysUp.insert(e.key);
            return true;
    }
    s.lastPosition = e.position;
    return true;
}

bool AnyPointer(bool PointerState::*flag) {
    Attach();
    for (const auto& p : S().pointers)
        if (p.*flag) return true;
    return false;
}

const PointerState* Mouse() {
    Attach();
    return Find(Input::MouseId);
}

}  // namespace

void Input::SetSource(std::shared_ptr<IInputSource> source) {
    Attach();
    S().source = std::move(source);
}

std::shared_ptr<IInputSource> Input::Source() { return S().source; }

void Input::Update() {
    Attach();
    State& s = S();
    if (Runtime::Current()) {
        const std::int64_t frame = Time::FrameCount();
        if (frame == s.lastFrame) return;
        s.lastFrame = frame;
    }
    BeginFrame();
    if (s.source) {
        InputEvent e;
        while (s.source->Poll(e)) s.held.push_back(e);
    }
    while (!s.held.empty()) {
        if (!Apply(s.held.front())) break;
        s.held.pop_front();
    }
}

void Input::Reset() { S().Clear(); }

Vector2 Input::PointerPosition() {
    Attach();
    return S().lastPosition;
}
bool Input::PointerDown() { return AnyPointer(&PointerState::downThisFrame); }
bool Input::PointerUp() { return AnyPointer(&PointerState::upThisFrame); }
bool Input::PointerHeld() { return AnyPointer(&PointerState::held); }

Vector2 Input::MousePosition() {
    const PointerState* m = Mouse();
    return m ? m->position : Vector2{};
}
bool Input::MouseButtonDown() {
    const PointerState* m = Mouse();
    return m && m->downThisFrame;
}
bool Input::MouseButtonUp() {
    const PointerState* m = Mouse();
    return m && m->upThisFrame;
}
bool Input::MouseButton() {
    const PointerState* m = Mouse();
    return m && m->held;
}

int Input::TouchCount() {
    Attach();
    int n = 0;
    for (const auto& p : S().pointers)
        if (p.IsTouch()) ++n;
    return n;
}

Touch Input::GetTouch(int index) {
    Attach();
    int i = 0;
    for (const auto& p : S().pointers) {
        if (!p.IsTouch()) continue;
        if (i++ != index) continue;
        Touch t;
        t.fingerId = p.id;
        t.position = p.position;
        t.deltaPosition = p.position - p.previousPosition;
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

bool Input::GetKeyDown(KeyCode key) {
    Attach();
    return S().keysDown.count(key) != 0;
}
bool Input::GetKeyUp(KeyCode key) {
    Attach();
    return S().keysUp.count(key) != 0;
}
bool Input::GetKey(KeyCode key) {
    Attach();
    return S().keysHeld.count(key) != 0;
}

const std::vector<PointerState>& Input::Pointers() {
    Attach();
    return S().pointers;
}

}  // namespace Engine
