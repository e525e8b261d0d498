// Scene files place the departure points, routes, buses and their ways, the accruals and the camera; faults a route
// or a bus would only trip over while running fail the load naming the file, object and field; the station's own
// file binds every route of both platforms.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Acruals/TicketsAccrual.h"
#include "Game/CameraControl/CameraMovement.h"
#include "Game/CameraControl/CameraStartPosition.h"
#include "Game/Decor/DecorPieceAppearance.h"
#include "Game/GameWorld/Buses/Bus.h"
#include "Game/Improved/ImprovedPlaceSelector.h"
#include "Game/GameWorld/Buses/BusCreator.h"
#include "Game/GameWorld/Departure/ActiveBus.h"
#include "Game/GameWorld/Departure/BoardingPlace.h"
#include "Game/GameWorld/Departure/DeptPoint.h"
#include "Game/GameWorld/Departure/DeptPoints.h"
#include "Game/GameWorld/Departure/Route.h"
#include "Game/Interaction/Wait/WaitPlace.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/VehiclesWays/SingleVehicleWay.h"
#include "engine/Core/Runtime.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "engine/Scenes/SceneFileError.h"

namespace {

using namespace Game::GameWorld::Departure;

// Loads scene files through a registry filled with the engine's and the game's component types,
// then checks what comes out. Two tests instantiate the "Station" file into a fresh runtime and
// follow references from the components they find, so a lost binding shows up as a null or a wrong
// count. The parameterized test works the other way: it wraps a short object list into a file,
// expects Instantiate to throw, and compares the error with the row. Each call of Registry fills a
// new registry, so no test sees another's.
std::shared_ptr<Engine::ComponentRegistry> Registry() {
    auto registry = std::make_shared<Engine::ComponentRegistry>();
    Engine::RegisterEngineComponents(*registry);
    Game::Scenes::RegisterGameComponents(*registry);
    return registry;
}

TEST(DepartureComponentsTest, TheStationBindsFourRoutesOnEachPlatformWithTheirOwnPlatformsAndOneBusPool) {
    Engine::Runtime runtime;
    Engine::SceneFile file = Engine::SceneFile::Load("Station", Registry());
    file.Instantiate(runtime.ActiveScene());

    auto* points = runtime.FindFirstObjectOfType<DeptPoints>();
    ASSERT_NE(points, nullptr);
    // The sizes here and for the routes are asserted, not just expected, because the loops below
    // index both lists with fixed bounds.
    ASSERT_EQ(points->Points().size(), 2u);
    std::vector<BoardingPlace*> platforms;
    for (int i = 0; i < 2; ++i) {
        DeptPoint* point = points->Points()[i];
        // Ids count from 1 and list positions from 0, so the file must list the points in id
        // order: position 0 holds id 1 and position 1 holds id 2. The same holds for the routes, 1
        // to 4.
        EXPECT_EQ(point->Id(), i + 1);
        ASSERT_EQ(point->Routes().size(), 4u);
        for (int r = 0; r < 4; ++r) {
            Route* route = point->Routes()[r];
            EXPECT_EQ(route->Id(), r + 1);
            EXPECT_NE(route->GeneralWaitingRoom(), nullptr);
            EXPECT_NE(route->WaitingRoom(), nullptr);
            // The general room and the route's own room are compared as pointers, so a file that
            // refers to one object for both fails here.
            EXPECT_NE(route->GeneralWaitingRoom(), route->WaitingRoom());
            ASSERT_NE(route->Boarding(), nullptr);
            EXPECT_FALSE(route->Boarding()->WaitPlace()->Points().empty());
            // The list of platforms runs on across both points, so the eighth route is compared
            // with seven earlier boarding places. The route's own place is added only afterwards,
            // otherwise it would be compared with itself and fail.
            for (BoardingPlace* other : platforms) EXPECT_NE(other->LoadPoints(), route->Boarding()->LoadPoints());
            platforms.push_back(route->Boarding());
            ASSERT_NE(route->Bus(), nullptr);
            EXPECT_EQ(route->Bus()->StartWay()->Movement().Path->ChildCount(), 4);
        }
    }
    auto* creator = runtime.FindFirstObjectOfType<Game::GameWorld::Buses::BusCreator>();
    ASSERT_NE(creator, nullptr);
    // The comparison covers order as well as content. The outer parentheses are needed because the
    // macro would otherwise split its arguments at the commas inside the braces.
    EXPECT_EQ(creator->BusTemplates(), (std::vector<int>{1, 2, 3}));
    EXPECT_NE(runtime.FindFirstObjectOfType<Game::Acruals::TicketsAccrual>()->DeptPoints(), nullptr);
    EXPECT_NE(runtime.FindFirstObjectOfType<Game::CameraControl::CameraMovement>()->Camera(), nullptr);
    EXPECT_NE(runtime.FindFirstObjectOfType<Game::CameraControl::CameraStartPosition>(), nullptr);
}

TEST(DepartureComponentsTest, EveryContentItemOfTheStationHasItsSelectorAndDecor) {
    Engine::Runtime runtime;
    Engine::SceneFile file = Engine::SceneFile::Load("Station", Registry());
    file.Instantiate(runtime.ActiveScene());
    // Counts the objects that really were checked. Without the final check a station with no decor
    // at all would skip every object and still pass.
    int decors = 0;
    for (Engine::GameObject* object : runtime.ActiveScene().Objects()) {
        auto* decor = object->GetComponent<Game::Decor::DecorPieceAppearance>();
        if (!decor) continue;
        ++decors;
        // Asserted because the next lines go through the selector. The object name in the message
        // tells which of the many scene objects is at fault.
        ASSERT_NE(decor->Selector(), nullptr) << object->Name();
        EXPECT_NE(decor->Selector()->Includable(), nullptr) << object->Name();
        EXPECT_NE(decor->Selector()->CameraTargetPoint(), nullptr) << object->Name();
        EXPECT_EQ(decor->DecorPieces().size(), 1u) << object->Name();
    }
    EXPECT_GT(decors, 0);
}

// One faulty file and the error it must give. The objects text is a whole JSON array with its
// brackets, and the field is written as the component type, a dot and the field path.
struct FaultCase {
    const char* name;
    const char* objects;
    const char* objectPath;
    const char* field;
};

class DepartureFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DepartureFaultTest, FailsTheLoadNamingTheObjectAndField) {
    Engine::Runtime runtime;
    // Completes the row to a full file: the PointWithoutRoutes row becomes {"objects": [{"name":
    // "A", ...}]}.
    const std::string text = std::string(R"({"objects": )") + GetParam().objects + "}";
    // Parsing stands outside the try, so the rows must be well-formed files whose fault appears
    // only on Instantiate. An exception from Parse would fail the test even if it named the right
    // field.
    Engine::SceneFile file = Engine::SceneFile::Parse(text, "Broken.json", Registry());
    try {
        file.Instantiate(runtime.ActiveScene());
        // FAIL returns from the test body at once, so a load that wrongly succeeds never reaches
        // the handler's checks.
        FAIL() << "the load should fail";
    } catch (const Engine::SceneFileError& error) {
        EXPECT_EQ(error.File(), "Broken.json");
        EXPECT_EQ(error.ObjectPath(), GetParam().objectPath);
        EXPECT_EQ(error.Field(), GetParam().field);
    }
}

// The lambda turns each row's name into the test's suffix, so names must be unique and hold only
// letters, digits or underscores. Each row should carry just the fault it is about:
// WayWithAStopSpeed has the child P0 so that the path has a point and the speed of 0 is what gets
// reported, whereas WayWithoutPoints leaves the children out. CreatorWithAnUnknownModel asks for
// model 1 from a pool whose templates are empty.
INSTANTIATE_TEST_SUITE_P(
    Faults, DepartureFaultTest,
    ::testing::Values(
        FaultCase{"PlatformWithoutDoors",
                  R"([{"name": "Spot", "components": {"WaitPoint": {}}},
                      {"name": "P", "components": {"WaitPlace": {"points": [{"ref": "Spot"}]},
                       "BoardingPlace": {"waitPlace": {"ref": "."}}}}])",
                  "P", "BoardingPlace.loadPoints"},
        FaultCase{"RouteCallingFromInspectionPlaces",
                  R"([{"name": "Spot", "components": {"InspectionPoint": {}}},
                      {"name": "Shelf", "components": {"InspectionPlace": {"id": 1, "placeCount": 1,
                       "interactionPoints": [{"ref": "Spot"}]}}},
                      {"name": "Content", "components": {"StandartRoomContent": {
                       "interactionPlaces": [{"ref": "Shelf"}], "countPlacesToVisit": [1, 1]}}},
                      {"name": "R", "components": {"Route": {"id": 1, "waitingRoom": {"ref": "Content"}}}}])",
                  "R", "Route.waitingRoom"},
        FaultCase{"RouteWithoutBoarding",
                  R"([{"name": "R", "components": {"Route": {"id": 1}}}])", "R", "Route.activeBus"},
        FaultCase{"WayWithoutPoints",
                  R"([{"name": "Way", "components": {"SingleVehicleWay": {"movementData": {"path": {"ref": "."}}}}}])",
                  "Way", "SingleVehicleWay.movementData.path"},
        FaultCase{"WayWithAStopSpeed",
                  R"([{"name": "Way", "components": {"SingleVehicleWay": {"movementData": {"path": {"ref": "."},
                      "speed": 0}}}, "children": [{"name": "P0"}]}])",
                  "Way", "SingleVehicleWay.movementData.speed"},
        FaultCase{"PointWithoutRoutes", R"([{"name": "A", "components": {"DeptPoint": {"id": 1, "routes": []}}}])",
                  "A", "DeptPoint.routes"},
        FaultCase{"CreatorWithAnUnknownModel",
                  R"([{"name": "Buses", "components": {"ObjectPool": {"templates": {}},
                      "BusCreator": {"pool": {"ref": "."}, "busTemplates": [1]}}}])",
                  "Buses", "BusCreator.busTemplates"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
