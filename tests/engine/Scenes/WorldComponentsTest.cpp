// The world's components as a scene file declares them: every field reaches its component, bad values fail naming
// the object and the field, and a file's floors and obstacles make the navigation mesh when it loads.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneTestSupport.h"
#include "engine/Navigation/NavFloor.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavObstacle.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/World/Animator.h"
#include "engine/World/BoxCollider.h"
#include "engine/World/Camera.h"
#include "engine/World/ObjectPool.h"
#include "engine/World/SphereCollider.h"
#include "engine/World/SplineMover.h"
#include "engine/World/TouchCameraController.h"

namespace {

using namespace SceneTests;
using namespace Engine;

// Loads small worlds from JSON and reads the values back through the components' own getters, ray
// casts, pool and path queries. One group of tests shares this well-formed world, a table feeds in
// components with a single fault each, and the last group adds a navigation system to the runtime
// before loading floors and obstacles. Failed loads are also checked for what they leave behind,
// both in the scene and in the navigation mesh.
const char* const kWorld = R"({
  "templates": {"CityBus": {"components": {"BoxCollider": {"size": [2.5, 3, 10]}, "Probe": {"label": "bus"}}}},
  "objects": [
  {"name": "Camera", "position": [-85, 100, -65], "components": {
     "Camera": {"orthographicSize": 50},
     "TouchCameraController": {"zoomRange": [30, 65], "groundHeight": 0.5, "zoomSpeed": 2.5}}},
  {"name": "Hall", "components": {"NavFloor": {"size": [20, 12]}},
   "children": [
     {"name": "Pillar", "position": [2, 0, 1], "components": {
        "NavObstacle": {"center": [0, 1, 0.5], "size": [1, 2, 3]},
        "BoxCollider": {"center": [0, 1, 0], "size": [1, 2, 0]}}},
     {"name": "Lamp", "components": {"SphereCollider": {"center": [0, 3, 0], "radius": 0.75}}},
     {"name": "Walker", "components": {
        "NavMeshAgent": {"speed": 1.25, "stoppingDistance": 0.5, "isStopped": true},
        "Animator": {"bools": {"IsWalk": true, "IsSit": false}}}}]},
  {"name": "Road", "components": {
     "SplineMover": {"path": [[0, 0, 0], [10, 0, 0], {"x": 10, "y": 0, "z": 5}], "backwards": true, "speed": 4,
                     "easing": "InOutQuad"},
     "ObjectPool": {"templates": {"1": {"template": "CityBus"}, "2": {"template": "CityBus"}}}}}]})";

class WorldComponents : public ::testing::Test, public SceneFixture {
protected:
    // Runs before each test, so each one works on a newly loaded world and may change it, as the
    // pool test does.
    void SetUp() override { Load(kWorld, "world.json"); }
};

TEST_F(WorldComponents, CameraAndTouchCamera) {
    auto* camera = Get<Camera>("Camera");
    auto* touch = Get<TouchCameraController>("Camera");
    // Only the controller is tested for null, which guards the getter calls that follow.
    ASSERT_NE(touch, nullptr);
    // One "zoomRange" pair feeds two values: the first number becomes the minimum and the second
    // the maximum.
    EXPECT_FLOAT_EQ(touch->MinZoom(), 30);
    EXPECT_FLOAT_EQ(touch->MaxZoom(), 65);
    EXPECT_FLOAT_EQ(touch->GroundHeight(), 0.5f);
    EXPECT_FLOAT_EQ(touch->ZoomSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 50);
    EXPECT_EQ(camera->transform().Position(), (Vector3{-85, 100, -65}));
}

// Runs without a navigation system in the runtime: the shapes and the agent keep their settings
// even when there is no mesh to use them.
TEST_F(WorldComponents, NavigationShapesAndAgent) {
    auto* floor = Get<NavFloor>("Hall");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->Size(), (Vector2{20, 12}));
    auto* obstacle = Get<NavObstacle>("Hall/Pillar");
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->Center(), (Vector3{0, 1, 0.5f}));
    EXPECT_EQ(obstacle->Size(), (Vector3{1, 2, 3}));
    auto* agent = Get<NavMeshAgent>("Hall/Walker");
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->speed(), 1.25f);
    EXPECT_FLOAT_EQ(agent->stoppingDistance(), 0.5f);
    EXPECT_TRUE(agent->isStopped());
}

TEST_F(WorldComponents, CollidersAnswerRayCastsWithTheirShapes) {
    auto* box = Get<BoxCollider>("Hall/Pillar");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Center(), (Vector3{0, 1, 0}));
    // A side of 0 is accepted for a box collider and kept as it is. The table of bad worlds shows
    // that only a negative side is refused, whereas obstacles need sides above 0.
    EXPECT_EQ(box->Size(), (Vector3{1, 2, 0}));
    auto* sphere = Get<SphereCollider>("Hall/Lamp");
    ASSERT_NE(sphere, nullptr);
    EXPECT_EQ(sphere->Center(), (Vector3{0, 3, 0}));
    EXPECT_FLOAT_EQ(sphere->Radius(), 0.75f);
    // From above: the sphere's top at y 3.75.
    RaycastHit hit;
    // Hall and Lamp have no position of their own, so the sphere's centre is at y 3 in the world.
    // The ray starts at y 10 and meets the top at 3 + 0.75, giving a distance of 10 - 3.75 = 6.25.
    ASSERT_TRUE(sphere->Raycast(Ray{{0, 10, 0}, {0, -1, 0}}, 100, hit));
    EXPECT_NEAR(hit.distance, 6.25f, 1e-4f);
}

TEST_F(WorldComponents, SplineMoverAndAnimator) {
    auto* mover = Get<SplineMover>("Road");
    ASSERT_NE(mover, nullptr);
    // Guards the index below, which reads the third point.
    ASSERT_EQ(mover->Path().size(), 3u);
    // This point is written as an object with x, y and z while the other two are lists, so both
    // spellings have to give the same kind of value.
    EXPECT_EQ(mover->Path()[2], (Vector3{10, 0, 5}));
    EXPECT_TRUE(mover->IsBackwards());
    EXPECT_FLOAT_EQ(mover->Speed(), 4);
    EXPECT_EQ(mover->Easing(), Ease::InOutQuad);
    auto* animator = Get<Animator>("Hall/Walker");
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetBool("IsWalk"));
    // "IsSit" is declared false in the file. Reading false does not by itself show that the name
    // was known.
    EXPECT_FALSE(animator->GetBool("IsSit"));
}

// The pool's ids are keys of their own, separate from template names: "1" and "2" both lead to
// CityBus, and the spawned object is named after the template.
TEST_F(WorldComponents, PoolSpawnsCopiesOfTheFilesTemplates) {
    auto* pool = Get<ObjectPool>("Road");
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->HasTemplate("1"));
    EXPECT_TRUE(pool->HasTemplate("2"));
    // A null parent puts the bus at the top level, so the position passed in is also its world
    // position.
    GameObject* bus = pool->Spawn("2", {5, 0, 7}, Quaternion::Identity(), nullptr);
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->Name(), "CityBus");
    EXPECT_EQ(bus->transform().Position(), (Vector3{5, 0, 7}));
    ASSERT_NE(bus->GetComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(bus->GetComponent<BoxCollider>()->Size(), (Vector3{2.5f, 3, 10}));
    auto* probe = bus->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // The copy is awake when Spawn returns, and the label it saw in its hook shows that the
    // template's fields were bound first.
    EXPECT_EQ(probe->awakeCalls, 1);
    EXPECT_EQ(probe->labelAtAwake, "bus");
    // Reused, not built again.
    ASSERT_TRUE(pool->Despawn(bus));
    // Getting the same pointer back proves the reuse. The probe pointer from above stays usable
    // because Despawn keeps the object instead of destroying it.
    EXPECT_EQ(pool->Spawn("2", {}, Quaternion::Identity(), nullptr), bus);
    // Awake runs once in an object's life, not once per spawn, so state that must be fresh on each
    // spawn cannot rely on it.
    EXPECT_EQ(probe->awakeCalls, 1);
}

// Uses a bare registry instead of the fixture's, so nothing but RegisterEngineComponents can have
// supplied these names.
TEST(WorldComponentNames, EveryWorldComponentIsRegistered) {
    ComponentRegistry r;
    RegisterEngineComponents(r);
    for (const char* name : {"NavFloor", "NavObstacle", "NavMeshAgent", "BoxCollider", "SphereCollider", "Camera",
                             "TouchCameraController", "SplineMover", "ObjectPool", "Animator"})
        EXPECT_NE(r.Find(name), nullptr) << name;
}

// One faulty component and the error it must cause. field is compared whole, whereas reason only
// has to occur somewhere in the error's reason.
struct BadWorld {
    const char* what;
    const char* components;  // the components of one object "Hall/Thing"
    const char* field;
    const char* reason;
};

// A field path goes down to the faulty value: a list item is named by its index from 0, as in
// "SplineMover.path[1]" for the second point, and a map entry by its key, as in
// "ObjectPool.templates.1". The text in what also becomes the test's name, so it must differ from
// row to row even after punctuation is replaced.
const BadWorld kBadWorlds[] = {
    {"floor size as text", R"({"NavFloor": {"size": "big"}})", "NavFloor.size", "[x, y]"},
    {"floor of no width", R"({"NavFloor": {"size": [0, 4]}})", "NavFloor.size", "above 0"},
    {"unknown floor field", R"({"NavFloor": {"sizes": [4, 4]}})", "NavFloor.sizes", "unknown field of NavFloor"},
    {"obstacle of negative height", R"({"NavObstacle": {"size": [1, -2, 1]}})", "NavObstacle.size", "above 0"},
    {"agent speed as a flag", R"({"NavMeshAgent": {"speed": true}})", "NavMeshAgent.speed", "expected a number"},
    {"negative stopping distance", R"({"NavMeshAgent": {"stoppingDistance": -1}})", "NavMeshAgent.stoppingDistance",
     "negative"},
    {"stopped as a number", R"({"NavMeshAgent": {"isStopped": 1}})", "NavMeshAgent.isStopped", "true or false"},
    {"box with a negative side", R"({"BoxCollider": {"size": [1, -1, 1]}})", "BoxCollider.size", "negative"},
    {"sphere of no radius", R"({"SphereCollider": {"radius": 0}})", "SphereCollider.radius", "above 0"},
    {"unknown collider field", R"({"SphereCollider": {"diameter": 1}})", "SphereCollider.diameter", "unknown field"},
    {"zoom range the wrong way round", R"({"TouchCameraController": {"zoomRange": [65, 30]}})",
     "TouchCameraController.zoomRange", "min <= max"},
    {"zoom range of one number", R"({"TouchCameraController": {"zoomRange": 30}})", "TouchCameraController.zoomRange",
     "[x, y]"},
    {"spline point of two numbers", R"({"SplineMover": {"path": [[0, 0, 0], [1, 2]]}})", "SplineMover.path[1]",
     "[x, y, z]"},
    {"spline speed of 0", R"({"SplineMover": {"speed": 0}})", "SplineMover.speed", "above 0"},
    {"unknown easing", R"({"SplineMover": {"easing": "Bouncy"}})", "SplineMover.easing", "'Bouncy' is not one of"},
    {"pool of a missing template", R"({"ObjectPool": {"templates": {"1": {"template": "Tram"}}}})",
     "ObjectPool.templates.1", "Tram"},
    {"pool templates as a list", R"({"ObjectPool": {"templates": ["CityBus"]}})", "ObjectPool.templates", "pool ids"},
    {"animator bool as text", R"({"Animator": {"bools": {"IsWalk": "yes"}}})", "Animator.bools.IsWalk",
     "true or false"},
};

class BadWorldFile : public ::testing::TestWithParam<BadWorld>, public SceneFixture {};

TEST_P(BadWorldFile, FailsNamingTheFileObjectAndField) {
    const BadWorld& bad = GetParam();
    // Wraps the row's components in a Thing below Hall, so the reported object must be the full
    // path and not just the last name.
    const std::string text =
        std::string(R"({"objects": [{"name": "Hall", "children": [{"name": "Thing", "components": )") + bad.components +
        "}]}]}";
    try {
        Load(text, "bad-world.json");
        FAIL() << bad.what << ": loaded";
    } catch (const SceneFileError& e) {
        // The error's parts are read through their own getters here, which pins each one
        // separately instead of searching a single message.
        EXPECT_EQ(e.File(), "bad-world.json") << bad.what;
        EXPECT_EQ(e.ObjectPath(), "Hall/Thing") << bad.what;
        EXPECT_EQ(e.Field(), bad.field) << bad.what;
        EXPECT_NE(e.Reason().find(bad.reason), std::string::npos) << bad.what << ": " << e.what();
    }
    // Hall itself had no fault, yet it must be gone too: a load that fails removes the whole
    // file's objects, not only the faulty one.
    EXPECT_EQ(At(runtime, "Hall"), nullptr) << bad.what;
}

// Test names may not contain spaces or punctuation, so "floor size as text" becomes
// "floor_size_as_text".
INSTANTIATE_TEST_SUITE_P(Table, BadWorldFile, ::testing::ValuesIn(kBadWorlds), [](const auto& info) {
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// A hall with a wall across it but for a gap at the north end.
const char* const kWalledHall = R"({"objects": [
  {"name": "Hall", "components": {"NavFloor": {"size": [20, 10]}}, "children": [
     {"name": "Wall", "position": [0, 1, -1], "components": {"NavObstacle": {"size": [1, 2, 8]}}}]}]})";

class SceneNavigation : public ::testing::Test, public SceneFixture {
protected:
    // The runtime belongs to a base class and is therefore built before this member. The system
    // has to be in place before a load, since loading is what builds the mesh.
    NavigationSystem& navigation = NavigationSystem::AddTo(runtime);

    // Loads text that is expected to fail and returns the error's message. If the load succeeds,
    // the test is marked as failed and the empty string makes the caller's searches fail as well.
    std::string LoadFailure(const std::string& text) {
        try {
            Load(text, "halls.json");
        } catch (const SceneFileError& e) {
            EXPECT_EQ(e.File(), "halls.json");
            return std::string(e.what());
        }
        // FAIL cannot be used here, as it returns without a value and this method returns a
        // string.
        ADD_FAILURE() << "loaded";
        return "";
    }
};

TEST_F(SceneNavigation, AFilesFloorsAndObstaclesMakeTheMeshWhenItLoads) {
    EXPECT_FALSE(navigation.IsBuilt());
    Load(kWalledHall);
    ASSERT_TRUE(navigation.IsBuilt());
    NavMeshPath path;
    // The wall is 8 long around z -1, so it covers z -5 to 3 of a floor that reaches z 5. Start
    // and goal lie at z -3 on either side. Going round the wall's end takes at least 2 * sqrt(7.5²
    // + 6²) + 1, about 20.2, which is where the bound of 20 below comes from.
    ASSERT_TRUE(navigation.CalculatePath({-8, 0, -3}, {8, 0, -3}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Round the wall through the gap (z above 3), so longer than the straight 16 m.
    EXPECT_GT(path.Length(), 20.0f);
    bool throughGap = false;
    // One corner beyond z 3 is enough, as the rest of the path may lie on either side of the wall.
    for (const Vector3& corner : path.corners()) throughGap = throughGap || corner.z > 3;
    EXPECT_TRUE(throughGap);
}

TEST_F(SceneNavigation, AFloorWithNoWalkableAreaFailsNamingTheFileAndObject) {
    struct Case {
        const char* what;
        const char* text;
        const char* object;
    };
    // The first three files also hold a sound Hall, so a check that the mesh as a whole is not
    // empty would let them pass; each floor has to be judged by itself. The turned Ramp is only
    // 0.3 wide, but its upright bounding square measures (12 + 0.3) * 0.707, about 8.7, so its
    // bounds alone would hide how narrow it is.
    const Case cases[] = {
        {"covered by an obstacle", R"({"objects": [
            {"name": "Hall", "components": {"NavFloor": {"size": [20, 10]}}},
            {"name": "Store", "position": [40, 0, 0], "components": {"NavFloor": {"size": [6, 6]}}, "children": [
               {"name": "Crates", "position": [0, 1, 0], "components": {"NavObstacle": {"size": [8, 2, 8]}}}]}]})",
         "Store"},
        {"narrower than an agent", R"({"objects": [
            {"name": "Hall", "components": {"NavFloor": {"size": [20, 10]}}},
            {"name": "Ledge", "position": [0, 0, 9], "components": {"NavFloor": {"size": [30, 0.3]}}}]})",
         "Ledge"},
        {"turned, and narrower than an agent", R"({"objects": [
            {"name": "Hall", "components": {"NavFloor": {"size": [20, 10]}}},
            {"name": "Ramp", "position": [0, 0, 20], "rotation": [0, 45, 0],
             "components": {"NavFloor": {"size": [12, 0.3]}}}]})",
         "Ramp"},
        {"the only floor, covered", R"({"objects": [
            {"name": "Yard", "components": {"NavFloor": {"size": [4, 4]},
                                             "NavObstacle": {"center": [0, 1, 0], "size": [5, 2, 5]}}}]})",
         "Yard"},
    };
    // All cases run in one runtime, so anything left over from a failed file would still be there
    // for the next.
    for (const Case& c : cases) {
        const std::string message = LoadFailure(c.text);
        // The quoted name ties the failure to the right object: in the first case the message must
        // blame Store, which has the floor, and not Crates, which covers it.
        EXPECT_NE(message.find("halls.json: object '" + std::string(c.object) + "'"), std::string::npos)
            << c.what << ": " << message;
        EXPECT_NE(message.find("walkable area"), std::string::npos) << c.what << ": " << message;
        // Nothing of the failed file is left.
        EXPECT_EQ(At(runtime, c.object), nullptr) << c.what;
        // Steps the world once after the failure, so a leftover reference to a removed object
        // would have a chance to show.
        runtime.Step(1.0f / 60);
    }
}

// The mesh must be replaced only after every floor of the new file has passed. Otherwise the sound
// Annex would already be part of it when Ledge fails.
TEST_F(SceneNavigation, AFailedLoadKeepsTheMeshTheWorldHadBefore) {
    Load(kWalledHall);
    // A good annex and a ledge too narrow to walk: the file fails, and its annex never joins the mesh.
    LoadFailure(R"({"objects": [
      {"name": "Annex", "position": [40, 0, 0], "components": {"NavFloor": {"size": [10, 10]}}},
      {"name": "Ledge", "position": [40, 0, 9], "components": {"NavFloor": {"size": [10, 0.3]}}}]})");
    NavMeshPath path;
    // The goal is the middle of the Annex, which would be walkable had any part of the failed file
    // been kept.
    EXPECT_FALSE(navigation.CalculatePath({-8, 0, -3}, {40, 0, 0}, path));
    // Reuses the path object of the failed query, so a successful query has to overwrite the
    // invalid result.
    EXPECT_TRUE(navigation.CalculatePath({-8, 0, -3}, {8, 0, -3}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

TEST_F(SceneNavigation, TurnedFloorsBuildWithTheirObjects) {
    // A hall turned a third of the way round, beside the first: both walkable, and a turned corridor joins them.
    Load(R"({"objects": [
      {"name": "West", "components": {"NavFloor": {"size": [10, 10]}}},
      {"name": "Corridor", "position": [8, 0, 8], "rotation": [0, 45, 0], "components": {"NavFloor": {"size": [3, 16]}}},
      {"name": "East", "position": [16, 0, 16], "rotation": [0, 30, 0], "components": {"NavFloor": {"size": [10, 10]}}}]})");
    // The corridor runs 8 each way along the diagonal from (8, 8), about 5.66 on each axis, so it
    // reaches from 2.3 to 13.7. West ends at 5 and East begins near 12.3 on that diagonal, so it
    // overlaps both. If the rotation were ignored, the corridor would not join them.
    NavMeshPath path;
    ASSERT_TRUE(navigation.CalculatePath({0, 0, 0}, {16, 0, 16}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

TEST_F(SceneNavigation, APathAskedOffTheMeshIsInvalid) {
    Load(kWalledHall);
    NavMeshPath path;
    // The hall ends at x 10, so the goal is far outside it. The query must fail rather than settle
    // for the nearest point it can reach.
    EXPECT_FALSE(navigation.CalculatePath({-8, 0, -3}, {80, 0, 40}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(SceneNavigation, AFileWithoutFloorsLeavesTheMeshAsItWas) {
    Load(kWalledHall);
    // A second file adds to the scene without replacing the first. With no floor in it, the
    // earlier mesh must be neither cleared nor emptied.
    Load(R"({"objects": [{"name": "Sign", "components": {"BoxCollider": {}}}]})");
    NavMeshPath path;
    EXPECT_TRUE(navigation.CalculatePath({-8, 0, -3}, {8, 0, -3}, path));
}

// Uses the fixture as a local object, because the navigation test class would add the very system
// that has to be absent here.
TEST(SceneNavigationWithoutSystem, FloorsLoadWithNoMeshToBuild) {
    SceneFixture fixture;
    EXPECT_NO_THROW(fixture.Load(kWalledHall));
    // Loading floors does not create a navigation system on its own; Of returns null until one has
    // been added to the runtime.
    EXPECT_EQ(NavigationSystem::Of(&fixture.runtime), nullptr);
    EXPECT_NE(fixture.Get<NavFloor>("Hall"), nullptr);
}

}  // namespace
