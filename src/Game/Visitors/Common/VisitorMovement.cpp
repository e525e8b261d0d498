// The visitor's walk over its navigation agent and the routine that waits for the arrival.
#include "Game/Visitors/Common/VisitorMovement.h"

#include <algorithm>
#include <limits>

#include "Game/Visitors/Common/Visitor.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/System/Random.h"
#include "engine/Tween/Tweens.h"

namespace Game::Visitors::Common {

void VisitorMovement::Awake() {
    _visitor = GetComponent<Visitor>();
    if (!_agent) _agent = GetComponent<Engine::NavMeshAgent>();
    if (!_agent) return;
    if (_agent->Enabled()) _agent->SetIsStopped(true);
    // Drawn once: a pooled visitor keeps its pace for the whole run. A slow template must not give a visitor that
    // stands still (and so never arrives).
    const float base = _agent->speed();
    _agent->SetSpeed(std::max(MinimumSpeed, Engine::Random::Range(base - 1.0f, base + 1.0f)));
}

void VisitorMovement::Move(Engine::Vector3 position) {
    if (!_agent) return;
    StopRoutine(_waitForDestination);
    if (!_agent->Enabled()) _agent->SetEnabled(true);
    _agent->SetIsStopped(false);
    _agent->SetDestination(position);
    StartWalk();
}

void VisitorMovement::Move(const Engine::NavMeshPath& path) {
    if (!_agent) return;
    StopRoutine(_waitForDestination);
    if (!_agent->Enabled()) _agent->SetEnabled(true);
    _agent->SetPath(path);
    _agent->SetIsStopped(false);
    StartWalk();
}

void VisitorMovement::StartWalk() {
    _waitForDestination = StartRoutine(WaitForDestination());
}

bool VisitorMovement::HasArrived(float remaining) const {
    if (remaining == std::numeric_limits<float>::infinity()) return false;
    if (remaining - _agent->stoppingDistance() > std::numeric_limits<float>::denorm_min()) return false;
    return _agent->pathStatus() == Engine::NavMeshPathStatus::PathComplete;
}

Engine::Routine VisitorMovement::WaitForDestination() {
    co_await Engine::EndOfFrame();
    while (_agent->pathPending()) co_await Engine::NextFrame();
    Moved.Raise(_visitor);
    co_await Engine::EndOfFrame();
    float remaining = _agent->remainingDistance();
    // The test uses the distance read before the frame's wait, so it lags the agent by one frame.
    while (!HasArrived(remaining)) {
        remaining = _agent->remainingDistance();
        co_await Engine::NextFrame();
    }
    co_await Engine::NextFrame();
    _agent->SetIsStopped(true);
    // Forgotten before the raise: a listener sends the visitor on at once, starting the next walk.
    _waitForDestination = {};
    Stopped.Raise(_visitor);
}

void VisitorMovement::Rotate(Engine::Quaternion rotation) {
    Engine::Tweens::Rotate(transform(), rotation, RotationDuration).OnComplete([this] {
        ActionCompleted.Raise(_visitor);
    });
}

void VisitorMovement::Stop() {
    if (_waitForDestination.IsRunning()) {
        StopRoutine(_waitForDestination);
        _waitForDestination = {};
        if (_agent) _agent->SetIsStopped(true);
    }
    Engine::Tweens::Kill(Engine::TweenTarget(transform()));
}

void VisitorMovement::SetPosition(const Engine::Transform& point, bool isAgentEnable) {
    if (_agent) _agent->SetEnabled(false);
    transform().SetPosition(point.Position());
    transform().SetRotation(point.Rotation());
    if (_agent) _agent->SetEnabled(isAgentEnable);
}

VisitorMovement& VisitorMovement::SetPosition(Engine::Vector3 position) {
    transform().SetPosition(position);
    return *this;
}

void VisitorMovement::SetRotation(Engine::Quaternion rotation) {
    transform().SetRotation(rotation);
}

void VisitorMovement::SetTransform(const Engine::Transform& point) {
    transform().SetPosition(point.Position());
    transform().SetRotation(point.Rotation());
}

VisitorMovement& VisitorMovement::SetActive(bool isActive) {
    if (_agent && _agent->Enabled() != isActive) _agent->SetEnabled(isActive);
    return *this;
}

}  // namespace Game::Visitors::Common
