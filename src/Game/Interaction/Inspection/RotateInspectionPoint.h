// An inspection spot where the visitor first turns to the spot's rotation, then stays for the visit's time.
#pragma once

#include "Game/Interaction/Inspection/InspectionPoint.h"

namespace Game::Interaction::Inspection {

class RotateInspectionPoint : public InspectionPoint {
public:
    ~RotateInspectionPoint() override;

protected:
    void OnVisitorMovementStopped(Game::Visitors::Common::Visitor* visitor) override;

private:
    void OnActionCompleted(Game::Visitors::Common::Visitor* visitor);
};

}  // namespace Game::Interaction::Inspection
