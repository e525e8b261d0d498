// Following the full and visible flags.
#include "Game/GameWorld/Fillable/FillableEntityDisplay.h"

#include "Game/GameWorld/Fillable/FillableEntity.h"
#include "Kelbo/Animations/Common/IAnimation.h"

namespace Game::GameWorld::Fillable {

// Reduces the entity's fullness and visibility to one flag, and starts or stops the animation only
// when that flag flips.
void FillableEntityDisplay::OnEnable() {
    if (!_fillableEntity) return;
    _fullChanged = _fillableEntity->FullChanged().Connect(this, &FillableEntityDisplay::Apply);
    _visibleChanged = _fillableEntity->VisibleChanged.Connect(this, &FillableEntityDisplay::Apply);
    // Catches up with changes missed while disabled; Apply ignores its argument and reads the
    // entity itself.
    Apply(false);
}

void FillableEntityDisplay::OnDisable() {
    _fullChanged.Reset();
    _visibleChanged.Reset();
}

void FillableEntityDisplay::Apply(bool) {
    const bool show = _fillableEntity && _fillableEntity->IsFull() && _fillableEntity->IsVisible();
    if (show == _showing) return;
    // Stored before the animation check, so IsShowing is right even without an animation.
    _showing = show;
    if (!_animation) return;
    if (show)
        _animation->StartAnimation();
    else
        _animation->StopAnimation();
}

}  // namespace Game::GameWorld::Fillable
