// Scene registration of the gathering, wait, rest and inspection places and the visitor queue. Field names are the
// lowerCamel forms of the members, without their underscore. What a place would only trip over while the game
// runs (a missing spot, an empty list, an inspection spot where visitors must be given back) fails the load.
#include <optional>
#include <string>
#include <vector>

#include "Game/Interaction/Common/InteractionPoint.h"
#include "Game/Interaction/Gathering/CircleGatheringPlace.h"
#include "Game/Interaction/Gathering/Common/EmptyGatheringPlace.h"
#include "Game/Interaction/Gathering/Common/LimitedGatheringPlace.h"
#include "Game/Interaction/Gathering/EntryPointGroup.h"
#include "Game/Interaction/Gathering/GatheringPoint.h"
#include "Game/Interaction/Gathering/Point.h"
#include "Game/Interaction/Gathering/RandomSquareGatheringPlace.h"
#include "Game/Interaction/Gathering/SquareGatheringPlace.h"
#include "Game/Interaction/Gathering/TeleportPlace.h"
#include "Game/Interaction/Gathering/TeleportPlaceGroup.h"
#include "Game/Interaction/Inspection/InspectionPlace.h"
#include "Game/Interaction/Inspection/InspectionPoint.h"
#include "Game/Interaction/Inspection/LongInspectionPlace.h"
#include "Game/Interaction/Inspection/RotateInspectionPoint.h"
#include "Game/Interaction/Rest/IndependentRestPlace.h"
#include "Game/Interaction/Rest/IndependentRestPlaceGroup.h"
#include "Game/Interaction/Rest/RestPlace.h"
#include "Game/Interaction/Rest/RestPoint.h"
#include "Game/Interaction/VisitorTakeOut.h"
#include "Game/Interaction/Wait/WaitArea.h"
#include "Game/Interaction/Wait/WaitPlace.h"
#include "Game/Interaction/Wait/WaitPoint.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Scenes/LoadChecks.h"
#include "Game/Visitors/Queue/RestQueuePoint.h"
#include "Game/Visitors/Queue/VisitorQueue.h"
#include "Game/Visitors/Queue/VisitorQueuePoint.h"
#include "engine/Core/Transform.h"

namespace Game::Scenes {

namespace {

using Engine::ComponentFault;
using LoadChecks::Fault;

using namespace Game::Interaction;
using namespace Game::Interaction::Gathering;
using Game::Interaction::Gathering::Common::EmptyGatheringPlace;
using Game::Interaction::Gathering::Common::GatheringPlace;
using Game::Interaction::Gathering::Common::LimitedGatheringPlace;
using Game::Visitors::Queue::RestQueuePoint;
using Game::Visitors::Queue::VisitorQueue;
using Game::Visitors::Queue::VisitorQueuePoint;

using LoadChecks::First;
using LoadChecks::Missing;
using LoadChecks::NoneMissing;

// The seat kinds must be able to give their visitor back (rooms and routes empty rest places).
Fault GivesVisitorsBack(const char* field, const std::vector<Game::Interaction::Common::InteractionPoint*>& points) {
    // Null entries are passed over because First receives results that are already computed, so
    // this walk runs even when NoneMissing has found a hole in the same list. For {seat, null,
    // inspection spot} NoneMissing reports interactionPoints[1] and this walk reports
    // interactionPoints[2]; First keeps the earlier argument, [1]. Without the null test the hole
    // would be dereferenced here.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i] && !VisitorTakeOut::IsSupported(*points[i]))
            return ComponentFault{std::string(field) + "[" + std::to_string(i) + "]",
                                  "is an inspection spot, which cannot give a visitor back; a rest place needs seats"};
    // An empty list ends up here as well and counts as no fault; turning emptiness down is left to
    // NoneMissing.
    return std::nullopt;
}

// Turns a two-entry array into x, the fewest spots, and y, the most. [2, 4] gives x = 2 and y = 4
// and [3, 3] asks for exactly three, while [0, 3] stops at the lower bound and [4, 2] at the order
// test.
Engine::Vector2Int ReadIntRange(const Engine::FieldReader& f) {
    // The shape has to be settled before Item(0) and Item(1) are read, since they need an array
    // that holds both. A bare number or a list of three is refused, not padded or cut. This counts
    // on Fail not returning.
    if (!f.Value().is_array() || f.Value().size() != 2) f.Fail("expected [min, max]");
    const Engine::Vector2Int range{f.Item(0).Read<int>(), f.Item(1).Read<int>()};
    // Together with the order test below, this also holds y at 1 or more, so the upper end needs
    // no bound of its own.
    if (range.x < 1) f.Fail("a visitor uses at least one spot");
    if (range.x > range.y) f.Fail("the fewest spots must not be above the most");
    return range;
}

// The strings given to Register and Field are what a scene file writes, so renaming one breaks the
// files that use it, whereas a setter can be renamed freely. A Check lambda sees the finished
// component and returns a fault, or nullopt to accept it.
void RegisterGathering(Engine::ComponentRegistry& r) {
    r.Register<LimitedGatheringPlace>("LimitedGatheringPlace")
        .Field("targetPoint", &LimitedGatheringPlace::SetTargetPoint)
        .Check(
            [](const LimitedGatheringPlace& c) { return Missing("targetPoint", c.TargetPoint(), "a target point"); });

    r.Register<CircleGatheringPlace>("CircleGatheringPlace")
        .Field("targetPoint", &CircleGatheringPlace::SetTargetPoint)
        .Field("targetDistance",
               [](CircleGatheringPlace& c, const Engine::FieldReader& f) {
                   // The distance is held in a local and tested first, so a refused value such as
                   // -0.5 does not reach the component. Zero is accepted.
                   const float distance = f.Read<float>();
                   if (distance < 0) f.Fail("must not be negative");
                   c.SetTargetDistance(distance);
               })
        .Check([](const CircleGatheringPlace& c) { return Missing("targetPoint", c.TargetPoint(), "a target point"); });

    r.Register<SquareGatheringPlace>("SquareGatheringPlace")
        .Field("targetPoint", &SquareGatheringPlace::SetTargetPoint)
        .Field("topLeftPoint", &SquareGatheringPlace::SetTopLeftPoint)
        .Field("bottomRightPoint", &SquareGatheringPlace::SetBottomRightPoint)
        .Check([](const SquareGatheringPlace& c) {
            // The three results are computed before First picks one, so the argument order is just
            // the order of reporting. With both corners absent the load names topLeftPoint, and
            // bottomRightPoint comes up once that is mended.
            return First(Missing("targetPoint", c.TargetPoint(), "a target point"),
                         Missing("topLeftPoint", c.TopLeftPoint(), "a corner"),
                         Missing("bottomRightPoint", c.BottomRightPoint(), "a corner"));
        });

    // This kind takes no targetPoint, unlike SquareGatheringPlace; the point that gives the facing
    // is required in its stead.
    r.Register<RandomSquareGatheringPlace>("RandomSquareGatheringPlace")
        .Field("topLeftPoint", &RandomSquareGatheringPlace::SetTopLeftPoint)
        .Field("bottomRightPoint", &RandomSquareGatheringPlace::SetBottomRightPoint)
        .Field("targetRotation", &RandomSquareGatheringPlace::SetTargetRotation)
        .Check([](const RandomSquareGatheringPlace& c) {
            return First(Missing("topLeftPoint", c.TopLeftPoint(), "a corner"),
                         Missing("bottomRightPoint", c.BottomRightPoint(), "a corner"),
                         Missing("targetRotation", c.TargetRotation(), "a facing point"));
        });

    // This kind and the two after it have nothing to bind or check, but a file can name them only
    // once they are registered.
    r.Register<EmptyGatheringPlace>("EmptyGatheringPlace");
    r.Register<GatheringPoint>("GatheringPoint");
    r.Register<Point>("Point");

    // The fault carries a zero-based index: with three places of which the second is unset, the
    // load reports places[1].
    r.Register<EntryPointGroup>("EntryPointGroup")
        .Field("places", &EntryPointGroup::SetPlaces)
        .Check([](const EntryPointGroup& c) { return NoneMissing("places", c.Places(), "gathering place"); });

    r.Register<TeleportPlace>("TeleportPlace")
        .Field("entryPoint", &TeleportPlace::SetEntryPoint)
        .Field("exitPoint", &TeleportPlace::SetExitPoint)
        .Check([](const TeleportPlace& c) {
            return First(Missing("entryPoint", c.EntryPoint(), "an entry circle"),
                         Missing("exitPoint", c.ExitPoint(), "an exit point"));
        });

    r.Register<TeleportPlaceGroup>("TeleportPlaceGroup")
        .Field("places", &TeleportPlaceGroup::SetPlaces)
        .Check([](const TeleportPlaceGroup& c) { return NoneMissing("places", c.Places(), "teleport place"); });
}

void RegisterWait(Engine::ComponentRegistry& r) {
    using Wait::WaitArea;
    using Wait::WaitPlace;
    using Wait::WaitPoint;

    r.Register<WaitArea>("WaitArea")
        .Field("topLeftPoint", &WaitArea::SetTopLeftPoint)
        .Field("bottomRightPoint", &WaitArea::SetBottomRightPoint)
        .Field("rotatePoint", &WaitArea::SetRotatePoint)
        .Field("waitingTimeInSeconds",
               [](WaitArea& c, const Engine::FieldReader& f) {
                   const float seconds = f.Read<float>();
                   // The negated form also refuses NaN, for which the comparison is false; a plain
                   // seconds < 0 would let it through. Zero seconds is a valid wait.
                   if (!(seconds >= 0)) f.Fail("must not be negative");
                   c.SetWaitingTimeInSeconds(seconds);
               })
        .Field("placeCount",
               [](WaitArea& c, const Engine::FieldReader& f) {
                   const int count = f.Read<int>();
                   // InfinityPlaces is the lowest value let through, and by the message it is -1.
                   // So -2 fails, -1 lifts the limit, and 0 or 5 pass as plain counts.
                   if (count < WaitArea::InfinityPlaces) f.Fail("is a number of places, or -1 for no limit");
                   c.SetPlaceCount(count);
               })
        .Check([](const WaitArea& c) {
            // The references alone are checked. A file may leave out waitingTimeInSeconds and
            // placeCount, which then keep the values WaitArea starts with.
            return First(Missing("topLeftPoint", c.TopLeftPoint(), "a corner"),
                         Missing("bottomRightPoint", c.BottomRightPoint(), "a corner"),
                         Missing("rotatePoint", c.RotatePoint(), "a facing point"));
        });

    r.Register<WaitPoint>("WaitPoint");

    r.Register<WaitPlace>("WaitPlace").Field("points", &WaitPlace::SetPoints).Check([](const WaitPlace& c) {
        return NoneMissing("points", c.Points(), "wait point");
    });
}

void RegisterRestAndInspection(Engine::ComponentRegistry& r) {
    using Inspection::InspectionPlace;
    using Inspection::InspectionPoint;
    using Inspection::LongInspectionPlace;
    using Inspection::RotateInspectionPoint;
    using Rest::IndependentRestPlace;
    using Rest::IndependentRestPlaceGroup;
    using Rest::RestPlace;
    using Rest::RestPoint;

    r.Register<RestPoint>("RestPoint")
        .Field("inputPoint", &RestPoint::SetInputPoint)
        .Field("restPoint", &RestPoint::SetRestPoint)
        .Field("outputPoint", &RestPoint::SetOutputPoint)
        .Field("isInfiniteTime", &RestPoint::SetIsInfiniteTime)
        .Check([](const RestPoint& c) {
            // isInfiniteTime needs no entry here, because a bool has no missing state; left out,
            // it keeps the component's own default. The field restPoint is read back through
            // Seat(), not through a getter of the same name.
            return First(Missing("inputPoint", c.InputPoint(), "an entry spot"),
                         Missing("restPoint", c.Seat(), "a seat"),
                         Missing("outputPoint", c.OutputPoint(), "an exit spot"));
        });

    r.Register<RestPlace>("RestPlace")
        .Field("id", &RestPlace::SetId)
        .Field("placeCount", &RestPlace::SetPlaceCount)
        .Field("interactionPoints", &RestPlace::SetInteractionPoints)
        .Check([](const RestPlace& c) {
            // Two rules must hold before a visitor can be taken out of this place: at least one
            // seat with no holes in the list, and each seat of a kind that VisitorTakeOut
            // supports.
            return First(NoneMissing("interactionPoints", c.InteractionPoints(), "seat"),
                         GivesVisitorsBack("interactionPoints", c.InteractionPoints()));
        });

    r.Register<IndependentRestPlace>("IndependentRestPlace")
        .Field("interactionPoints", &IndependentRestPlace::SetInteractionPoints)
        .Check([](const IndependentRestPlace& c) {
            // The rules of RestPlace apply although this kind has no id or placeCount, since its
            // seats must be able to give visitors back too.
            return First(NoneMissing("interactionPoints", c.InteractionPoints(), "seat"),
                         GivesVisitorsBack("interactionPoints", c.InteractionPoints()));
        });

    // The group answers just for its references to the places; the seats inside them are covered
    // by the Check of each place's own type.
    r.Register<IndependentRestPlaceGroup>("IndependentRestPlaceGroup")
        .Field("places", &IndependentRestPlaceGroup::SetPlaces)
        .Check([](const IndependentRestPlaceGroup& c) { return NoneMissing("places", c.Places(), "rest place"); });

    r.Register<InspectionPoint>("InspectionPoint");
    r.Register<RotateInspectionPoint>("RotateInspectionPoint");

    // The spots are deliberately not put through GivesVisitorsBack: an inspection place may hold
    // the very kinds of spot that a rest place has to refuse.
    r.Register<InspectionPlace>("InspectionPlace")
        .Field("id", &InspectionPlace::SetId)
        .Field("placeCount", &InspectionPlace::SetPlaceCount)
        .Field("interactionPoints", &InspectionPlace::SetInteractionPoints)
        .Check([](const InspectionPlace& c) { return NoneMissing("interactionPoints", c.InteractionPoints(), "spot"); });

    // countPlacesToVisit goes through ReadIntRange, so [1, 3] means one to three spots. A file
    // that leaves it out gets the range LongInspectionPlace starts with.
    r.Register<LongInspectionPlace>("LongInspectionPlace")
        .Field("id", &LongInspectionPlace::SetId)
        .Field("placeCount", &LongInspectionPlace::SetPlaceCount)
        .Field("interactionPoints", &LongInspectionPlace::SetInteractionPoints)
        .Field("countPlacesToVisit",
               [](LongInspectionPlace& c, const Engine::FieldReader& f) { c.SetCountPlacesToVisit(ReadIntRange(f)); })
        .Check(
            [](const LongInspectionPlace& c) { return NoneMissing("interactionPoints", c.InteractionPoints(), "spot"); });
}

void RegisterQueue(Engine::ComponentRegistry& r) {
    r.Register<VisitorQueuePoint>("VisitorQueuePoint");

    // It needs the same three spots as RestPoint but takes no isInfiniteTime, and its seat is read
    // back through RestPoint() instead of Seat().
    r.Register<RestQueuePoint>("RestQueuePoint")
        .Field("inputPoint", &RestQueuePoint::SetInputPoint)
        .Field("restPoint", &RestQueuePoint::SetRestPoint)
        .Field("outputPoint", &RestQueuePoint::SetOutputPoint)
        .Check([](const RestQueuePoint& c) {
            return First(Missing("inputPoint", c.InputPoint(), "an entry spot"),
                         Missing("restPoint", c.RestPoint(), "a seat"),
                         Missing("outputPoint", c.OutputPoint(), "an exit spot"));
        });

    r.Register<VisitorQueue>("VisitorQueue").Field("points", &VisitorQueue::SetPoints).Check([](const VisitorQueue& c) {
        return NoneMissing("points", c.Points(), "queue place");
    });
}

}  // namespace

// The helpers do nothing but add types to the registry, so this must run before a scene file that
// names one of them is loaded. A new kind of place goes into the helper for its family, with a
// Check for any reference it cannot work without.
void RegisterPlaceComponents(Engine::ComponentRegistry& registry) {
    RegisterGathering(registry);
    RegisterWait(registry);
    RegisterRestAndInspection(registry);
    RegisterQueue(registry);
}

}  // namespace Game::Scenes
