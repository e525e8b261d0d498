// The input shorthands over the current runtime's InputSystem; without a runtime nothing is pressed.
#include "engine/Input/Input.h"

#include <stdexcept>

#include "engine/Core/Runtime.h"
#include "engine/Input/InputSystem.h"

namespace Engine {

namespace {

// Looked up anew on each call, so a change of the current runtime takes effect at once. Null means
// there is none, and the callers choose their own fallback.
InputSystem* System() {
    Runtime* r = Runtime::Current();
    return r ? &r->GetInput() : nullptr;
}

bool AnyPointer(bool PointerState::*flag) {
    InputSystem* s = System();
    return s && s->AnyPointer(flag);
}

// Also null until the mouse has had its first event, because pointers are added as events arrive.
// The result points into the live pointer list, so do not keep it across an update.
const PointerState* Mouse() {
    InputSystem* s = System();
    return s ? s->Find(Input::MouseId) : nullptr;
}

}  // namespace

void Input::SetSource(std::shared_ptr<IInputSource> source) {
    InputSystem* s = System();
    if (!s) {
        // Null is accepted here because there is no source to clear; a real source would be lost
        // silently, so it is refused.
        if (source) throw std::logic_error("Input::SetSource needs a running Engine::Runtime");
        return;
    }
    s->SetSource(std::move(source));
}

std::shared_ptr<IInputSource> Input::Source() {
    InputSystem* s = System();
    return s ? s->Source() : nullptr;
}

void Input::Update() {
    if (InputSystem* s = System()) s->Update();
}

void Input::Reset() {
    if (InputSystem* s = System()) s->Reset();
}

Vector2 Input::PointerPosition() {
    InputSystem* s = System();
    return s ? s->PointerPosition() : Vector2{};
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
    InputSystem* s = System();
    return s ? s->TouchCount() : 0;
}

Touch Input::GetTouch(int index) {
    InputSystem* s = System();
    // TouchCount() is 0 without a runtime, so every index is out of range.
    if (!s) throw std::out_of_range("touch index out of range");
    return s->GetTouch(index);
}

bool Input::MouseAsTouch() {
    InputSystem* s = System();
    // Reads as on without a runtime, whatever was passed to SetMouseAsTouch() meanwhile.
    return !s || s->MouseAsTouch();
}

void Input::SetMouseAsTouch(bool on) {
    if (InputSystem* s = System()) s->SetMouseAsTouch(on);
}

bool Input::GetKeyDown(KeyCode key) {
    InputSystem* s = System();
    return s && s->KeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    InputSystem* s = System();
    return s && s->KeyUp(key);
}
bool Input::GetKey(KeyCode key) {
    InputSystem* s = System();
    return s && s->Key(key);
}

float Input::ScrollDelta() {
    InputSystem* s = System();
    return s ? s->ScrollDelta() : 0.0f;
}

const std::vector<PointerState>& Input::Pointers() {
    // Static because a reference to it is returned. Callers that run handlers while looping should
    // copy the list, as EventSystem::Process() does.
    static const std::vector<PointerState> none;
    InputSystem* s = System();
    return s ? s->Pointers() : none;
}

}  // namespace Engine
