// The game's components in scene files: the station's visitor templates (one per visitor kind) build walking,
// drawn visitors; ways placed by a file walk visitors; and faults of the way graph fail the load naming the object
// and the field.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Core/World/Visitors/Data/VisitorConfigLoader.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Visitors/Common/FullVisitorAnimation.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "Game/Ways/AdvancedWay.h"
#include "Game/Ways/StandartWay.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Rendering/FigureShape.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/World/Animator.h"
#include "game/Support/WorldFixture.h"

namespace {

using Game::Visitors::Common::Visitor;

// Checks that components written in scene files become visitors and ways that work in a stepped
// world. One test builds each configured visitor kind from its station template and walks it to a
// target. Another loads two linked ways and follows a visitor from the first through the second.
// The last puts one faulty way at a time among sound objects and compares the load error with the
// expected object and field. The fixture's Load and Get serve the two way tests, and all three use
// its registry.
std::shared_ptr<Engine::ComponentRegistry> Registry() {
    auto registry = std::make_shared<Engine::ComponentRegistry>();
    Engine::RegisterEngineComponents(*registry);
    Game::Scenes::RegisterGameComponents(*registry);
    return registry;
}

class GameComponentsTest : public TestSupport::WorldTest {
protected:
    // Lets the exceptions of the load through, which the fault test relies on, and names every
    // text "ways.json".
    std::vector<Engine::GameObject*> Load(const std::string& text) {
        return Engine::SceneFile::Parse(text, "ways.json", registry).Instantiate(runtime.ActiveScene());
    }
    // Gives null both when the path finds no object and when the object lacks the component, so a
    // caller needs only one check. The search's error text is dropped.
    template <class T>
    T* Get(const std::string& path) {
        std::string error;
        Engine::GameObject* o = Engine::SceneLoader::Find(runtime.ActiveScene(), path, nullptr, error);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // The test framework builds a new fixture for each test, so each starts with a freshly filled
    // registry.
    std::shared_ptr<Engine::ComponentRegistry> registry = Registry();
};

TEST_F(GameComponentsTest, EveryVisitorKindHasAStationTemplateThatBuildsAWalkingFigure) {
    // The station is loaded but not instantiated as a whole; only its templates are used, so the
    // scene holds no station objects.
    const Engine::SceneFile station = Engine::SceneFile::Load("Station", registry);
    const auto kinds = Game::Core::World::Visitors::Data::VisitorConfigLoader::Load();
    // With no kinds the loop would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(kinds.empty());
    for (const auto& kind : kinds) {
        // The template name is derived from the configured id, so kind 3 needs a template called
        // "Visitor3". A new kind in the configuration therefore needs its template in the station
        // file too.
        const std::string name = "Visitor" + std::to_string(kind.Id);
        Engine::GameObject* object = station.Template(name).Instantiate(runtime.ActiveScene());
        auto* visitor = object->GetComponent<Visitor>();
        ASSERT_NE(visitor, nullptr) << name;
        EXPECT_EQ(visitor->Id(), kind.Id);
        ASSERT_NE(visitor->Movement(), nullptr) << name;
        // Compares the pointers, so the movement must steer the agent on its own object and not
        // merely some agent.
        EXPECT_EQ(visitor->Movement()->Agent(), object->GetComponent<Engine::NavMeshAgent>()) << name;
        Engine::Animator* animator = visitor->Movement()->AnimatorComponent();
        ASSERT_NE(animator, nullptr) << name;
        // The figure is looked up from the animator's object, because the two have to sit together
        // there.
        EXPECT_NE(animator->GetComponent<Engine::FigureShape>(), nullptr) << name << " is drawn";
        ASSERT_NE(object->GetComponent<Game::Visitors::Common::FullVisitorAnimation>(), nullptr) << name;
        EXPECT_GT(visitor->Movement()->Agent()->speed(), 0) << name;

        visitor->Movement()->Move(Engine::Vector3{3, 0, 2});
        // Gives the walk up to 600 steps; a negative result means the visitor was still walking at
        // the end.
        const int frames = StepUntil([&] { return !visitor->Movement()->IsWalking(); }, 60 * 10);
        EXPECT_GE(frames, 0) << name << " arrives";
        // Arrival must also clear the animation flag, or the figure would go on stepping on the
        // spot.
        EXPECT_FALSE(animator->GetBool("IsWalk")) << name;
        // Each round gives up its own visitor so that the kinds do not pile up in the shared
        // scene.
        Engine::Destroy(object);
    }
}

TEST_F(GameComponentsTest, WaysPlacedByAFileWalkAVisitorOnToTheNextWay) {
    // First runs from (0, 0, 0) to (4, 0, 0), its next point is (4, 0, 4), and Second runs from
    // there to (0, 0, 4). First names Second before the file defines it.
    Load(R"({"objects": [
        {"name": "Points", "children": [
            {"name": "A0", "position": [0, 0, 0]}, {"name": "A1", "position": [4, 0, 0]},
            {"name": "B0", "position": [4, 0, 4]}, {"name": "B1", "position": [0, 0, 4]}]},
        {"name": "First", "components": {"AdvancedWay": {"points": [{"ref": "Points/A0"}, {"ref": "Points/A1"}],
            "wayType": "Begin", "nextWayData": {"nextWay": {"ref": "Second"}, "nextWayPoint": {"ref": "Points/B0"}}}}},
        {"name": "Second", "components": {"StandartWay": {"points": [{"ref": "Points/B0"}, {"ref": "Points/B1"}]}}}]})");
    auto* first = Get<Game::Ways::AdvancedWay>("First");
    auto* second = Get<Game::Ways::StandartWay>("Second");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->WayType(), Game::Ways::WayType::Begin);
    Visitor* visitor = MakeVisitor({0, 0, -2});
    int released = 0;
    // Declared after the counter, so it is destroyed before the counter its handler refers to.
    Engine::ScopedConnection<Visitor*> left(second->VisitorLeft(), [&](Visitor*) { ++released; });
    // Only the first way is given the visitor. A release by the second way therefore proves that
    // the visitor was handed on.
    first->AddVisitor(visitor, nullptr);
    ASSERT_GE(StepUntil([&] { return released == 1; }, 60 * 15), 0);
    // Second's points both lie at z 4 and First's at z 0, so the z value tells which way the
    // visitor ended on.
    EXPECT_NEAR(visitor->transform().Position().z, 4, 0.05f);
}

TEST_F(GameComponentsTest, AFaultOfTheWayGraphFailsTheLoadNamingTheObjectAndField) {
    // The fragments are joined as points, good, faulty way and group. All but the last end in a
    // comma, so that the joined text stays valid JSON.
    const std::string points = R"({"name": "P0", "position": [0, 0, 0]}, {"name": "P1", "position": [3, 0, 0]},)";
    // A sound way that the faulty ones can refer to, so that their references resolve and the
    // intended fault is the one reported.
    const std::string good =
        R"({"name": "Good", "components": {"StandartWay": {"points": [{"ref": "P0"}, {"ref": "P1"}]}}},)";
    // Comes last and so has no trailing comma. It also serves as a target of the wrong kind for
    // the cached ways.
    const std::string group = R"({"name": "Group", "components": {"WayGroup": {"ways": [{"ref": "Good"}]}}})";
    struct Case {
        std::string way;
        std::string object, field;
    };
    // Indexes in the expected fields count from 0: Junction's first exit, Good, is accepted and
    // its second, Group, is reported as outWays[1]. Street lacks its spawn ways and has empty end
    // ways, and the spawn ways are the ones to be named.
    const Case cases[] = {
        {R"({"name": "Empty", "components": {"StandartWay": {"points": []}}},)", "Empty", "StandartWay.points"},
        {R"({"name": "Unset", "components": {"CachedStandartWay": {}}},)", "Unset", "CachedStandartWay.points"},
        {R"({"name": "Holey", "components": {"AdvancedWay": {"points": [{"ref": "P0"}, null]}}},)", "Holey",
         "AdvancedWay.points[1]"},
        {R"({"name": "Cached", "components": {"CachedAdvancedWay": {"points": [{"ref": "P0"}],
            "nextWayData": {"nextWay": {"ref": "Group"}}}}},)",
         "Cached", "CachedAdvancedWay.nextWayData.nextWay"},
        {R"({"name": "Junction", "components": {"CachedRandomWaySelector": {"inWay": {"ref": "Good"},
            "outWays": [{"ref": "Good"}, {"ref": "Group"}]}}},)",
         "Junction", "CachedRandomWaySelector.outWays[1]"},
        {R"({"name": "Lonely", "components": {"RandomWaySelector": {"inWay": {"ref": "Good"}, "outWays": []}}},)",
         "Lonely", "RandomWaySelector.outWays"},
        {R"({"name": "NoWays", "components": {"WayGroup": {"ways": []}}},)", "NoWays", "WayGroup.ways"},
        {R"({"name": "Street", "components": {"AdvancedWayGroup": {"endWays": []}}},)", "Street",
         "AdvancedWayGroup.spawnWays"},
        {R"({"name": "Start", "components": {"SinglePointWay": {}}},)", "Start", "SinglePointWay.nextWayData.nextWay"},
    };
    // The cases share one runtime, so a load that failed must not keep the next one from reporting
    // its own fault.
    for (const Case& c : cases) {
        const std::string text = R"({"objects": [)" + points + good + c.way + group + "]}";
        try {
            Load(text);
            // Notes the failure and goes on to the next case; the way's text in the message tells
            // which one loaded.
            ADD_FAILURE() << "loaded " << c.way;
        } catch (const Engine::SceneFileError& e) {
            EXPECT_EQ(e.File(), "ways.json");
            EXPECT_EQ(e.ObjectPath(), c.object) << e.what();
            EXPECT_EQ(e.Field(), c.field) << e.what();
            EXPECT_FALSE(e.Reason().empty());
        }
    }
    // The same file without the faulty way loads.
    EXPECT_NO_THROW(Load(R"({"objects": [)" + points + good + group + "]}"));
}

}  // namespace
