// The navigation mesh of the loaded world (built with Recast from floor and obstacle shapes), path queries on it
// (Detour) and the stepping of every enabled NavMeshAgent.
//
// Agents do not use dtCrowd. Measured on this machine, dtCrowd::update costs about 3.2 us per agent a frame even
// with avoidance and separation off, while a visitor only needs to follow a straight path. So an agent asks for its
// path once per leg (a Detour query of a few microseconds) and our own mover walks the corners: a few nanoseconds
// of arithmetic per agent a frame, and the same result for the same frame deltas.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/RuntimeSystem.h"
#include "engine/Math/Math.h"
#include "engine/Navigation/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

class NavFloor;
class NavMeshAgent;
class Runtime;

struct NavBuildSettings {
    float cellSize = 0.2f;     // metres of a voxel on the floor plane
    float cellHeight = 0.02f;  // metres of a voxel upwards; agents stand within this of the floor's height
    float agentRadius = 0.3f;  // how far agents keep from obstacles and floor edges
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    // How far from the mesh a point may be and still count as on it (half extents of the search box).
    Vector3 queryExtents{1.0f, 2.0f, 1.0f};
};

// A walkable rectangle: size.x along the turned X axis, size.y along the turned Z axis.
struct NavFloorShape {
    Vector3 center;
    Vector2 size;
    float yawDegrees = 0;
};

// A box carved out of the floors it stands on.
struct NavObstacleShape {
    Vector3 center;
    Vector3 size;
    float yawDegrees = 0;
};

class NavMeshBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One per runtime, owned and stepped by it: add it with AddTo.
class NavigationSystem : public RuntimeSystem {
public:
    explicit NavigationSystem(Runtime& runtime, NavBuildSettings settings = {});
    ~NavigationSystem() override;
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // Adds the system to the runtime, stepped in the Tweens phase: game code sets destinations in its updates and
    // routines, and the agents then walk this frame's step.
    static NavigationSystem& AddTo(Runtime& runtime, NavBuildSettings settings = {});
    // The system serving a runtime, or null. Agents find theirs this way when they are enabled.
    static NavigationSystem* Of(const Runtime* runtime);
    void OnPhase(FramePhase phase, float dt) override;

    // Builds from the NavFloor and NavObstacle components on active objects of the loaded scenes.
    // Throws NavMeshBuildError when there is nothing to walk on; the previous mesh is kept then.
    void BuildFromScenes();
    // The same, then accept() judges the new mesh (HasWalkableArea and the like); when the build or accept throws,
    // the previous mesh is put back and the exception passes on.
    void BuildFromScenes(const std::function<void()>& accept);
    // The rectangle a floor component stands for in world space.
    static NavFloorShape ShapeOf(const NavFloor& floor);
    void Build(const std::vector<NavFloorShape>& floors, const std::vector<NavObstacleShape>& obstacles);
    bool IsBuilt() const;
    // Whether the built mesh covers some of the floor's rectangle (more than a sliver along its edges): false for a
    // floor that is narrower than an agent, covered by obstacles, or when there is no mesh.
    bool HasWalkableArea(const NavFloorShape& floor) const;
    const NavBuildSettings& Settings() const { return settings_; }

    // A path from the mesh point nearest `from` to the one nearest `to`. Complete when it reaches `to`, partial
    // when `to` cannot be reached (it then ends as near as it gets), invalid when either point is off the mesh or
    // there is no mesh. True for complete and partial paths.
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path);
    // The mesh point nearest `position` within the query extents.
    bool SamplePosition(Vector3 position, Vector3& onMesh);

    // Answers the path requests made since the last step, in the order they were made, then moves every agent.
    void Step(float dt);

    std::size_t AgentCount() const { return agents_.size(); }
    // The Detour mesh, for tools and measurements; null before a build.
    dtNavMesh* DetourNavMesh() const;

private:
    friend class NavMeshAgent;
    struct Mesh;

    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    void RequestPath(NavMeshAgent* agent);

    Runtime& runtime_;
    NavBuildSettings settings_;
    std::unique_ptr<Mesh> mesh_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<NavMeshAgent*> requests_;
};

}  // namespace Engine
