// Marks one improvable place (a desk, an interaction place, a room's own improvement) as the one the player is
// looking at in the room window; its decor and selection animation follow.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::CameraControl {
class CameraTargetPoint;
}

namespace Game::Improved {

class ImprovedState;
class ImprovedStateIncludable;

class ImprovedPlaceSelector : public Engine::Component {
public:
    Engine::Event<> Selected;
    Engine::Event<> Deselected;

    void Select() { Selected.Raise(); }
    void Deselect() { Deselected.Raise(); }

    // Those of the place; 0 and null without one.
    int Id() const;
    Game::Improved::ImprovedState* ImprovedState() const;
    CameraControl::CameraTargetPoint* CameraTargetPoint() const { return _cameraTargetPoint; }

    // Scene data.
    void SetImprovedStateIncludable(ImprovedStateIncludable* includable) { _improvedStateIncludable = includable; }
    void SetCameraTargetPoint(CameraControl::CameraTargetPoint* target) { _cameraTargetPoint = target; }
    ImprovedStateIncludable* Includable() const { return _improvedStateIncludable; }

private:
    ImprovedStateIncludable* _improvedStateIncludable = nullptr;
    CameraControl::CameraTargetPoint* _cameraTargetPoint = nullptr;
};

}  // namespace Game::Improved
