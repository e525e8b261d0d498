// A place of a room content where visitors spend time, bound to its improvable object.
#pragma once

#include "Game/Improved/IImprovedStateIncludable.h"
#include "Game/Interaction/Common/IVisitorAdditive.h"
#include "Kelbo/Common/IIdentifiable.h"
#include "Kelbo/Common/Occupied/IOccupied.h"

namespace Game::Interaction::Common {

class IInteractionPlace : public virtual IVisitorAdditive,
                          public virtual Kelbo::Common::Occupied::IOccupied,
                          public virtual Kelbo::Common::IIdentifiable,
                          public virtual Game::Improved::IImprovedStateIncludable {
public:
    // How many visitors the place counts for in its content's capacity.
    virtual int PlaceCount() const = 0;
    virtual void Init(Game::Improved::ImprovedState& state) = 0;
};

}  // namespace Game::Interaction::Common
