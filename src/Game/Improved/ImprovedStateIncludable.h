// Base of the scene objects bound by id to an improvable object: interaction places, service places, the room's
// own improvement. The owner hands the bound state over in its Init.
#pragma once

#include "Game/Improved/IImprovedStateIncludable.h"
#include "Kelbo/Common/IIdentifiable.h"
#include "engine/Core/Component.h"

namespace Game::Improved {

class ImprovedStateIncludable : public Engine::Component,
                                public virtual IImprovedStateIncludable,
                                public virtual Kelbo::Common::IIdentifiable {
public:
    int Id() const override = 0;
    Game::Improved::ImprovedState* ImprovedState() const override = 0;
    virtual void SetImprovedState(Game::Improved::ImprovedState* state) = 0;
};

}  // namespace Game::Improved
