// Reads one pointer on the world, outside the interface, and reports where it went down and where it came up.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Math/Math.h"

namespace Engine {
class EventSystem;
}  // namespace Engine

namespace Game::Selectable {

class TapOnFieldAction : public Engine::Component {
public:
    Engine::Event<Engine::Vector2> Began;
    Engine::Event<Engine::Vector2> Ended;

    void Awake() override;
    // Exactly one finger, not over a widget: its first and last frame raise Began and Ended.
    void CheckMobile();
    // The left mouse button in the same way.
    void CheckPC();

private:
    Engine::EventSystem* EventSystem();
    Engine::EventSystem* _eventSystem = nullptr;
};

// Runs the touch check every frame. On the desktop the mouse reads as a touch, so a click passes the same way.
class MobileTapOnFieldAction : public TapOnFieldAction {
public:
    void Update() override { CheckMobile(); }
};

}  // namespace Game::Selectable
