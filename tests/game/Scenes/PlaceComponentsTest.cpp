// Scene files place the gathering, wait, rest and inspection places and the queue; faults a place would only trip
// over later fail the load naming the file, object and field.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Interaction/Gathering/CircleGatheringPlace.h"
#include "Game/Interaction/Gathering/EntryPointGroup.h"
#include "Game/Interaction/Inspection/LongInspectionPlace.h"
#include "Game/Interaction/Rest/RestPlace.h"
#include "Game/Interaction/Rest/RestPoint.h"
#include "Game/Interaction/Wait/WaitArea.h"
#include "Game/Interaction/Wait/WaitPlace.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Visitors/Queue/RestQueuePoint.h"
#include "Game/Visitors/Queue/VisitorQueue.h"
#include "engine/Core/Runtime.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "engine/Scenes/SceneFileError.h"

namespace PlaceTests {
namespace {

// Checks how places and queues are read from scene text, once with everything right and then with
// one fault at a time. The first test instantiates a hall that holds the place types, finds each
// by type and compares its bound fields with the text. The parameterized test completes a row's
// object list to a file, instantiates it and expects a scene file error that matches the row. Both
// use a new registry and runtime, so nothing carries over between them.
std::shared_ptr<Engine::ComponentRegistry> Registry() {
    auto registry = std::make_shared<Engine::ComponentRegistry>();
    Engine::RegisterEngineComponents(*registry);
    Game::Scenes::RegisterGameComponents(*registry);
    return registry;
}

// One component exists under each type name the test looks up, so finding the first of a type is
// unambiguous; a second one added here could change which is found. References give the path from
// the root, such as "Hall/Door". Some objects serve twice: Door is the target of the entrance and
// the point the waiting area turns to, and SeatAnchor and SeatExit belong to both Seat and Queue1.
const char* const kPlaces = R"({"objects": [
  {"name": "Hall", "children": [
    {"name": "Door", "position": [0, 0, 5]},
    {"name": "Entrance", "components": {"CircleGatheringPlace": {"targetPoint": {"ref": "Hall/Door"}, "targetDistance": 2.5}}},
    {"name": "Entrances", "components": {"EntryPointGroup": {"places": [{"ref": "Hall/Entrance"}]}}},
    {"name": "Corner1", "position": [-2, 0, 2]}, {"name": "Corner2", "position": [2, 0, -2]},
    {"name": "Overflow", "components": {"WaitArea": {"topLeftPoint": {"ref": "Hall/Corner1"},
        "bottomRightPoint": {"ref": "Hall/Corner2"}, "rotatePoint": {"ref": "Hall/Door"},
        "waitingTimeInSeconds": 30, "placeCount": 4}}},
    {"name": "Spot0", "components": {"WaitPoint": {}}}, {"name": "Spot1", "components": {"WaitPoint": {}}},
    {"name": "Platform", "components": {"WaitPlace": {"points": [{"ref": "Hall/Spot0"}, {"ref": "Hall/Spot1"}]}}},
    {"name": "SeatEntry", "components": {"GatheringPoint": {}}},
    {"name": "SeatAnchor"}, {"name": "SeatExit"},
    {"name": "Seat", "components": {"RestPoint": {"inputPoint": {"ref": "Hall/SeatEntry"},
        "restPoint": {"ref": "Hall/SeatAnchor"}, "outputPoint": {"ref": "Hall/SeatExit"}, "isInfiniteTime": true}}},
    {"name": "Bench", "components": {"RestPlace": {"id": 2, "placeCount": 1, "interactionPoints": [{"ref": "Hall/Seat"}]}}},
    {"name": "ShelfSpot", "components": {"InspectionPoint": {}}},
    {"name": "Shelf", "components": {"LongInspectionPlace": {"id": 3, "placeCount": 2,
        "interactionPoints": [{"ref": "Hall/ShelfSpot"}], "countPlacesToVisit": [2, 4]}}},
    {"name": "QueueEntry", "components": {"GatheringPoint": {}}},
    {"name": "Queue1", "components": {"RestQueuePoint": {"inputPoint": {"ref": "Hall/QueueEntry"},
        "restPoint": {"ref": "Hall/SeatAnchor"}, "outputPoint": {"ref": "Hall/SeatExit"}}}},
    {"name": "Queue0", "components": {"VisitorQueuePoint": {}}},
    {"name": "Queue", "components": {"VisitorQueue": {"points": [{"ref": "Hall/Queue0"}, {"ref": "Hall/Queue1"}]}}}
  ]}
]})";

TEST(PlaceComponentsTest, AFilePlacesEveryKindWithItsFields) {
    Engine::Runtime runtime;
    // The text is parsed first and placed afterwards; nothing can be found in the runtime until
    // Instantiate has run.
    Engine::SceneFile file = Engine::SceneFile::Parse(kPlaces, "Places.json", Registry());
    file.Instantiate(runtime.ActiveScene());

    using namespace Game::Interaction;
    auto* circle = runtime.FindFirstObjectOfType<Gathering::CircleGatheringPlace>();
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->TargetDistance(), 2.5f);
    // The field holds a component of the referenced object, so the name of its owner shows that
    // the path led to the door.
    EXPECT_EQ(circle->TargetPoint()->gameObject().Name(), "Door");
    EXPECT_EQ(runtime.FindFirstObjectOfType<Gathering::EntryPointGroup>()->Places().size(), 1u);
    // The area's corners, (-2, 0, 2) and (2, 0, -2), are bound but not compared; only the two
    // numbers of the area are.
    auto* area = runtime.FindFirstObjectOfType<Wait::WaitArea>();
    EXPECT_EQ(area->PlaceCount(), 4);
    EXPECT_EQ(area->WaitingTimeInSeconds(), 30.0f);
    EXPECT_EQ(runtime.FindFirstObjectOfType<Wait::WaitPlace>()->Points().size(), 2u);
    EXPECT_TRUE(runtime.FindFirstObjectOfType<Rest::RestPoint>()->IsInfiniteTime());
    EXPECT_EQ(runtime.FindFirstObjectOfType<Rest::RestPlace>()->Id(), 2);
    // The value is wrapped in parentheses because the comma inside its braces would otherwise look
    // like another macro argument.
    EXPECT_EQ(runtime.FindFirstObjectOfType<Inspection::LongInspectionPlace>()->CountPlacesToVisit(),
              (Engine::Vector2Int{2, 4}));
    auto* queue = runtime.FindFirstObjectOfType<Game::Visitors::Queue::VisitorQueue>();
    // Asserted, since the last check reads the second entry.
    ASSERT_EQ(queue->Points().size(), 2u);
    // No visitor has joined, so both points must count as free right after the load.
    EXPECT_EQ(queue->GetFreePointCount(), 2);
    // The queue holds its points by a common base type. The cast shows that the entry at index 1
    // is the rest point, which also proves that the list kept the file's order: Queue0, then
    // Queue1.
    EXPECT_NE(dynamic_cast<Game::Visitors::Queue::RestQueuePoint*>(queue->Points()[1]), nullptr);
}

// The pointers refer to string literals, which live as long as the program, so rows can be copied
// and kept freely.
struct FaultCase {
    const char* name;
    const char* objects;  // the file's object list
    const char* objectPath;
    const char* field;  // Type.field
};

// Adds nothing to the base; it only gives the rows below a suite to belong to.
class PlaceFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(PlaceFaultTest, FailsTheLoadNamingTheObjectAndField) {
    Engine::Runtime runtime;
    // Adds the outer object around the row's array, so EmptyEntryGroup turns into {"objects":
    // [{"name": "Group", ...}]}.
    const std::string text = std::string(R"({"objects": )") + GetParam().objects + "}";
    // Not covered by the try below: a row has to parse cleanly and fail only when its objects are
    // placed.
    Engine::SceneFile file = Engine::SceneFile::Parse(text, "Broken.json", Registry());
    try {
        file.Instantiate(runtime.ActiveScene());
        FAIL() << "the load should fail";
    } catch (const Engine::SceneFileError& error) {
        EXPECT_EQ(error.File(), "Broken.json");
        // The rows put their objects at the top level, so the path is just the name, such as
        // "Seat".
        EXPECT_EQ(error.ObjectPath(), GetParam().objectPath);
        // The whole text must match, including the component type and any index, as in
        // "RestPlace.interactionPoints[0]".
        EXPECT_EQ(error.Field(), GetParam().field);
    }
}

// Rows that need other objects define them in full, so that only the intended fault is left.
// SeatWithoutExit supplies the entry and the anchor and omits just the exit. In
// RestPlaceWithAnInspectionSpot the reference does find an object, but one with the wrong kind of
// point. The two number faults are a negative capacity, -2, and a range whose start, 3, lies above
// its end, 1. The names become test name suffixes and must differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Faults, PlaceFaultTest,
    ::testing::Values(
        FaultCase{"GatheringWithoutTarget", R"([{"name": "Door", "components": {"LimitedGatheringPlace": {}}}])",
                  "Door", "LimitedGatheringPlace.targetPoint"},
        FaultCase{"EmptyQueue", R"([{"name": "Queue", "components": {"VisitorQueue": {"points": []}}}])", "Queue",
                  "VisitorQueue.points"},
        FaultCase{"EmptyEntryGroup", R"([{"name": "Group", "components": {"EntryPointGroup": {"places": []}}}])",
                  "Group", "EntryPointGroup.places"},
        FaultCase{"RestPlaceWithAnInspectionSpot",
                  R"([{"name": "Spot", "components": {"InspectionPoint": {}}},
                      {"name": "Bench", "components": {"RestPlace": {"interactionPoints": [{"ref": "Spot"}]}}}])",
                  "Bench", "RestPlace.interactionPoints[0]"},
        FaultCase{"SeatWithoutExit",
                  R"([{"name": "Entry", "components": {"GatheringPoint": {}}}, {"name": "Anchor"},
                      {"name": "Seat", "components": {"RestPoint": {"inputPoint": {"ref": "Entry"},
                       "restPoint": {"ref": "Anchor"}}}}])",
                  "Seat", "RestPoint.outputPoint"},
        FaultCase{"WaitAreaWithABadCapacity", R"([{"name": "Area", "components": {"WaitArea": {"placeCount": -2}}}])",
                  "Area", "WaitArea.placeCount"},
        FaultCase{"ReversedVisitRange",
                  R"([{"name": "Shelf", "components": {"LongInspectionPlace": {"countPlacesToVisit": [3, 1]}}}])",
                  "Shelf", "LongInspectionPlace.countPlacesToVisit"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace PlaceTests
