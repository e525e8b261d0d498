// A runtime's pointer, touch and key state, read once a frame from the injected source in the Input phase.
// Engine::Input's static functions are shorthands over the current runtime's InputSystem.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Core/RuntimeSystem.h"
#include "engine/Input/Input.h"

namespace Engine {

class Runtime;
class EventSystem;

class InputSystem : public RuntimeSystem {
public:
    explicit InputSystem(const Runtime& runtime) : runtime_(runtime) {}

    void OnPhase(FramePhase phase, float dt) override;

    void SetSource(std::shared_ptr<IInputSource> source) { source_ = std::move(source); }
    const std::shared_ptr<IInputSource>& Source() const { return source_; }
    // Reads the source for the current frame, once; later calls in the same frame do nothing.
    void Update();
    // Forgets every pointer, key and held-back event.
    void Reset();

    Vector2 PointerPosition() const { return lastPosition_; }
    bool AnyPointer(bool PointerState::*flag) const;
    const PointerState* Find(int id) const;
    // Touches, and the mouse while its button is down (and in the frame it comes up) as one more touch whose
    // finger id is Input::MouseId, so a check written for touches also serves a click.
    int TouchCount() const;
    Touch GetTouch(int index) const;
    // Whether a pressed mouse counts as a touch (on by default).
    bool MouseAsTouch() const { return mouseAsTouch_; }
    void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }
    bool KeyDown(KeyCode key) const { return keysDown_.count(key) != 0; }
    bool KeyUp(KeyCode key) const { return keysUp_.count(key) != 0; }
    bool Key(KeyCode key) const { return keysHeld_.count(key) != 0; }
    const std::vector<PointerState>& Pointers() const { return pointers_; }
    // Wheel notches turned this frame (positive away from the player).
    float ScrollDelta() const { return scroll_; }

    // The most recently enabled event system of this runtime.
    EventSystem* CurrentEventSystem() const { return eventSystem_.Get(); }
    void SetCurrentEventSystem(EventSystem* system);

private:
    PointerState* FindMutable(int id);
    bool CountsAsTouch(const PointerState& p) const;
    PointerState& FindOrAdd(int id, Vector2 position);
    void BeginFrame();
    bool Apply(const InputEvent& e);

    const Runtime& runtime_;
    std::shared_ptr<IInputSource> source_;
    std::deque<InputEvent> held_;  // events kept for a later frame
    std::vector<PointerState> pointers_;
    std::set<KeyCode> keysHeld_, keysDown_, keysUp_;
    Vector2 lastPosition_;
    std::int64_t lastFrame_ = -1;
    Ref<EventSystem> eventSystem_;
    bool mouseAsTouch_ = true;
    float scroll_ = 0;
};

}  // namespace Engine
