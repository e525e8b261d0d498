// Navigation mesh building and path queries: detours around obstacles, partial and invalid paths, build failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Core/Runtime.h"
#include "engine/Navigation/NavFloor.h"
#include "engine/Navigation/NavObstacle.h"
#include "engine/Navigation/NavigationSystem.h"

namespace {

using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::Vector3;

// A 20 m x 10 m hall (x -10..10, z -5..5) with a wall across x = 0 from z = -5 to z = 3: the only way from the
// west half to the east half is the 2 m gap at the north end.
const Engine::NavObstacleShape kWallWithGap{{0, 1, -1}, {1, 2, 8}, 0};
const Engine::NavObstacleShape kWallAcross{{0, 1, 0}, {1, 2, 12}, 0};
const Engine::NavFloorShape kHall{{0, 0, 0}, {20, 10}, 0};

class NavigationSystemTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::NavigationSystem& nav = Engine::NavigationSystem::AddTo(runtime);
};

TEST_F(NavigationSystemTest, PathGoesThroughTheGapAroundTheWall) {
    nav.Build({kHall}, {kWallWithGap});
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath({-5, 0, -3}, {5, 0, -3}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_NEAR(path.corners().front().x, -5, 0.05f);
    EXPECT_NEAR(path.corners().back().x, 5, 0.05f);
    EXPECT_NEAR(path.corners().back().z, -3, 0.05f);
    // Every corner between the ends passes north of the wall's end (z = 3), clear of it.
    for (std::size_t i = 1; i + 1 < path.corners().size(); ++i) EXPECT_GT(path.corners()[i].z, 3.1f);
    EXPECT_GT(path.Length(), 15.0f);  // the straight line would be 10 m
    EXPECT_LT(path.Length(), 18.0f);
}

TEST_F(NavigationSystemTest, UnreachableEndGivesAPartialPathEndingAsNearAsItGets) {
    nav.Build({kHall}, {kWallAcross});
    NavMeshPath path;
    EXPECT_TRUE(nav.CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners().empty());
    // The west side ends at the wall (half width 0.5) less the agent radius.
    EXPECT_NEAR(path.corners().back().x, -0.8f, 0.25f);
    EXPECT_NEAR(path.corners().back().z, 0, 0.25f);
}

TEST_F(NavigationSystemTest, PointsOffTheMeshGiveAnInvalidPath) {
    nav.Build({kHall}, {kWallWithGap});
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {
        {{-5, 0, 0}, {50, 0, 50}},   // far outside the hall
        {{50, 0, 50}, {-5, 0, 0}},   // starts outside
        {{-5, 0, 0}, {-5, 30, 0}},   // far above the floor
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        NavMeshPath path({{1, 2, 3}}, NavMeshPathStatus::PathComplete);
        EXPECT_FALSE(nav.CalculatePath(cases[i].from, cases[i].to, path)) << i;
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid) << i;
        EXPECT_TRUE(path.corners().empty()) << i;
    }
    // Non-finite input is refused the same way.
    NavMeshPath path;
    EXPECT_FALSE(nav.CalculatePath({-5, 0, 0}, {std::nanf(""), 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavigationSystemTest, NoMeshGivesAnInvalidPath) {
    NavMeshPath path;
    EXPECT_FALSE(nav.IsBuilt());
    EXPECT_FALSE(nav.CalculatePath({0, 0, 0}, {1, 0, 1}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavigationSystemTest, FloorsWithoutWalkableAreaFailAtBuildWithAClearMessage) {
    struct Case {
        const char* name;
        std::vector<Engine::NavFloorShape> floors;
        std::vector<Engine::NavObstacleShape> obstacles;
        const char* message;
    };
    const Case cases[] = {
        {"no floor", {}, {}, "no floor"},
        {"zero size", {{{0, 0, 0}, {0, 10}, 0}}, {}, "no floor"},
        {"covered", {kHall}, {{{0, 1, 0}, {30, 2, 30}, 0}}, "no walkable area"},
        {"narrower than an agent", {{{0, 0, 0}, {0.4f, 10}, 0}}, {}, "no walkable area"},
    };
    for (const Case& c : cases) {
        try {
            nav.Build(c.floors, c.obstacles);
            ADD_FAILURE() << c.name << ": built";
        } catch (const Engine::NavMeshBuildError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
        EXPECT_FALSE(nav.IsBuilt()) << c.name;
    }
}

TEST_F(NavigationSystemTest, AFailedRebuildKeepsThePreviousMesh) {
    nav.Build({kHall}, {});
    EXPECT_THROW(nav.Build({}, {}), Engine::NavMeshBuildError);
    NavMeshPath path;
    EXPECT_TRUE(nav.CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavigationSystemTest, BuildsFromTheSceneComponentsTurnedWithTheirObjects) {
    // A 20 m x 6 m floor turned a quarter about Y runs along z, and an obstacle object turned with it blocks
    // its middle but for a gap on the -x side.
    Engine::GameObject* floorObject = runtime.CreateObject("Floor");
    floorObject->transform().SetEulerAngles({0, 90, 0});
    floorObject->AddComponent<Engine::NavFloor>()->SetSize({20, 6});
    Engine::GameObject* blockObject = runtime.CreateObject("Block", floorObject);
    blockObject->transform().SetLocalPosition({0, 0, 0});
    auto* block = blockObject->AddComponent<Engine::NavObstacle>();
    block->SetCenter({0, 1, 0.5f});  // local x is world -z, local z is world x
    block->SetSize({1, 2, 3});       // covers world x from -1 to 2 at z in -0.5..0.5
    nav.BuildFromScenes();

    NavMeshPath path;
    EXPECT_TRUE(nav.CalculatePath({0, 0, -8}, {0, 0, 8}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    bool passedWest = false;
    for (const Vector3& c : path.corners()) passedWest |= c.x < -1.2f;
    EXPECT_TRUE(passedWest);
    EXPECT_FALSE(nav.CalculatePath({0, 0, 0}, {8, 0, 0}, path));  // off the turned floor
}

}  // namespace
