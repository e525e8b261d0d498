// The desks and contents in scene files: what a file may leave out or get wrong fails the load naming the object
// and the field.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/GameWorld/Rooms/Content/StandartRoomContent.h"
#include "Game/GameWorld/Service/QueueServicePoint.h"
#include "Game/GameWorld/Service/ServicePlaceTimerAcceleration.h"
#include "Game/Scenes/GameComponents.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "engine/Scenes/SceneFileError.h"
#include "support/SimulatedRun.h"

namespace {

// Feeds small desk files to the scene loader inside a simulated run, with a registry the
// constructor fills before each test. One test sends a table of faulty components through Load and
// reads the error that comes back. The other loads a correct file and reads the bound values from
// the components found in the running scene.
class DeskComponentsTest : public TestSupport::SimulatedRunTest {
protected:
    DeskComponentsTest() : registry(std::make_shared<Engine::ComponentRegistry>()) {
        Engine::RegisterEngineComponents(*registry);
        Game::Scenes::RegisterGameComponents(*registry);
    }

    // Parses and instantiates in one go and catches nothing, so a fault from either step reaches
    // the caller. The file name given here is the one the fault test expects back.
    void Load(const std::string& text) {
        Engine::SceneFile::Parse(text, "desks.json", registry).Instantiate(runtime.ActiveScene());
    }

    std::shared_ptr<Engine::ComponentRegistry> registry;
};

TEST_F(DeskComponentsTest, FaultsNameTheObjectAndTheField) {
    // The field is the bare name without its component type, since it is searched for inside the
    // reported field rather than compared with it.
    struct Row {
        const char* components;
        const char* field;
    };
    // The three visit ranges fail for different reasons: [3, 1] is reversed, [1] has one number
    // instead of two, and [0, 2] starts at zero.
    const Row rows[] = {
        {R"({"QueueServicePoint": {"id": 1}})", "queue"},
        {R"({"QueueServicePoint": {}})", "id"},
        {R"({"SingleServicePoint": {"id": 2}})", "interactionPoint"},
        {R"({"ServicePlace": {"id": 0}})", "id"},
        {R"({"ServicePlace": {"id": 1, "points": []}})", "points"},
        {R"({"ServicePlace": {"id": 1, "points": [null]}})", "points"},
        {R"({"ServiceGroup": {"servicePlaces": []}})", "gatheringPlace"},
        {R"({"StandartRoomContent": {"countPlacesToVisit": [3, 1]}})", "countPlacesToVisit"},
        {R"({"StandartRoomContent": {"countPlacesToVisit": [1]}})", "countPlacesToVisit"},
        {R"({"StandartRoomContent": {"countPlacesToVisit": [0, 2]}})", "countPlacesToVisit"},
        {R"({"ServicePlaceTimerAcceleration": {"time": 0}})", "time"},
        {R"({"ServicePlaceTimerDisplay": {}})", "servicePlace"},
        {R"({"MoneyParticle": {}})", "particle"},
        {R"({"ServicePointMoneyParticleActivator": {}})", "servicePoint"},
        {R"({"BoxProgressBar": {}})", "fill"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.components);
        // The desk is placed under a parent so that the expected path "Room/Desk" proves that the
        // error gives the whole path and not just the object's own name.
        const std::string text =
            std::string(R"({"objects": [{"name": "Room", "children": [{"name": "Desk", "components": )") +
            row.components + "}]}]}";
        try {
            Load(text);
            // Records the failure without leaving the test, so the remaining rows still run. The
            // trace set above adds the row's components to the message.
            ADD_FAILURE() << "loaded";
        } catch (const Engine::SceneFileError& error) {
            EXPECT_EQ(error.File(), "desks.json");
            EXPECT_EQ(error.ObjectPath(), "Room/Desk");
            // A search lets a longer text match too, such as one with an index behind the field
            // name.
            EXPECT_NE(error.Field().find(row.field), std::string::npos) << error.what();
        }
    }
}

TEST_F(DeskComponentsTest, FieldsBindFromTheFile) {
    // The desk refers to Point, and Point to Queue, before either appears in the file, so this
    // also covers references to later objects. Queue/Head is a path to a child.
    Load(R"({"objects": [
        {"name": "Content", "components": {"StandartRoomContent": {"interactionPlaces": [], "countPlacesToVisit": [2, 4]}}},
        {"name": "Desk", "components": {"SelectableBehaviour": {}, "ServicePlaceTimerAcceleration": {
            "servicePlace": {"ref": "Point"}, "selectableBehaviour": {"ref": "."}, "time": 2.5}}},
        {"name": "Point", "components": {"QueueServicePoint": {"id": 3, "queue": {"ref": "Queue"}}}},
        {"name": "Queue", "components": {"VisitorQueue": {"points": [{"ref": "Queue/Head"}]}},
         "children": [{"name": "Head", "components": {"VisitorQueuePoint": {}}}]}
    ]})");
    auto* content = Engine::FindFirstObjectOfType<Game::GameWorld::Rooms::Content::StandartRoomContent>();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->CountPlacesToVisit(), (Engine::Vector2Int{2, 4}));
    auto* acceleration = Engine::FindFirstObjectOfType<Game::GameWorld::Service::ServicePlaceTimerAcceleration>();
    ASSERT_NE(acceleration, nullptr);
    EXPECT_FLOAT_EQ(acceleration->Time(), 2.5f);
    ASSERT_NE(acceleration->ServicePlace(), nullptr);
    // The acceleration sits on Desk while id 3 belongs to the component on Point, so this value
    // shows that the reference led to the right object.
    EXPECT_EQ(acceleration->ServicePlace()->Id(), 3);
    EXPECT_NE(acceleration->SelectableBehaviour(), nullptr);
}

}  // namespace
