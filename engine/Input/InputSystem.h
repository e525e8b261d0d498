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
    int TouchCount() const;
    Touch GetTouch(int index) const;
    bool KeyDown(KeyCode key) const { return keysDown_.count(key) != 0; }
    bool KeyUp(KeyCode key) const { return keysUp_.count(key) != 0; }
    bool Key(KeyCode key) const { return keysHeld_.count(key) != 0; }
    const std::vector<PointerState>& Pointers() const { return pointers_; }

    // The most recently enabled event system of this runtime.
    EventSystem* CurrentEventSystem() const { return eventSystem_.Get(); }
    void SetCurrentEventSystem(EventSystem* system);

private:
    PointerState* FindMutable(int id);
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
};

}  // namespace Engine
