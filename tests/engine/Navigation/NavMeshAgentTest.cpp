// Agents walking the navigation mesh: around obstacles, to partial ends, stopping distances, remaining distance,
// facing and the same walk for the same frame deltas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Core/Runtime.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavigationSystem.h"

namespace {

using Engine::NavMeshAgent;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;
using Engine::Vector3;

// Agents walk a small hall in fixed steps, and the tests compare their positions, remaining
// distances and path states with worked-out values. World ties a runtime to its navigation system.
// A test builds the mesh from floor and obstacle shapes, places agents, gives them destinations
// and then steps frames, since both path finding for a destination and walking happen in the step.
// Distances are read from the agent, with infinity standing for no known path.
constexpr float kDt = 1.0f / 60.0f;
constexpr float kInf = std::numeric_limits<float>::infinity();

// Centred on the origin, the floor spans x -10..10 and z -5..5.
const Engine::NavFloorShape kHall{{0, 0, 0}, {20, 10}, 0};
// The floor's edge is at z 5, so the only way past this wall is the strip from z 3 to 5.
const Engine::NavObstacleShape kWallWithGap{{0, 1, -1}, {1, 2, 8}, 0};  // x -0.5..0.5, z -5..3
// At 12 long it reaches z -6..6, beyond both edges of the floor, and cuts the hall in two.
const Engine::NavObstacleShape kWallAcross{{0, 1, 0}, {1, 2, 12}, 0};

// The test owns the runtime and the system, as the game's runtime will.
struct World {
    Engine::Runtime runtime;
    // Declared after runtime because its initializer needs a constructed one; members are
    // initialized in this order.
    Engine::NavigationSystem& nav = Engine::NavigationSystem::AddTo(runtime);

    // The object is moved to its start before the agent component is added, so the agent never
    // exists at another place.
    NavMeshAgent* Agent(Vector3 at, float speed = 2) {
        Engine::GameObject* o = runtime.CreateObject("Agent");
        o->transform().SetPosition(at);
        auto* agent = o->AddComponent<NavMeshAgent>();
        agent->SetSpeed(speed);
        return agent;
    }
    void Frame() {
        runtime.Step(kDt);
    }
    // Frames stepped until the agent is within its stopping distance of a complete path's end, or -1.
    int WalkUntilArrived(NavMeshAgent* agent, int maxFrames) {
        // At least one frame is stepped, so an agent that has already arrived gives 1, not 0.
        for (int i = 1; i <= maxFrames; ++i) {
            Frame();
            // A pending path is excluded first, and a partial one never counts as arrival even
            // when its end is reached. An infinite distance fails the comparison below as well.
            if (!agent->pathPending() && agent->pathStatus() == NavMeshPathStatus::PathComplete &&
                !(agent->remainingDistance() - agent->stoppingDistance() >
                  std::numeric_limits<float>::denorm_min()))
                return i;
        }
        return -1;
    }
};

Vector3 Position(NavMeshAgent* agent) { return agent->transform().Position(); }

TEST(NavMeshAgentTest, WalksAroundTheWallThroughTheGapAndArrives) {
    World w;
    w.nav.Build({kHall}, {kWallWithGap});
    NavMeshAgent* agent = w.Agent({-5, 0, -3});
    ASSERT_TRUE(agent->SetDestination({5, 0, -3}));
    bool wentNorthOfTheWall = false;
    int frames = 0;
    // Up to 20 seconds of walking, far more than the roughly 8 needed, so an agent that gets stuck
    // ends the loop instead of hanging the test.
    for (; frames < 60 * 20; ++frames) {
        w.Frame();
        const Vector3 p = Position(agent);
        // Never inside the wall nor nearer to it than the floor allows.
        EXPECT_FALSE(std::fabs(p.x) < 0.5f && p.z < 3.0f) << p.x << ", " << p.z;
        // Only positions beside the wall count, where x is within its thickness; the agent must
        // pass there with z above 3.1.
        if (std::fabs(p.x) < 0.5f) wentNorthOfTheWall |= p.z > 3.1f;
        // Comparing with exactly 0 works because the distance is infinite until the path exists
        // and reads 0 at its end.
        if (agent->remainingDistance() == 0) break;
    }
    EXPECT_TRUE(wentNorthOfTheWall);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(Position(agent).x, 5, 0.05f);
    EXPECT_NEAR(Position(agent).z, -3, 0.05f);
    // About 16.5 m at 2 m/s.
    EXPECT_GT(frames, 60 * 7);
    // 16.5 m at 2 m/s is 8.25 s or 495 frames, between the limits of 420 and 540.
    EXPECT_LT(frames, 60 * 9);
}

TEST(NavMeshAgentTest, ArrivesWithinItsStoppingDistanceAndStaysThere) {
    // The values cover walking right to the end, stopping a little short and stopping well short.
    for (float stopping : {0.0f, 0.5f, 2.0f}) {
        World w;
        w.nav.Build({kHall}, {});
        NavMeshAgent* agent = w.Agent({-6, 0, 0});
        agent->SetStoppingDistance(stopping);
        ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
        const int frames = w.WalkUntilArrived(agent, 60 * 10);
        ASSERT_GT(frames, 0) << stopping;
        // Arrival compares with the smallest float, so the distance reads exactly the stopping distance.
        EXPECT_EQ(agent->remainingDistance(), stopping);
        EXPECT_NEAR(6 - Position(agent).x, stopping, 0.01f) << stopping;
        // With a stopping distance of 0.5 the agent walks 11.5 m at 2 m/s, which is 5.75 s or 345
        // frames.
        EXPECT_NEAR((12 - stopping) / 2 * 60, frames, 2) << stopping;
        const Vector3 at = Position(agent);
        // Half a second more must not let the agent creep on or drift back.
        for (int i = 0; i < 30; ++i) w.Frame();
        EXPECT_EQ(Position(agent), at);
        EXPECT_EQ(agent->remainingDistance(), stopping);
    }
}

TEST(NavMeshAgentTest, RemainingDistanceIsUnknownUntilThePathIsThereAndThenShrinksWithTheWalk) {
    World w;
    w.nav.Build({kHall}, {});
    NavMeshAgent* agent = w.Agent({-8, 0, 0}, 3);
    EXPECT_EQ(agent->remainingDistance(), kInf);  // no path yet
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    // Accepting a destination only queues the request; the path appears with the next step.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_EQ(agent->remainingDistance(), kInf);
    w.Frame();
    EXPECT_FALSE(agent->pathPending());
    float last = agent->remainingDistance();
    // The first frame's walk is already counted: 3 m/s for 1/60 s is 0.05, leaving 15.95 of the
    // 16.
    EXPECT_NEAR(last, 16 - 3 * kDt, 0.05f);
    for (int i = 2; i <= 120; ++i) {
        w.Frame();
        const float r = agent->remainingDistance();
        EXPECT_LT(r, last);
        // The way is a straight line along x, so the distance left is simply 8 minus the agent's
        // x.
        EXPECT_NEAR(r, 8 - Position(agent).x, 1e-3f);
        last = r;
    }
    // After 120 frames, two seconds at 3 m/s, 6 of the 16 are walked and 10 remain.
    EXPECT_NEAR(last, 16 - 3 * 120 * kDt, 0.05f);
}

TEST(NavMeshAgentTest, PartialPathIsWalkedToItsEndAndNeverReadsComplete) {
    World w;
    w.nav.Build({kHall}, {kWallAcross});
    NavMeshAgent* agent = w.Agent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    // Five seconds at 2 m/s allow 10 m, more than twice the way to the wall.
    for (int i = 0; i < 60 * 5; ++i) w.Frame();
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    // The distance counts to the end of the partial path, not to the destination, so 0 alone does
    // not mean that the agent got there; the status has to be read too.
    EXPECT_EQ(agent->remainingDistance(), 0);
    // The wall's near face is at x -0.5, and the agent ends a little before it, somewhere between
    // -1.05 and -0.55.
    EXPECT_NEAR(Position(agent).x, -0.8f, 0.25f);
}

TEST(NavMeshAgentTest, DestinationOffTheMeshGivesAnInvalidPathAndTheAgentStaysPut) {
    World w;
    w.nav.Build({kHall}, {});
    NavMeshAgent* agent = w.Agent({-5, 0, 0});
    // The call still succeeds for a point far off the floor; the failure shows only after a frame,
    // as an invalid path.
    ASSERT_TRUE(agent->SetDestination({40, 0, 40}));
    for (int i = 0; i < 30; ++i) w.Frame();
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_EQ(agent->remainingDistance(), kInf);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(Position(agent), (Vector3{-5, 0, 0}));
}

TEST(NavMeshAgentTest, FacesTheWayItWalks) {
    World w;
    w.nav.Build({kHall}, {});
    struct Case {
        Vector3 to, forward;
    };
    // Each forward is the unit vector towards the destination: (-4, 0, 4) divided by its length of
    // 5.657 gives (-0.7071, 0, 0.7071).
    for (const Case& c : {Case{{6, 0, 0}, {1, 0, 0}}, Case{{0, 0, -4}, {0, 0, -1}}, Case{{-4, 0, 4}, {-0.7071f, 0, 0.7071f}}}) {
        NavMeshAgent* agent = w.Agent({0, 0, 0});
        ASSERT_TRUE(agent->SetDestination(c.to));
        w.Frame();
        w.Frame();
        const Vector3 f = agent->transform().Forward();
        EXPECT_NEAR(f.x, c.forward.x, 1e-3f);
        EXPECT_NEAR(f.y, 0, 1e-3f);
        EXPECT_NEAR(f.z, c.forward.z, 1e-3f);
        // The walk stays on the floor plane.
        EXPECT_NEAR(Position(agent).y, 0, 0.05f);
    }
}

TEST(NavMeshAgentTest, StoppedAgentHoldsItsPlaceAndGoesOnWhenReleased) {
    World w;
    w.nav.Build({kHall}, {});
    NavMeshAgent* agent = w.Agent({-6, 0, 0});
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    for (int i = 0; i < 30; ++i) w.Frame();
    agent->SetIsStopped(true);
    const Vector3 at = Position(agent);
    const float remaining = agent->remainingDistance();
    for (int i = 0; i < 30; ++i) w.Frame();
    EXPECT_EQ(Position(agent), at);
    // Stopping keeps the path and its remaining distance, so releasing the agent carries on
    // without a new destination.
    EXPECT_EQ(agent->remainingDistance(), remaining);
    agent->SetIsStopped(false);
    w.Frame();
    EXPECT_GT(Position(agent).x, at.x);
}

TEST(NavMeshAgentTest, APathComputedEarlierCanBeHandedToSeveralAgents) {
    World w;
    w.nav.Build({kHall}, {kWallWithGap});
    NavMeshPath path;
    // Computed directly by the system, this path is complete before any agent exists or any frame
    // runs.
    ASSERT_TRUE(w.nav.CalculatePath({-5, 0, -3}, {5, 0, -3}, path));
    NavMeshAgent* a = w.Agent({-5, 0, -3});
    NavMeshAgent* b = w.Agent({-5, 0, -3}, 4);
    ASSERT_TRUE(a->SetPath(path));
    ASSERT_TRUE(b->SetPath(path));
    // A path that is handed over needs no search, so the distance can be read at once, before a
    // frame.
    EXPECT_FALSE(a->pathPending());
    EXPECT_NEAR(a->remainingDistance(), path.Length(), 0.05f);
    // The faster agent is awaited first; the slower one walks along in the same frames and covers
    // the rest in the next call.
    EXPECT_GT(w.WalkUntilArrived(b, 60 * 20), 0);
    EXPECT_GT(w.WalkUntilArrived(a, 60 * 20), 0);
    // Both end exactly on the last corner, with no tolerance, whatever their step length.
    EXPECT_EQ(Position(a), path.corners().back());
    EXPECT_EQ(Position(b), path.corners().back());

    // An empty path is refused, and the agent does not fall back on the one it had walked.
    EXPECT_FALSE(a->SetPath(NavMeshPath{}));
    EXPECT_EQ(a->pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_EQ(a->remainingDistance(), kInf);
}

TEST(NavMeshAgentTest, ADisabledAgentNeitherMovesNorTakesDestinations) {
    World w;
    w.nav.Build({kHall}, {});
    NavMeshAgent* agent = w.Agent({-6, 0, 0});
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    w.Frame();
    agent->SetEnabled(false);
    // Disabling takes the agent out of the system at once, without waiting for a frame.
    EXPECT_EQ(w.nav.AgentCount(), 0u);
    const Vector3 at = Position(agent);
    w.Frame();
    EXPECT_EQ(Position(agent), at);
    EXPECT_FALSE(agent->SetDestination({6, 0, 0}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    agent->SetEnabled(true);
    EXPECT_EQ(w.nav.AgentCount(), 1u);
    // After being enabled again the agent is given its destination anew, as the one offered while
    // it was disabled was refused.
    EXPECT_TRUE(agent->SetDestination({6, 0, 0}));
    EXPECT_GT(w.WalkUntilArrived(agent, 60 * 10), 0);
}

TEST(NavMeshAgentTest, AgentsMadeBeforeTheSystemJoinItAndADestroyedOneLeavesIt) {
    auto runtime = std::make_unique<Engine::Runtime>();
    Engine::GameObject* o = runtime->CreateObject("Early");
    auto* early = o->AddComponent<NavMeshAgent>();
    EXPECT_FALSE(early->SetDestination({1, 0, 0}));  // nothing serves it yet
    // Adding the system picks up the agent that was already in the runtime.
    Engine::NavigationSystem& nav = Engine::NavigationSystem::AddTo(*runtime);
    EXPECT_EQ(Engine::NavigationSystem::Of(runtime.get()), &nav);
    EXPECT_EQ(nav.AgentCount(), 1u);
    runtime->Destroy(o);
    // The step lets the destruction take effect before the agents are counted.
    runtime->Step(kDt);
    EXPECT_EQ(nav.AgentCount(), 0u);
}

TEST(NavMeshAgentTest, AnAgentUnderATurnedParentWalksInWorldSpace) {
    World w;
    w.nav.Build({kHall}, {});
    Engine::GameObject* street = w.runtime.CreateObject("Street");
    street->transform().SetPosition({3, 0, 1});
    // With the parent moved and turned by 30 degrees, local and world coordinates differ, so
    // steering by local ones would miss the destination.
    street->transform().SetEulerAngles({0, 30, 0});
    Engine::GameObject* o = w.runtime.CreateObject("Visitor", street);
    o->transform().SetPosition({-6, 0, -2});
    auto* agent = o->AddComponent<NavMeshAgent>();
    agent->SetSpeed(3);
    ASSERT_TRUE(agent->SetDestination({6, 0, 2}));
    // The way is about 12.65 m, some 253 frames at 3 m/s, well within the 600 allowed.
    ASSERT_GT(w.WalkUntilArrived(agent, 60 * 10), 0);
    EXPECT_NEAR(Position(agent).x, 6, 1e-3f);
    EXPECT_NEAR(Position(agent).z, 2, 1e-3f);
    EXPECT_EQ(o->Parent(), street);
}

// The same agents, destinations and frame deltas walk the same way to the last bit.
std::vector<Vector3> Walk() {
    // Each call builds its own world, so nothing carries over from one run to the next.
    World w;
    w.nav.Build({kHall}, {kWallWithGap});
    std::vector<NavMeshAgent*> agents;
    // Every start and its end lie on opposite sides of the wall, so all five agents have to pass
    // through the same gap.
    const Vector3 starts[] = {{-5, 0, -3}, {-8, 0, 4}, {6, 0, -4}, {2, 0, 2}, {-2, 0, -4.5f}};
    const Vector3 ends[] = {{5, 0, -3}, {8, 0, -4}, {-6, 0, -2}, {-7, 0, 4}, {7, 0, 0}};
    for (int i = 0; i < 5; ++i) {
        // Speeds run from 1.5 to 3.5 in steps of 0.5, so the agents are at different places on
        // their way in each frame.
        agents.push_back(w.Agent(starts[i], 1.5f + 0.5f * static_cast<float>(i)));
        agents.back()->SetDestination(ends[i]);
    }
    std::vector<Vector3> trace;
    for (int f = 0; f < 600; ++f) {
        w.Frame();
        // Positions are stored frame by frame in the agents' order, 600 times 5 or 3000 in all, so
        // entry i stands for the same agent and frame in both runs.
        for (NavMeshAgent* a : agents) trace.push_back(Position(a));
    }
    return trace;
}

TEST(NavMeshAgentTest, SameFramesGiveTheSameWalk) {
    const std::vector<Vector3> first = Walk();
    const std::vector<Vector3> second = Walk();
    ASSERT_EQ(first.size(), second.size());
    // The comparison is exact and stops at the first difference; dividing its index by 5 gives the
    // frame, and the remainder gives the agent.
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << i;
    EXPECT_FALSE(first.front() == first.back());
}

}  // namespace
