// Shows that a bin or machine is full (a fade in) while it is full and visible, and fades it out otherwise.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Kelbo::Animations::Common {
class IAnimation;
}

namespace Game::GameWorld::Fillable {

class FillableEntity;

class FillableEntityDisplay : public Engine::Component {
public:
    void SetFillableEntity(FillableEntity* entity) { _fillableEntity = entity; }
    void SetAnimation(Kelbo::Animations::Common::IAnimation* animation) { _animation = animation; }
    FillableEntity* Entity() const { return _fillableEntity; }
    // Whether the full look is shown now.
    bool IsShowing() const { return _showing; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool);

    FillableEntity* _fillableEntity = nullptr;
    Kelbo::Animations::Common::IAnimation* _animation = nullptr;
    bool _showing = false;
    Engine::ScopedConnection<bool> _fullChanged;
    Engine::ScopedConnection<bool> _visibleChanged;
};

}  // namespace Game::GameWorld::Fillable
