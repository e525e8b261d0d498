// The containers whose take-out is not supported, looked for through the places that hand it on to their points.
#include "Game/Interaction/VisitorTakeOut.h"

#include "Game/Interaction/Common/InteractionPoint.h"
#include "Game/Interaction/Common/InteractionPoints.h"
#include "Game/Interaction/Inspection/InspectionPlace.h"
#include "Game/Interaction/Inspection/InspectionPoint.h"
#include "Game/Interaction/Rest/RestPlace.h"

namespace Game::Interaction {

bool VisitorTakeOut::IsSupported(const Game::Interaction::Common::IVisitorAdditive& container) {
    if (dynamic_cast<const Inspection::InspectionPlace*>(&container) ||
        dynamic_cast<const Inspection::InspectionPoint*>(&container) ||
        dynamic_cast<const Common::InteractionPoints*>(&container))
        return false;
    if (const auto* rest = dynamic_cast<const Rest::RestPlace*>(&container)) {
        for (const Common::InteractionPoint* point : rest->InteractionPoints())
            if (point && !IsSupported(*point)) return false;
    }
    return true;
}

}  // namespace Game::Interaction
