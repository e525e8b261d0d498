// Scene registration of the departures (points, routes, boarding places, buses and their ways), the hourly
// accruals and the camera. Field names are the lowerCamel forms of the members, without their underscore. What a
// route or a bus would only trip over while the game runs (a missing platform, bus handling or way) fails the load.
#include <optional>
#include <string>
#include <vector>

#include "Game/Acruals/IAutoCollector.h"
#include "Game/Acruals/SubsidyAccrual.h"
#include "Game/Acruals/TicketsAccrual.h"
#include "Game/CameraControl/CameraMovement.h"
#include "Game/CameraControl/CameraMovementOffset.h"
#include "Game/CameraControl/CameraStartPosition.h"
#include "Game/CameraControl/CameraTargetPoint.h"
#include "Game/Decor/DecorPieceAppearance.h"
#include "Game/Decor/StaticDecorPiece.h"
#include "Game/GameWorld/Buses/Bus.h"
#include "Game/GameWorld/Buses/BusCreator.h"
#include "Game/GameWorld/Departure/ActiveBus.h"
#include "Game/GameWorld/Departure/BoardingPlace.h"
#include "Game/GameWorld/Departure/DeptPoint.h"
#include "Game/GameWorld/Departure/DeptPoints.h"
#include "Game/GameWorld/Departure/Route.h"
#include "Game/GameWorld/Fillable/AutoCollectFillable.h"
#include "Game/GameWorld/Fillable/FillableCollection.h"
#include "Game/GameWorld/Fillable/FillableEntity.h"
#include "Game/GameWorld/Fillable/FillableEntityDisplay.h"
#include "Game/GameWorld/Fillable/FillableEntitySelector.h"
#include "Game/GameWorld/Rooms/Content/RoomContent.h"
#include "Game/GameWorld/Rooms/Content/StandartRoomContent.h"
#include "Game/Interaction/Common/InteractionPlace.h"
#include "Game/Particles/MoneyParticle.h"
#include "Kelbo/Common/Selectable/SelectableBehaviour.h"
#include "Game/Improved/ImprovedPlaceSelector.h"
#include "Game/Improved/ImprovedSelectorAnimation.h"
#include "Game/Improved/ImprovedStateIncludable.h"
#include "Game/Interaction/Gathering/EntryPointGroup.h"
#include "Kelbo/Animations/Common/IAnimation.h"
#include "Game/Interaction/Wait/WaitPlace.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Scenes/LoadChecks.h"
#include "Game/VehiclesWays/SingleVehicleWay.h"
#include "engine/Core/Transform.h"
#include "engine/UI/RectTransform.h"
#include "engine/World/Camera.h"
#include "engine/World/ObjectPool.h"
#include "engine/World/SplineMover.h"
#include "engine/World/TouchCameraController.h"

namespace Game::Scenes {

namespace {

using Engine::ComponentFault;
using LoadChecks::Fault;

using LoadChecks::First;
using LoadChecks::Missing;
using LoadChecks::NoneMissing;

// {"path": ref, "isBackwards": false, "speed": 10, "easyType": "OutQuad"}; the path object's children are the
// points, in order.
GameWorld::Vehicles::MovementData ReadMovementData(const Engine::FieldReader& f) {
    // The steps below rely on Fail not returning: each goes on to use the value as if its test had
    // passed, as with the path, whose children are counted right after the null test.
    if (!f.Value().is_object()) f.Fail("expected an object with path, isBackwards, speed and easyType");
    // Unknown keys are refused because a misspelt one, such as "Speed" for "speed", would
    // otherwise be skipped and the movement would quietly keep its default.
    for (const auto& [key, value] : f.Value().items()) {
        (void)value;
        if (key != "path" && key != "isBackwards" && key != "speed" && key != "easyType")
            f.Member(key).Fail("is not a field of a movement (path, isBackwards, speed, easyType)");
    }
    GameWorld::Vehicles::MovementData data;
    // The path is the only key that must be present; the other three keep the defaults of
    // MovementData when left out.
    if (!f.Value().contains("path")) f.Fail("needs a path");
    data.Path = f.Member("path").Read<Engine::Transform*>();
    // The key can be present and still name no object, so the reference is tested apart from the
    // key.
    if (!data.Path) f.Member("path").Fail("needs an object whose children are the points of the way");
    if (data.Path->ChildCount() == 0) f.Member("path").Fail("the path object has no points (children)");
    if (f.Value().contains("isBackwards")) data.IsBackwards = f.Member("isBackwards").Read<bool>();
    if (f.Value().contains("speed")) {
        data.Speed = f.Member("speed").Read<float>();
        // Written as a negated comparison so that a value that is not a number fails too; a plain
        // test for 0 or less would let it through.
        if (!(data.Speed > 0)) f.Member("speed").Fail("must be above 0");
    }
    if (f.Value().contains("easyType")) data.EasyType = f.Member("easyType").Read<Engine::Ease>();
    return data;
}

// Each registration ties a scene name to a type, its field names to setters, and often a check
// that reads the component back through its getters and returns a fault or nothing. The check
// therefore depends on the fields having been set, and a renamed field must be renamed in both
// places to keep its message right.
void RegisterDepartures(Engine::ComponentRegistry& r) {
    using namespace Game::GameWorld::Departure;
    using Game::GameWorld::Buses::Bus;
    using Game::GameWorld::Buses::BusCreator;
    using Game::VehiclesWays::SingleVehicleWay;

    // Lists go through NoneMissing, which is given the list and a word for its entries, while
    // single references go through Missing.
    r.Register<DeptPoints>("DeptPoints").Field("points", &DeptPoints::SetPoints).Check([](const DeptPoints& c) {
        return NoneMissing("points", c.Points(), "departure point");
    });

    r.Register<DeptPoint>("DeptPoint")
        .Field("id", &DeptPoint::SetId)
        .Field("routes", &DeptPoint::SetRoutes)
        .Check([](const DeptPoint& c) { return NoneMissing("routes", c.Routes(), "route"); });

    r.Register<Route>("Route")
        .Field("id", &Route::SetId)
        .Field("generalWaitingRoom", &Route::SetGeneralWaitingRoom)
        .Field("waitingRoom", &Route::SetWaitingRoom)
        .Field("activeBus", &Route::SetActiveBus)
        .Field("boardingPlace", &Route::SetBoardingPlace)
        .Check([](const Route& c) {
            // A route takes its passengers out of these contents when it calls them; a content holding places
            // that cannot give a visitor back would fail inside the world clock's event instead.
            auto givesBack = [](const char* field, const GameWorld::Rooms::Content::RoomContent* room) -> Fault {
                // The cast yields null for a room that is not set and for any other kind of
                // content, and both pass. The two waiting rooms may thus be left out, unlike the
                // bus handling and the platform below.
                const auto* content = dynamic_cast<const GameWorld::Rooms::Content::StandartRoomContent*>(room);
                if (content && !content->CanGiveVisitorsBack())
                    return ComponentFault{field, "holds places that cannot give a visitor back (inspection places)"};
                return std::nullopt;
            };
            // All four arguments are worked out before First is called, so no test may rely on an
            // earlier one having passed. Tests that do depend on each other are written as
            // separate steps, as for BusCreator.
            return First(givesBack("generalWaitingRoom", c.GeneralWaitingRoom()),
                         givesBack("waitingRoom", c.WaitingRoom()),
                         Missing("activeBus", c.Bus(), "the route's bus handling (an ActiveBus)"),
                         Missing("boardingPlace", c.Boarding(), "the route's platform (a BoardingPlace)"));
        });

    r.Register<BoardingPlace>("BoardingPlace")
        .Field("waitPlace", &BoardingPlace::SetWaitPlace)
        .Field("loadPoints", &BoardingPlace::SetLoadPoints)
        .Check([](const BoardingPlace& c) {
            // Both references are needed: the place where passengers wait and the doors they board
            // through.
            return First(Missing("waitPlace", c.WaitPlace(), "a wait place"),
                         Missing("loadPoints", c.LoadPoints(), "the bus doors (an EntryPointGroup)"));
        });

    r.Register<ActiveBus>("ActiveBus")
        .Field("parentTrain", &ActiveBus::SetParentTrain)
        .Field("spawnPoint", &ActiveBus::SetSpawnPoint)
        .Field("waitPoint", &ActiveBus::SetWaitPoint)
        .Field("startWay", &ActiveBus::SetStartWay)
        .Field("endWay", &ActiveBus::SetEndWay)
        .Check([](const ActiveBus& c) {
            // The field parentTrain has no test here, so a scene may leave it out; the two points
            // and the two ways are required.
            return First(Missing("spawnPoint", c.SpawnPoint(), "a spawn point"),
                         Missing("waitPoint", c.WaitPoint(), "a wait point"),
                         Missing("startWay", c.StartWay(), "a way in (a SingleVehicleWay)"),
                         Missing("endWay", c.EndWay(), "a way out (a SingleVehicleWay)"));
        });

    // The value is an object rather than a plain reference, so it is read by ReadMovementData.
    // That reader does not run when the field is absent altogether, and the check covers this case
    // by looking for the path.
    r.Register<SingleVehicleWay>("SingleVehicleWay")
        .Field("movementData",
               [](SingleVehicleWay& c, const Engine::FieldReader& f) { c.SetMovementData(ReadMovementData(f)); })
        .Check([](const SingleVehicleWay& c) { return Missing("movementData", c.Movement().Path, "a path"); });

    r.Register<Bus>("Bus").Field("id", &Bus::SetId).Field("splineFollower", &Bus::SetSplineFollower).Check(
        [](const Bus& c) { return Missing("splineFollower", c.SplineFollower(), "a SplineMover on or for the bus"); });

    r.Register<BusCreator>("BusCreator")
        .Field("pool", &BusCreator::SetPool)
        .Field("busTemplates", &BusCreator::SetBusTemplates)
        .Check([](const BusCreator& c) -> Fault {
            // The pool must be tested first and on its own, because the loop below calls it for
            // each bus model.
            if (Fault f = Missing("pool", c.Pool(), "the object pool of the buses")) return f;
            if (c.BusTemplates().empty()) return ComponentFault{"busTemplates", "needs at least one bus model"};
            // A bus model is found in the pool by its number written as text, so model 3 needs a
            // template named "3". The first number without one ends the check and is named in the
            // message.
            for (int id : c.BusTemplates())
                if (!c.Pool()->HasTemplate(std::to_string(id)))
                    return ComponentFault{"busTemplates", "the pool has no template " + std::to_string(id)};
            return std::nullopt;
        });
}

void RegisterAccruals(Engine::ComponentRegistry& r) {
    using Game::Acruals::IAutoCollector;
    using Game::Acruals::SubsidyAccrual;
    using Game::Acruals::TicketsAccrual;

    // Registered without a check, so a scene that sets neither collector still loads.
    r.Register<SubsidyAccrual>("SubsidyAccrual")
        .Field("autoCollectVendingMachines", &SubsidyAccrual::SetAutoCollectVendingMachines)
        .Field("autoCollectRubbishBins", &SubsidyAccrual::SetAutoCollectRubbishBins);

    // The tickets accrual, in contrast, cannot do without the departure points, and their absence
    // stops the load.
    r.Register<TicketsAccrual>("TicketsAccrual")
        .Field("deptPoints", &TicketsAccrual::SetDeptPoints)
        .Check([](const TicketsAccrual& c) { return Missing("deptPoints", c.DeptPoints(), "the departure points"); });
}

void RegisterCamera(Engine::ComponentRegistry& r) {
    using namespace Game::CameraControl;

    r.Register<CameraTargetPoint>("CameraTargetPoint")
        .Field("portraitCameraTargetPoint", &CameraTargetPoint::SetPosition)
        .Field("portraitCamerasize", [](CameraTargetPoint& c, const Engine::FieldReader& f) {
            // Tested while the field is read, so the message belongs to the field itself. Zero is
            // refused along with negative sizes.
            const int size = f.Read<int>();
            if (size <= 0) f.Fail("must be above 0");
            c.SetSize(size);
        });

    // Only the camera is required; touch control and the offset may be missing.
    r.Register<CameraMovement>("CameraMovement")
        .Field("camera", &CameraMovement::SetCamera)
        .Field("touchCamera", &CameraMovement::SetTouchCamera)
        .Field("cameraMovementOffset", &CameraMovement::SetCameraMovementOffset)
        .Check([](const CameraMovement& c) { return Missing("camera", c.Camera(), "the scene camera"); });

    r.Register<CameraStartPosition>("CameraStartPosition")
        .Field("camera", &CameraStartPosition::SetCamera)
        .Field("touchCamera", &CameraStartPosition::SetTouchCamera)
        .Field("position", &CameraStartPosition::SetPosition)
        .Field("cameraSize", [](CameraStartPosition& c, const Engine::FieldReader& f) {
            // One vector packs three sizes: x is the start size, y the smallest zoom and z the
            // largest. For example, (8, 5, 12) starts at 8 within 5 to 12, while (8, 12, 5) is
            // refused because y is above z. Equal limits are allowed and fix the zoom range to one
            // size. The start size is tested only for being above 0, not against the range.
            const Engine::Vector3 size = f.Read<Engine::Vector3>();
            if (!(size.y > 0) || size.y > size.z) f.Fail("the zoom range [y, z] needs 0 < y <= z");
            if (!(size.x > 0)) f.Fail("the start size must be above 0");
            c.SetCameraSize(size);
        });

    r.Register<CameraMovementOffset>("CameraMovementOffset")
        .Field("transformRatio", &CameraMovementOffset::SetTransformRatio);
}

void RegisterDecor(Engine::ComponentRegistry& r) {
    using namespace Game::Improved;
    using namespace Game::Decor;

    // The camera target is optional here, while a selector without a place to select fails the
    // load.
    r.Register<ImprovedPlaceSelector>("ImprovedPlaceSelector")
        .Field("improvedStateIncludable", &ImprovedPlaceSelector::SetImprovedStateIncludable)
        .Field("cameraTargetPoint", &ImprovedPlaceSelector::SetCameraTargetPoint)
        .Check([](const ImprovedPlaceSelector& c) {
            return Missing("improvedStateIncludable", c.Includable(), "the place it selects");
        });

    r.Register<ImprovedSelectorAnimation>("ImprovedSelectorAnimation")
        .Field("selector", &ImprovedSelectorAnimation::SetSelector)
        .Field("contentAnimation", &ImprovedSelectorAnimation::SetContentAnimation)
        .Check([](const ImprovedSelectorAnimation& c) { return Missing("selector", c.Selector(), "a selector"); });

    // Neither reference is tested, so a piece may have only its static or only its dynamic part.
    r.Register<StaticDecorPiece>("StaticDecorPiece")
        .Field("static", &StaticDecorPiece::SetStatic)
        .Field("dynamic", &StaticDecorPiece::SetDynamic);

    // The list decorPieces is not tested, so a place may do without extra pieces; the selector and
    // the content are required.
    r.Register<DecorPieceAppearance>("DecorPieceAppearance")
        .Field("selector", &DecorPieceAppearance::SetSelector)
        .Field("content", &DecorPieceAppearance::SetContent)
        .Field("decorPieces", &DecorPieceAppearance::SetDecorPieces)
        .Check([](const DecorPieceAppearance& c) {
            return First(Missing("selector", c.Selector(), "the selector of its place"),
                         Missing("content", c.Content(), "the decor object it shows"));
        });
}

// Bins and machines share these field names, so one template registers both. A new entity type
// fits if it has SetId and SetInteractionPlace taking values the registry can read.
template <class Entity>
void RegisterEntity(Engine::ComponentRegistry& r, const char* name) {
    r.Register<Entity>(name)
        .Field("id", &Entity::SetId)
        .Field("interactionPlace", &Entity::SetInteractionPlace);
}

template <class Collection, class Entity>
void RegisterCollection(Engine::ComponentRegistry& r, const char* name, const char* field) {
    r.Register<Collection>(name)
        .Field(field,
               [](Collection& c, const Engine::FieldReader& f) {
                   // The list is read as the exact entity type, so a collection of bins asks for
                   // bins and not for any fillable. It is then copied pointer by pointer, because
                   // a vector of derived pointers does not convert to a vector of base pointers
                   // even though each pointer does. Null entries are copied as well and left for
                   // the check to report.
                   std::vector<Game::GameWorld::Fillable::FillableEntity*> entities;
                   for (Entity* e : f.Read<std::vector<Entity*>>()) entities.push_back(e);
                   c.SetEntities(std::move(entities));
               })
        .Check([field](const Collection& c) { return NoneMissing(field, c.Entities(), "entity"); });
}

// Same pattern for the collectors, except that the field names a single collection instead of a
// list, and a missing one fails the load.
template <class Collector, class Collection>
void RegisterCollector(Engine::ComponentRegistry& r, const char* name, const char* field) {
    r.Register<Collector>(name)
        .Field(field, [](Collector& c, const Engine::FieldReader& f) { c.SetCollection(f.Read<Collection*>()); })
        .Check([field](const Collector& c) { return Missing(field, c.Collection(), "its collection"); });
}

void RegisterFillable(Engine::ComponentRegistry& r) {
    using namespace Game::GameWorld::Fillable;
    RegisterEntity<RubbishBin>(r, "RubbishBin");
    RegisterEntity<VendingMachine>(r, "VendingMachine");
    RegisterCollection<RubbishBinCollection, RubbishBin>(r, "RubbishBinCollection", "rubbishBins");
    RegisterCollection<VendingMachineCollection, VendingMachine>(r, "VendingMachineCollection", "vendingMachines");
    // The name "rubbishBins" appears twice with different meanings: in the collection it lists the
    // bins, here it refers to that one collection. The vending machines follow the same scheme.
    RegisterCollector<AutoCollectRubbishBins, RubbishBinCollection>(r, "AutoCollectRubbishBins", "rubbishBins");
    RegisterCollector<AutoCollectVendingMachines, VendingMachineCollection>(r, "AutoCollectVendingMachines",
                                                                            "vendingMachines");
    // The animation is optional, but the display needs the entity whose state it shows.
    r.Register<FillableEntityDisplay>("FillableEntityDisplay")
        .Field("fillableEntity", &FillableEntityDisplay::SetFillableEntity)
        .Field("animation", &FillableEntityDisplay::SetAnimation)
        .Check([](const FillableEntityDisplay& c) { return Missing("fillableEntity", c.Entity(), "its bin or machine"); });
    // A tap target is required along with the entity, since without one nothing could select it;
    // the money particle may be left out.
    r.Register<FillableEntitySelector>("FillableEntitySelector")
        .Field("fillableEntity", &FillableEntitySelector::SetFillableEntity)
        .Field("selectable", &FillableEntitySelector::SetSelectable)
        .Field("moneyParticle", &FillableEntitySelector::SetMoneyParticle)
        .Check([](const FillableEntitySelector& c) {
            return First(Missing("fillableEntity", c.Entity(), "its bin or machine"),
                         Missing("selectable", c.Selectable(), "a tap target (SelectableBehaviour)"));
        });
}

}  // namespace

// The only function here visible to other source files, as the helpers sit in an unnamed
// namespace. A new group of components is registered only once its helper is called from this
// list.
void RegisterDepartureComponents(Engine::ComponentRegistry& registry) {
    RegisterDepartures(registry);
    RegisterAccruals(registry);
    RegisterCamera(registry);
    RegisterDecor(registry);
    RegisterFillable(registry);
}

}  // namespace Game::Scenes
