// The one way the world moves a visitor: walk to a point or along a path computed earlier and hear of the arrival,
// turn in half a second, stop, or be placed at once on a scene point.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"
#include "engine/Math/Math.h"
#include "engine/Navigation/NavMeshPath.h"

namespace Engine {
class Animator;
class NavMeshAgent;
class Transform;
}  // namespace Engine

namespace Game::Visitors::Common {

class Visitor;

class VisitorMovement : public Engine::Component {
public:
    static constexpr float RotationDuration = 0.5f;
    // Drawn speeds never fall below this, whatever the template's base speed.
    static constexpr float MinimumSpeed = 0.2f;

    // Walking has begun (the path is ready).
    Engine::Event<Visitor*> Moved;
    // Arrived at the last destination given; never raised for a destination that cannot be reached.
    Engine::Event<Visitor*> Stopped;
    // A turn has finished.
    Engine::Event<Visitor*> ActionCompleted;

    void Move(Engine::Vector3 position);
    void Move(const Engine::NavMeshPath& path);
    void Rotate(Engine::Quaternion rotation);
    // Ends the walk (no Stopped follows) and cuts any turn short where it stands (no ActionCompleted follows).
    void Stop();
    // Teleport: the agent off, the visitor on the point's position and rotation, then the agent on or left off.
    void SetPosition(const Engine::Transform& point, bool isAgentEnable);
    VisitorMovement& SetPosition(Engine::Vector3 position);
    void SetRotation(Engine::Quaternion rotation);
    void SetTransform(const Engine::Transform& point);
    VisitorMovement& SetActive(bool isActive);
    Engine::NavMeshAgent* Agent() const { return _agent; }
    Engine::Animator* AnimatorComponent() const { return _animator; }
    Visitor* VisitorComponent() const { return _visitor; }
    // True while an arrival is awaited.
    bool IsWalking() const { return _waitForDestination.IsRunning(); }

    // Set on the template; the agent defaults to the one on the same object.
    void SetAgent(Engine::NavMeshAgent* agent) { _agent = agent; }
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }

    void Awake() override;

private:
    void StartWalk();
    Engine::Routine WaitForDestination();
    bool HasArrived(float remaining) const;

    Engine::Animator* _animator = nullptr;
    Engine::NavMeshAgent* _agent = nullptr;
    Visitor* _visitor = nullptr;
    Engine::RoutineHandle _waitForDestination;
};

}  // namespace Game::Visitors::Common
