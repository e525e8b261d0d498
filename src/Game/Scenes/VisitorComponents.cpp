// Scene registration of visitors, their movement and animations, and the interaction base. Field names are the
// lowerCamel forms of the members, without their underscore.
#include "Game/Interaction/Common/EmptyInteractionPlace.h"
#include "Game/Interaction/Common/InteractionPoint.h"
#include "Game/Interaction/Common/InteractionPoints.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Visitors/Common/FullVisitorAnimation.h"
#include "Game/Visitors/Common/SingleVisitorAnimation.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "Game/Visitors/Common/VisitorsAnimatorHandler.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/World/Animator.h"

namespace Game::Scenes {

using namespace Game::Visitors::Common;
using namespace Game::Interaction::Common;

// The strings are the spellings scene data uses and the setters are the C++ side, so a setter can
// be renamed freely while changing a string breaks the scenes that use it.
void RegisterVisitorComponents(Engine::ComponentRegistry& r) {
    // Scene data names a gender by these texts, and Visitor's genderType field below takes one of
    // them. A new enumerator needs a pair here before a scene can use it.
    r.RegisterEnum<Kelbo::Common::GenderType>({{"Null", Kelbo::Common::GenderType::Null},
                                               {"Male", Kelbo::Common::GenderType::Male},
                                               {"Female", Kelbo::Common::GenderType::Female}});

    r.Register<Visitor>("Visitor")
        .Field("id", &Visitor::SetId)
        .Field("genderType", &Visitor::SetGenderType)
        .Field("movement", &Visitor::SetMovement);

    r.Register<VisitorMovement>("VisitorMovement")
        .Field("agent", &VisitorMovement::SetAgent)
        .Field("animator", &VisitorMovement::SetAnimator);

    // The movement and the animator are wired separately, as VisitorMovement has an animator field
    // of its own; setting one does not set the other here.
    r.Register<FullVisitorAnimation>("FullVisitorAnimation")
        .Field("movement", &FullVisitorAnimation::SetMovement)
        .Field("animator", &FullVisitorAnimation::SetAnimator);

    r.Register<SingleVisitorAnimation>("SingleVisitorAnimation")
        .Field("animator", &SingleVisitorAnimation::SetAnimator);

    // Registered by name alone: scene data can place this component but has no field to set on it.
    r.Register<VisitorsAnimatorHandler>("VisitorsAnimatorHandler");

    // No Check is attached, so a limit on placeCount would have to come from SetPlaceCount.
    r.Register<EmptyInteractionPlace>("EmptyInteractionPlace")
        .Field("id", &EmptyInteractionPlace::SetId)
        .Field("placeCount", &EmptyInteractionPlace::SetPlaceCount);

    r.Register<InteractionPoints>("InteractionPoints")
        .Field("interactionPoints", &InteractionPoints::SetInteractionPoints);
}

}  // namespace Game::Scenes
