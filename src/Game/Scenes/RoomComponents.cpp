// Scene registration of the rooms, the spawner and restore, and the building flow. Field names are the lowerCamel
// forms of the members, without their underscore. Lists that the routing draws from may not be empty.
#include <optional>
#include <string>
#include <vector>

#include "Game/GameWorld/Building.h"
#include "Game/GameWorld/BuildingEntrance.h"
#include "Game/GameWorld/BuildingExit.h"
#include "Game/GameWorld/BuildingExits.h"
#include "Game/GameWorld/BuildingHall.h"
#include "Game/GameWorld/BuildingHalls.h"
#include "Game/GameWorld/InterceptVisitorsForBuilding.h"
#include "Game/GameWorld/InterceptWayGroup.h"
#include "Game/GameWorld/Rooms/CafeRoom.h"
#include "Game/GameWorld/Rooms/Common/RoomImprovement.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/GameWorld/Rooms/ContentRoom.h"
#include "Game/GameWorld/Rooms/EmptyRoom.h"
#include "Game/GameWorld/Rooms/QueueRoom.h"
#include "Game/GameWorld/Rooms/RestRoom.h"
#include "Game/GameWorld/Rooms/RoomOpener.h"
#include "Game/GameWorld/Rooms/ShopRoom.h"
#include "Game/GameWorld/Rooms/WaitAreaQueueRoom.h"
#include "Game/GameWorld/Rooms/WaitingRoom.h"
#include "Game/GameWorld/ServedVisitorsHandler.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/GameWorld/TotalRooms.h"
#include "Game/GameWorld/VisitorExitDistributor.h"
#include "Game/GameWorld/World.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"
#include "Game/Interaction/Wait/WaitArea.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Visitors/VisitorCreator.h"
#include "Game/Visitors/VisitorLoader.h"
#include "Game/Visitors/VisitorSender.h"
#include "Game/Ways/AdvancedWayGroup.h"
#include "Game/Ways/SinglePointWay.h"
#include "Game/Ways/Way.h"
#include "Kelbo/Initialization/ObjectActivator.h"
#include "Kelbo/Time/Timer/UI/TimerDisplay.h"
#include "engine/World/ObjectPool.h"

namespace Game::Scenes {

namespace {

using namespace Game::GameWorld;
using namespace Game::GameWorld::Rooms;
using Game::GameWorld::Rooms::Common::Room;

// A list read from the file that must hold something.
template <class T>
std::vector<T> NonEmpty(const Engine::FieldReader& f) {
    // This runs when the file gives the field, so it catches a list written as [] and reports it
    // at that field. A field left out altogether does not pass through here; Listed catches that
    // one in the type's Check.
    std::vector<T> items = f.Read<std::vector<T>>();
    if (items.empty()) f.Fail("may not be empty");
    return items;
}

// Scene fields that a missing reference would leave empty for good.
std::optional<Engine::ComponentFault> Required(const void* value, const char* field) {
    // Taking const void* lets one function serve pointers to rooms, content and areas alike. Mind
    // the argument order: the value comes first here, while LoadChecks::Missing takes the field
    // name first.
    if (value != nullptr) return std::nullopt;
    return Engine::ComponentFault{field, "must be set"};
}

// A list the file must give, with at least one entry.
std::optional<Engine::ComponentFault> Listed(std::size_t count, const char* field) {
    // A count is enough for the rule and keeps it free of the element type. It is evaluated after
    // binding, so it is 0 for a field the file never mentioned.
    if (count > 0) return std::nullopt;
    return Engine::ComponentFault{field, "may not be empty"};
}

// The fields every room kind shares; the stages a kind uses must be set.
template <class T>
Engine::ComponentType<T> RegisterRoom(Engine::ComponentRegistry& r, const char* name, bool needsDesks,
                                      bool needsEntrance = true) {
    // The setters belong to the Room base, so T has to derive from it. The handle is returned so
    // that a kind with more fields can go on chaining, as WaitAreaQueueRoom does.
    auto type = r.Register<T>(name)
                    .Field("id", &Room::SetId)
                    .Field("improvement", &Room::SetImprovement)
                    .Field("serviceGroup", &Room::SetServiceGroup)
                    .Field("content", &Room::SetContent)
                    .Field("entrance", &Room::SetEntrance);
    // Content has no flag: all the room kinds need it, EmptyRoom included.
    type.Check([](const T& room) { return Required(room.Content(), "content"); });
    // The flags decide what is required, not what can be written. A kind registered without desks
    // still binds serviceGroup when the file gives it.
    if (needsEntrance) type.Check([](const T& room) { return Required(room.Entrance(), "entrance"); });
    if (needsDesks) type.Check([](const T& room) { return Required(room.ServiceGroup(), "serviceGroup"); });
    return type;
}

}  // namespace

void RegisterRoomComponents(Engine::ComponentRegistry& r) {
    r.Register<Rooms::Common::RoomImprovement>("RoomImprovement");

    // With desks and the default entrance, this kind must have content, entrance and serviceGroup.
    // ContentRoom, registered with false, loads with just content and entrance.
    RegisterRoom<CafeRoom>(r, "CafeRoom", true);
    RegisterRoom<ShopRoom>(r, "ShopRoom", true);
    RegisterRoom<ContentRoom>(r, "ContentRoom", false);
    RegisterRoom<RestRoom>(r, "RestRoom", false);
    RegisterRoom<WaitingRoom>(r, "WaitingRoom", false);
    RegisterRoom<QueueRoom>(r, "QueueRoom", true);
    // The check on waitArea joins those added by RegisterRoom, so four references are required
    // here: content, entrance, serviceGroup and waitArea.
    RegisterRoom<WaitAreaQueueRoom>(r, "WaitAreaQueueRoom", true)
        .Field("waitArea", &WaitAreaQueueRoom::SetWaitArea)
        .Check([](const WaitAreaQueueRoom& room) { return Required(room.WaitArea(), "waitArea"); });
    // The second false drops the entrance rule as well, which leaves content as the one required
    // reference.
    RegisterRoom<EmptyRoom>(r, "EmptyRoom", false, false);

    r.Register<RoomOpener>("RoomOpener")
        .Field("room", &RoomOpener::SetRoom)
        .Field("timerDisplay", &RoomOpener::SetTimerDisplay)
        .Field("roomContent", &RoomOpener::SetRoomContent)
        .Field("construction", &RoomOpener::SetConstruction);

    r.Register<InterceptWayGroup>("InterceptWayGroup")
        .Field("inWay", &InterceptWayGroup::SetInWay)
        .Field("outWay", &InterceptWayGroup::SetOutWay)
        .Field("interceptChance", [](InterceptWayGroup& g, const Engine::FieldReader& f) {
            const double chance = f.Read<double>();
            // The scale is 0 to 100, not 0 to 1: 25 is a quarter of the time, and 0.25 is accepted
            // but means a quarter of one percent. NaN fails both comparisons, and the negation
            // then refuses it.
            if (!(chance >= 0 && chance <= 100)) f.Fail("a percentage from 0 to 100");
            g.SetInterceptChance(chance);
        });
    // The list is guarded twice: NonEmpty refuses an empty one while it is read, and Listed
    // refuses one that was left out. The same pair guards halls, exits, ways and templates below,
    // so a new list of this sort needs both.
    r.Register<InterceptVisitorsForBuilding>("InterceptVisitorsForBuilding")
        .Field("buildingEntrance", &InterceptVisitorsForBuilding::SetBuildingEntrance)
        .Field("wayGroups", [](InterceptVisitorsForBuilding& c,
                               const Engine::FieldReader& f) { c.SetWayGroups(NonEmpty<InterceptWayGroup*>(f)); })
        .Check([](const InterceptVisitorsForBuilding& c) { return Listed(c.WayGroups().size(), "wayGroups"); });
    r.Register<BuildingEntrance>("BuildingEntrance").Field("ticketsRoom", &BuildingEntrance::SetTicketsRoom);
    r.Register<Building>("Building")
        .Field("buildingEntrance", &Building::SetBuildingEntrance)
        .Field("buildingHalls", &Building::SetBuildingHalls)
        .Field("buildingExits", &Building::SetBuildingExits);
    r.Register<BuildingHalls>("BuildingHalls")
        .Field("halls", [](BuildingHalls& c, const Engine::FieldReader& f) { c.SetHalls(NonEmpty<BuildingHall*>(f)); })
        .Check([](const BuildingHalls& c) { return Listed(c.Halls().size(), "halls"); });
    // Here rooms is bound straight to its setter with no guard, so a hall may be loaded without
    // any, unlike the halls list of BuildingHalls.
    r.Register<BuildingHall>("BuildingHall")
        .Field("waitingRoom", &BuildingHall::SetWaitingRoom)
        .Field("rooms", &BuildingHall::SetRooms);
    r.Register<BuildingExits>("BuildingExits")
        .Field("exits", [](BuildingExits& c, const Engine::FieldReader& f) { c.SetExits(NonEmpty<BuildingExit*>(f)); })
        .Check([](const BuildingExits& c) { return Listed(c.Exits().size(), "exits"); });
    r.Register<BuildingExit>("BuildingExit")
        .Field("insidePoint", &BuildingExit::SetInsidePoint)
        .Field("outsidePoint", &BuildingExit::SetOutsidePoint);
    r.Register<VisitorExitDistributor>("VisitorExitDistributor")
        .Field("exit", &VisitorExitDistributor::SetExit)
        .Field("ways", [](VisitorExitDistributor& c,
                          const Engine::FieldReader& f) { c.SetWays(NonEmpty<Game::Ways::Way*>(f)); })
        .Check([](const VisitorExitDistributor& c) { return Listed(c.Ways().size(), "ways"); });
    r.Register<ServedVisitorsHandler>("ServedVisitorsHandler")
        .Field("totalRooms", &ServedVisitorsHandler::SetTotalRooms);
    // ServedVisitorsHandler, World and VisitorLoader each take their own totalRooms reference.
    // They work on the same set of rooms only if the file points all three at the same component.
    r.Register<TotalRooms>("TotalRooms").Field("rooms", &TotalRooms::SetRooms);
    r.Register<World>("World")
        .Field("totalRooms", &World::SetTotalRooms)
        .Field("visitorLoader", &World::SetVisitorLoader);

    using namespace Game::Visitors;
    // The Check stands before the last Field, which makes no difference: checks run once the load
    // has bound every field. The templates are read as strings, so what is checked here is that
    // there is at least one, not that a name leads anywhere.
    r.Register<VisitorCreator>("VisitorCreator")
        .Field("pool", &VisitorCreator::SetPool)
        .Field("templates",
               [](VisitorCreator& c, const Engine::FieldReader& f) { c.SetTemplates(NonEmpty<std::string>(f)); })
        .Check([](const VisitorCreator& c) { return Listed(c.Templates().size(), "templates"); })
        .Field("parentVisitors", &VisitorCreator::SetParentVisitors);
    // The sender and VisitorLoader both take a visitorCreator, and the loader takes a sender too;
    // the file has to wire these up consistently, as nothing here compares them.
    r.Register<VisitorSender>("VisitorSender")
        .Field("flowRoom", &VisitorSender::SetFlowRoom)
        .Field("wayGroup", &VisitorSender::SetWayGroup)
        .Field("visitorCreator", &VisitorSender::SetVisitorCreator);
    r.Register<VisitorLoader>("VisitorLoader")
        .Field("visitorCreator", &VisitorLoader::SetVisitorCreator)
        .Field("visitorSender", &VisitorLoader::SetVisitorSender)
        .Field("totalRooms", &VisitorLoader::SetTotalRooms)
        .Field("parentPoints", &VisitorLoader::SetParentPoints)
        .Field("points", &VisitorLoader::SetPoints);

    // The type lives in Kelbo but files name it without its namespace, so no other type may be
    // registered under this short name.
    r.Register<Kelbo::Initialization::ObjectActivator>("ObjectActivator")
        .Field("objects", &Kelbo::Initialization::ObjectActivator::SetObjects);
}

}  // namespace Game::Scenes
