// Field names are the scene names of the members without their underscore. References a component cannot work
// without, and ids, are checked once the whole file is bound, so a missing field fails the load as a null one does.
#include "Game/Scenes/GameComponents.h"

#include <optional>
#include <vector>

#include "Game/GameWorld/Rooms/Content/EmptyRoomContent.h"
#include "Game/GameWorld/Rooms/Content/StandartRoomContent.h"
#include "Game/GameWorld/Service/QueueServicePoint.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/GameWorld/Service/ServicePlace.h"
#include "Game/GameWorld/Service/ServicePlaceTimerAcceleration.h"
#include "Game/GameWorld/Service/ServicePlaceTimerDisplay.h"
#include "Game/GameWorld/Service/SingleServicePoint.h"
#include "Game/GameWorld/ServicePointMoneyParticleActivator.h"
#include "Game/Particles/MoneyParticle.h"
#include "Kelbo/Common/Selectable/SelectableBehaviour.h"
#include "Kelbo/Progress/BoxProgressBar.h"

namespace Game::Scenes {
namespace {

using namespace Game::GameWorld;
using namespace Game::GameWorld::Service;
using namespace Game::GameWorld::Rooms::Content;
using Engine::ComponentFault;

// Reads a list of references and refuses null entries, so the setters that receive it need not
// expect any. An empty list passes through; ServiceGroup and ServicePlace turn that down in their
// own checks.
template <class T>
std::vector<T*> RequiredList(const Engine::FieldReader& f) {
    std::vector<T*> items = f.Read<std::vector<T*>>();
    // The fault is raised on the reader of the entry, not of the whole list, so the message can
    // point at the position. In a list whose second entry is null, that is Item(1).
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!items[i]) f.Item(i).Fail("may not be null");
    return items;
}

// Ids of the room's state start at 1; 0 is also what a missing id reads as.
std::optional<Engine::ComponentFault> IdFault(int id) {
    // Returned as an optional so that a check can forward it directly and go on to its other tests
    // when it is empty. An id of 0 gives a fault, an id of 1 gives nullopt.
    if (id < 1) return Engine::ComponentFault{"id", "needs the id of its state in the room, from 1"};
    return std::nullopt;
}

}  // namespace

// Two kinds of test are used below. Field lambdas judge a value that was written, such as a range
// or a list entry, and fail at that field. Checks look at the bound component and catch references
// that were never given.
void RegisterDeskComponents(Engine::ComponentRegistry& r) {
    r.Register<ServiceGroup>("ServiceGroup")
        .Field("gatheringPlace", &ServiceGroup::SetGatheringPlace)
        .Field("servicePlaces",
               [](ServiceGroup& c, const Engine::FieldReader& f) { c.SetServicePlaces(RequiredList<ServicePlace>(f)); })
        .Check([](const ServiceGroup& c) -> std::optional<ComponentFault> {
            // The checks stop at the first fault, so a group lacking both its gathering place and
            // its desks reports the gathering place alone.
            if (!c.GetGatheringPlace()) return ComponentFault{"gatheringPlace", "the desks need a gathering place"};
            // RequiredList has already ruled out null entries, so a list that is not empty holds
            // at least one usable service place.
            if (c.ServicePlaces().empty()) return ComponentFault{"servicePlaces", "needs at least one service place"};
            return std::nullopt;
        });

    // The points are read as the base type ServicePoint, so one list can mix the kinds of point
    // that derive from it.
    r.Register<ServicePlace>("ServicePlace")
        .Field("id", &ServicePlace::SetId)
        .Field("points",
               [](ServicePlace& c, const Engine::FieldReader& f) { c.SetPoints(RequiredList<ServicePoint>(f)); })
        .Check([](const ServicePlace& c) -> std::optional<ComponentFault> {
            // The id is tested before the points, so a place with a bad id and no points is
            // reported for its id.
            if (auto fault = IdFault(c.Id())) return fault;
            if (c.Points().empty()) return ComponentFault{"points", "a service place needs at least one point"};
            return std::nullopt;
        });

    // The id and the queue are demanded by the check; outputPoint is not, so a scene may leave it
    // null and still load.
    r.Register<QueueServicePoint>("QueueServicePoint")
        .Field("id", &QueueServicePoint::SetId)
        .Field("queue", &QueueServicePoint::SetQueue)
        .Field("outputPoint", &QueueServicePoint::SetOutputPoint)
        .Check([](const QueueServicePoint& c) -> std::optional<ComponentFault> {
            if (auto fault = IdFault(c.Id())) return fault;
            if (!c.Queue()) return ComponentFault{"queue", "a queue service point needs its queue"};
            return std::nullopt;
        });

    // Follows the same id rule as the queue point, but needs an interaction point where that one
    // needs a queue.
    r.Register<SingleServicePoint>("SingleServicePoint")
        .Field("id", &SingleServicePoint::SetId)
        .Field("interactionPoint", &SingleServicePoint::SetInteractionPoint)
        .Check([](const SingleServicePoint& c) -> std::optional<ComponentFault> {
            if (auto fault = IdFault(c.Id())) return fault;
            if (!c.GetInteractionPoint())
                return ComponentFault{"interactionPoint", "a single service point needs its interaction point"};
            return std::nullopt;
        });

    // Despite its name, the servicePlace field refers to a queue service point, as the fault text
    // of the check says.
    r.Register<ServicePlaceTimerAcceleration>("ServicePlaceTimerAcceleration")
        .Field("servicePlace", &ServicePlaceTimerAcceleration::SetServicePlace)
        .Field("selectableBehaviour", &ServicePlaceTimerAcceleration::SetSelectableBehaviour)
        .Field("time",
               [](ServicePlaceTimerAcceleration& c, const Engine::FieldReader& f) {
                   const float time = f.Read<float>();
                   // Written as a negated comparison so that NaN is refused as well: every
                   // comparison with NaN is false, and time <= 0 would let it through. 0 and
                   // negative times fail too, while 0.5 passes.
                   if (!(time > 0)) f.Fail("must be above 0");
                   c.SetTime(time);
               })
        .Check([](const ServicePlaceTimerAcceleration& c) -> std::optional<ComponentFault> {
            if (!c.ServicePlace()) return ComponentFault{"servicePlace", "needs the queue service point it speeds up"};
            if (!c.SelectableBehaviour()) return ComponentFault{"selectableBehaviour", "needs the tap target"};
            return std::nullopt;
        });

    // The bar is asked for through HasProgressBar rather than by comparing a pointer. isActiveWait
    // has no test, since either value of a flag is acceptable.
    r.Register<ServicePlaceTimerDisplay>("ServicePlaceTimerDisplay")
        .Field("servicePlace", &ServicePlaceTimerDisplay::SetServicePlace)
        .Field("progressBar", &ServicePlaceTimerDisplay::SetProgressBar)
        .Field("isActiveWait", &ServicePlaceTimerDisplay::SetIsActiveWait)
        .Check([](const ServicePlaceTimerDisplay& c) -> std::optional<ComponentFault> {
            if (!c.ServicePlace()) return ComponentFault{"servicePlace", "needs the queue service point it shows"};
            if (!c.HasProgressBar()) return ComponentFault{"progressBar", "needs the bar it fills"};
            return std::nullopt;
        });

    // The effect reference is the single thing this type needs from the scene, and the check
    // refuses the component without it.
    r.Register<Particles::MoneyParticle>("MoneyParticle")
        .Field("particle", &Particles::MoneyParticle::SetParticle)
        .Check([](const Particles::MoneyParticle& c) -> std::optional<ComponentFault> {
            if (!c.Particle()) return ComponentFault{"particle", "needs the particle effect it plays"};
            return std::nullopt;
        });

    // Connects a service point to a money particle; both ends are required, and the service point
    // is reported first when both are absent.
    r.Register<ServicePointMoneyParticleActivator>("ServicePointMoneyParticleActivator")
        .Field("servicePoint", &ServicePointMoneyParticleActivator::SetServicePoint)
        .Field("moneyParticle", &ServicePointMoneyParticleActivator::SetMoneyParticle)
        .Check([](const ServicePointMoneyParticleActivator& c) -> std::optional<ComponentFault> {
            if (!c.ServicePoint()) return ComponentFault{"servicePoint", "needs the service point it follows"};
            if (!c.MoneyParticle()) return ComponentFault{"moneyParticle", "needs the money particle it plays"};
            return std::nullopt;
        });

    r.Register<StandartRoomContent>("StandartRoomContent")
        .Field("interactionPlaces",
               [](StandartRoomContent& c, const Engine::FieldReader& f) {
                   // An entry that is null fails the load here, but the number of places is not
                   // compared with the range in countPlacesToVisit.
                   c.SetInteractionPlaces(RequiredList<RoomContent::InteractionPlace>(f));
               })
        .Field("countPlacesToVisit", [](StandartRoomContent& c, const Engine::FieldReader& f) {
            // The range is written as a list of two whole numbers, fewest first. [2, 5] and [3, 3]
            // pass, [0, 3] fails for its minimum and [4, 2] for its order.
            const auto range = f.Read<std::vector<int>>();
            // This must stay ahead of the tests below, which index range[0] and range[1] and
            // depend on Fail not returning.
            if (range.size() != 2) f.Fail("expected [min, max]");
            if (range[0] < 1) f.Fail("a visitor uses at least one place");
            // The minimum is already known to be 1 or more, so this test also keeps the maximum at
            // 1 or above.
            if (range[1] < range[0]) f.Fail("the fewest places must not be above the most");
            c.SetCountPlacesToVisit({range[0], range[1]});
        });

    // Takes its places under the same no-null rule as StandartRoomContent, but has no range of
    // places to visit.
    r.Register<EmptyRoomContent>("EmptyRoomContent")
        .Field("interactionPlaces", [](EmptyRoomContent& c, const Engine::FieldReader& f) {
            c.SetInteractionPlaces(RequiredList<RoomContent::InteractionPlace>(f));
        });

    // Only the box is required; isReverse is a plain flag and is left unchecked.
    r.Register<Kelbo::Progress::BoxProgressBar>("BoxProgressBar")
        .Field("fill", &Kelbo::Progress::BoxProgressBar::SetFill)
        .Field("isReverse", &Kelbo::Progress::BoxProgressBar::SetIsReverse)
        .Check([](const Kelbo::Progress::BoxProgressBar& c) -> std::optional<ComponentFault> {
            if (!c.Fill()) return ComponentFault{"fill", "needs the box it draws"};
            return std::nullopt;
        });

    // The tap target of the desks; another area may have registered it already.
    if (!r.Find("SelectableBehaviour"))
        r.Register<Kelbo::Common::Selectable::SelectableBehaviour>("SelectableBehaviour");
}

}  // namespace Game::Scenes
