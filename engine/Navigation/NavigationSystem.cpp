// Navigation mesh building (Recast), path queries (Detour) and the agents' frame step.
#include "engine/Navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/Core/Runtime.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavFloor.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavObstacle.h"

namespace Engine {

namespace {

// Build gives this bit to walkable polygons. Detour's filter passes a polygon only when it shares
// a bit with the include flags, so one left at 0 is invisible to the queries.
constexpr unsigned short kWalkFlag = 1;
// Room for one path's polygons. A longer path is cut at this many, and CalculatePath then reports
// it as partial.
constexpr int kMaxPathPolys = 4096;
// Detour keeps node indexes in 16 bits, so the query's init fails above 65535.
constexpr int kMaxSearchNodes = 16384;

// The four corners of a rectangle of half sizes (hx, hz) centred on c and turned by yaw about Y.
void Corners(Vector3 c, float hx, float hz, float yawDegrees, float y, float out[12]) {
    // With hx 2, hz 1 and yaw 90, the corner (-2, -1) lands at (-1, 2) from the centre: the long
    // side now runs along Z. Build relies on the corners going round the rectangle in order, both
    // for its two triangles and for the convex outline of an obstacle.
    const float a = yawDegrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(a), sn = std::sin(a);
    const float local[4][2] = {{-hx, -hz}, {-hx, hz}, {hx, hz}, {hx, -hz}};
    for (int i = 0; i < 4; ++i) {
        // A turn about Y by yaw maps local (x, z) to (x cos + z sin, -x sin + z cos).
        out[i * 3 + 0] = c.x + local[i][0] * cs + local[i][1] * sn;
        out[i * 3 + 1] = y;
        out[i * 3 + 2] = c.z - local[i][0] * sn + local[i][1] * cs;
    }
}

// Keeps only the heading of the rotation and drops pitch and roll, since the shapes stay level.
// The angle grows from +Z towards +X, 90 being +X, which is the same direction Corners turns in.
float YawOf(const Transform& t) {
    const Vector3 f = t.Rotation() * Vector3::Forward();
    // An object facing straight up or down has no heading on the floor plane, so it counts as
    // unturned.
    if (f.x * f.x + f.z * f.z < 1e-12f) return 0;
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265358979f;
}

// Recast and Detour turn coordinates into integer cells, and converting NaN or infinity to an
// integer is undefined, so shapes and query points pass through this first.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Holds the intermediate results of one Build, so that a throw at any stage frees those made so
// far. The free functions accept null for the stages not reached.
struct RecastBuild {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* poly = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastBuild() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(poly);
        rcFreePolyMeshDetail(detail);
    }
};

}  // namespace

// What Build hands to the queries. The query object and the two buffers hold the state of a
// running search, so only one query may run on a Mesh at a time.
struct NavigationSystem::Mesh {
    dtNavMesh* navMesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    // Buffers of the path queries, kept between them.
    std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPathPolys);
    std::vector<float> straight;
    ~Mesh() {
        // The query points into the navigation mesh, so it goes first.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(navMesh);
    }
};

NavigationSystem::NavigationSystem(Runtime& runtime, NavBuildSettings settings)
    : runtime_(runtime), settings_(settings) {
    // Checked before any agent is touched, so a refused second system leaves the agents with the
    // one they have.
    if (Of(&runtime)) throw std::logic_error("this runtime already has a navigation system");
    // Agents enabled before the system existed join it now.
    for (NavMeshAgent* agent : runtime.FindObjectsOfType<NavMeshAgent>())
        if (agent->IsActiveAndEnabled() && !agent->system_) Register(agent);
}

NavigationSystem::~NavigationSystem() {
    // The agents outlive the system here, so their back pointers must not. The link is cleared
    // before ResetPath, which therefore runs with no system to call back into.
    for (NavMeshAgent* agent : agents_) {
        agent->system_ = nullptr;
        agent->ResetPath();
    }
}

NavigationSystem& NavigationSystem::AddTo(Runtime& runtime, NavBuildSettings settings) {
    return runtime.AddSystem<NavigationSystem>({FramePhase::Tweens}, runtime, settings);
}

void NavigationSystem::OnPhase(FramePhase, float dt) { Step(dt); }

NavigationSystem* NavigationSystem::Of(const Runtime* runtime) {
    return runtime ? runtime->FindSystem<NavigationSystem>() : nullptr;
}

bool NavigationSystem::IsBuilt() const { return mesh_ != nullptr; }

dtNavMesh* NavigationSystem::DetourNavMesh() const { return mesh_ ? mesh_->navMesh : nullptr; }

// The floor's size is taken as it stands: the object's scale does not stretch it, and of its
// rotation only the yaw counts.
NavFloorShape NavigationSystem::ShapeOf(const NavFloor& floor) {
    const Transform& t = floor.transform();
    return {t.Position(), floor.Size(), YawOf(t)};
}

void NavigationSystem::BuildFromScenes() {
    std::vector<NavFloorShape> floors;
    std::vector<NavObstacleShape> obstacles;
    for (NavFloor* floor : runtime_.FindObjectsOfType<NavFloor>()) {
        // The search can return components that are switched off, and these must not shape the
        // mesh.
        if (!floor->Enabled()) continue;
        floors.push_back(ShapeOf(*floor));
    }
    for (NavObstacle* obstacle : runtime_.FindObjectsOfType<NavObstacle>()) {
        if (!obstacle->Enabled()) continue;
        const Transform& t = obstacle->transform();
        // The centre goes through the whole transform, while the size is passed on unscaled and
        // turned by yaw alone.
        obstacles.push_back({t.TransformPoint(obstacle->Center()), obstacle->Size(), YawOf(t)});
    }
    Build(floors, obstacles);
}

void NavigationSystem::BuildFromScenes(const std::function<void()>& accept) {
    // mesh_ is null while the build runs and holds the new mesh by the time accept is called, so
    // accept can use the ordinary queries. The old mesh stays alive until this method returns, so
    // both are in memory for a while.
    std::unique_ptr<Mesh> previous = std::move(mesh_);
    try {
        BuildFromScenes();
        // An empty function accepts whatever was built.
        if (accept) accept();
    } catch (...) {
        mesh_ = std::move(previous);
        throw;
    }
}

// Turns the floors into voxels, cuts out the obstacles, shrinks the rest by the agent's radius,
// traces it into polygons and packs these into a single Detour tile. mesh_ is replaced in the last
// line only, so a throw from any stage leaves it as it was.
void NavigationSystem::Build(const std::vector<NavFloorShape>& floors, const std::vector<NavObstacleShape>& obstacles) {
    const NavBuildSettings& s = settings_;
    // Written as !(x > 0) so that NaN is refused along with zero and negatives. Radius and climb
    // may be zero.
    if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || s.agentRadius < 0 || s.agentMaxClimb < 0)
        throw NavMeshBuildError("navigation mesh: cell sizes and agent height must be positive");

    std::vector<float> verts;
    std::vector<int> tris;
    float bmin[3] = {0, 0, 0}, bmax[3] = {0, 0, 0};
    bool any = false;
    for (const NavFloorShape& f : floors) {
        // An unusable floor is skipped, and the build fails only when none is left.
        if (!Finite(f.center) || !(f.size.x > 0) || !(f.size.y > 0) || !std::isfinite(f.size.x) ||
            !std::isfinite(f.size.y) || !std::isfinite(f.yawDegrees))
            continue;
        float c[12];
        Corners(f.center, f.size.x / 2, f.size.y / 2, f.yawDegrees, f.center.y, c);
        // Each floor adds four vertices and two triangles that share a diagonal. The second floor
        // starts at base 4 and gets the triangles 4, 5, 6 and 4, 6, 7.
        const int base = static_cast<int>(verts.size() / 3);
        verts.insert(verts.end(), c, c + 12);
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) {
                const float v = c[i * 3 + k];
                bmin[k] = any ? std::min(bmin[k], v) : v;
                bmax[k] = any ? std::max(bmax[k], v) : v;
                any = true;
            }
    }
    if (!any) throw NavMeshBuildError("navigation mesh: no floor with a positive size to build on");
    // A lone floor at height 0 would give a box with no height. With an agent of 2 m the padding
    // makes it run from -1 to 3, which leaves room for the floor's voxels and for the clearance
    // above them.
    bmin[1] -= 1.0f;
    bmax[1] += s.agentHeight + 1.0f;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = 45;
    // Recast wants these three in cells. Height and radius round up and climb rounds down, so the
    // mesh never promises more than the agent can do. With the default settings the radius is 0.3
    // / 0.2 = 1.5, hence 2 cells, and agents keep 0.4 m.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Region areas are in cells: with 0.2 m cells, 4 is 0.16 square metres and 400 is 16. Separate
    // regions below the first are dropped, and those below the second are merged into a neighbour
    // where possible.
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 400;
    // Detour refuses polygons with more vertices than this constant.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = s.cellSize * 6;
    cfg.detailSampleMaxError = s.cellHeight;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Recast stores the clearance above a surface in 8 bits. A required height above 255 cells
    // could not be met, and no two cells would connect. An agent of 2 m with a cellHeight of 0.005
    // needs 400 cells and is refused here.
    if (cfg.walkableHeight > 255 || cfg.walkableClimb > 255)
        throw NavMeshBuildError("navigation mesh: agent height or climb is too many cells high; raise cellHeight");
    // The grid spans one box around all floors, so small floors far apart count with the space
    // between them. The limit equals 8192 x 8192 cells, about 1.6 km a side at 0.2 m. The product
    // is taken in 64 bits because it could overflow an int.
    if (static_cast<long long>(cfg.width) * cfg.height > 64LL * 1024 * 1024)
        throw NavMeshBuildError("navigation mesh: the floors are too large for the cell size");

    // False turns off Recast's logging and timers.
    rcContext ctx(false);
    RecastBuild b;
    b.solid = rcAllocHeightfield();
    if (!b.solid || !rcCreateHeightfield(&ctx, *b.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        throw NavMeshBuildError("navigation mesh: could not allocate the height field");
    const int vertCount = static_cast<int>(verts.size() / 3);
    const int triCount = static_cast<int>(tris.size() / 3);
    // Floors are flat by construction, so every triangle is walkable whatever its winding.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triCount), RC_WALKABLE_AREA);
    if (!rcRasterizeTriangles(&ctx, verts.data(), vertCount, tris.data(), areas.data(), triCount, *b.solid,
                              cfg.walkableClimb))
        throw NavMeshBuildError("navigation mesh: could not rasterize the floors");

    b.compact = rcAllocCompactHeightfield();
    if (!b.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *b.solid, *b.compact))
        throw NavMeshBuildError("navigation mesh: could not build the compact height field");

    // Obstacles are cut out before the erosion, so agents keep their radius from them as from floor edges.
    // A box blocks a floor surface from an agent's height below the box up to its top.
    for (const NavObstacleShape& o : obstacles) {
        // A broken obstacle is left out without failing the build. A negative size counts by its
        // absolute value.
        if (!Finite(o.center) || !Finite(o.size) || !std::isfinite(o.yawDegrees)) continue;
        const Vector3 size{std::fabs(o.size.x), std::fabs(o.size.y), std::fabs(o.size.z)};
        float c[12];
        Corners(o.center, size.x / 2, size.z / 2, o.yawDegrees, o.center.y, c);
        // With an agent of 2 m, a box 1 m high centred at 3 blocks surfaces from 0.5 to 3.5, so a
        // floor at 0 stays walkable under it. Centred at 0.5 it blocks from -2 to 1 and cuts that
        // floor.
        rcMarkConvexPolyArea(&ctx, c, 4, o.center.y - size.y / 2 - s.agentHeight, o.center.y + size.y / 2,
                             RC_NULL_AREA, *b.compact);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *b.compact))
        throw NavMeshBuildError("navigation mesh: could not erode the walkable area");
    // The regions grow along the distance field, so it has to be built first, and after the
    // erosion, whose result it measures.
    if (!rcBuildDistanceField(&ctx, *b.compact) ||
        !rcBuildRegions(&ctx, *b.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        throw NavMeshBuildError("navigation mesh: could not build the regions");
    b.contours = rcAllocContourSet();
    if (!b.contours || !rcBuildContours(&ctx, *b.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *b.contours))
        throw NavMeshBuildError("navigation mesh: could not build the contours");
    b.poly = rcAllocPolyMesh();
    if (!b.poly || !rcBuildPolyMesh(&ctx, *b.contours, cfg.maxVertsPerPoly, *b.poly))
        throw NavMeshBuildError("navigation mesh: could not build the polygons");
    // Caught here because Detour would refuse an empty mesh too, but without telling the reason.
    if (b.poly->npolys == 0)
        throw NavMeshBuildError(
            "navigation mesh: the floors have no walkable area (each is narrower than an agent, or covered by "
            "obstacles)");
    b.detail = rcAllocPolyMeshDetail();
    if (!b.detail ||
        !rcBuildPolyMeshDetail(&ctx, *b.poly, *b.compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *b.detail))
        throw NavMeshBuildError("navigation mesh: could not build the detail mesh");

    // Recast leaves the flags at zero, and with those the query filter would reject every polygon.
    for (int i = 0; i < b.poly->npolys; ++i) b.poly->flags[i] = b.poly->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = b.poly->verts;
    params.vertCount = b.poly->nverts;
    params.polys = b.poly->polys;
    params.polyAreas = b.poly->areas;
    params.polyFlags = b.poly->flags;
    params.polyCount = b.poly->npolys;
    params.nvp = b.poly->nvp;
    params.detailMeshes = b.detail->meshes;
    params.detailVerts = b.detail->verts;
    params.detailVertsCount = b.detail->nverts;
    params.detailTris = b.detail->tris;
    params.detailTriCount = b.detail->ntris;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    // The polygon vertices are cell offsets from the polygon mesh's own minimum corner, so Detour
    // needs that corner and the cell sizes to place them in the world.
    rcVcopy(params.bmin, b.poly->bmin);
    rcVcopy(params.bmax, b.poly->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The tree lets the nearest-polygon and box queries skip most of a large tile.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
        throw NavMeshBuildError("navigation mesh: Detour refused the polygons (too many vertices for one tile?)");

    // From here on the unique_ptr frees the Detour objects when a later step throws.
    auto mesh = std::make_unique<Mesh>();
    mesh->navMesh = dtAllocNavMesh();
    if (!mesh->navMesh) {
        dtFree(data);
        throw NavMeshBuildError("navigation mesh: could not allocate the Detour mesh");
    }
    // With DT_TILE_FREE_DATA the mesh takes ownership of data, but only if init succeeds. On
    // failure it is still ours to free.
    if (dtStatusFailed(mesh->navMesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        throw NavMeshBuildError("navigation mesh: could not initialise the Detour mesh");
    }
    mesh->query = dtAllocNavMeshQuery();
    if (!mesh->query || dtStatusFailed(mesh->query->init(mesh->navMesh, kMaxSearchNodes)))
        throw NavMeshBuildError("navigation mesh: could not initialise the path query");
    mesh->filter.setIncludeFlags(0xffff);
    mesh->filter.setExcludeFlags(0);
    mesh_ = std::move(mesh);
}

// Collects the polygons in a box around the turned rectangle, then tests each exactly, since the
// box also takes in ground beside a turned floor.
bool NavigationSystem::HasWalkableArea(const NavFloorShape& floor) const {
    if (!mesh_ || !Finite(floor.center) || !std::isfinite(floor.yawDegrees)) return false;
    const float hx = floor.size.x / 2, hz = floor.size.y / 2;
    if (!(hx > 0) || !(hz > 0)) return false;
    const float a = floor.yawDegrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(a), sn = std::sin(a);
    const float center[3] = {floor.center.x, floor.center.y, floor.center.z};
    // Half extents of the upright box around the rectangle: hx 2 and hz 1 at yaw 90 give 1 along X
    // and 2 along Z. The height reaches one climb plus a cell, 0.42 m by default, so that a floor
    // on another storey does not count.
    const float half[3] = {std::fabs(hx * cs) + std::fabs(hz * sn), settings_.agentMaxClimb + settings_.cellHeight,
                           std::fabs(hx * sn) + std::fabs(hz * cs)};
    constexpr int kMaxPolys = 512;
    dtPolyRef refs[kMaxPolys];
    int count = 0;
    if (dtStatusFailed(mesh_->query->queryPolygons(center, half, &mesh_->filter, refs, &count, kMaxPolys)))
        return false;
    // Two convex shapes overlap when no axis separates them (the rectangle's two and the polygon's edge normals);
    // an overlap thinner than this along any axis is a neighbour's polygon touching the edge.
    constexpr float kMinOverlap = 0.05f;
    for (int i = 0; i < count; ++i) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        if (dtStatusFailed(mesh_->navMesh->getTileAndPolyByRef(refs[i], &tile, &poly))) continue;
        // The polygon in the floor's own frame, where the floor is [-hx, hx] x [-hz, hz].
        std::vector<std::pair<float, float>> local;
        for (int k = 0; k < poly->vertCount; ++k) {
            const float* v = &tile->verts[poly->verts[k] * 3];
            const float dx = v[0] - floor.center.x, dz = v[2] - floor.center.z;
            // The inverse of the turn in Corners. At yaw 90 a point 1 m along world X comes out at
            // local (0, 1).
            local.emplace_back(dx * cs - dz * sn, dx * sn + dz * cs);
        }
        // Fewer than three points enclose no area.
        if (local.size() < 3) continue;
        // Projects both shapes on an axis and compares the intervals. With hx 2, a polygon from x
        // 1.97 to 5 overlaps by 0.03 and does not count, while one from 1.5 overlaps by 0.5 and
        // does. The axis must have length 1 for the result to be in metres.
        auto overlaps = [&](float ax, float az) {
            float lo = std::numeric_limits<float>::infinity(), hi = -lo;
            for (const auto& [x, z] : local) {
                const float p = x * ax + z * az;
                lo = std::min(lo, p);
                hi = std::max(hi, p);
            }
            const float r = std::fabs(ax) * hx + std::fabs(az) * hz;
            return std::min(hi, r) - std::max(lo, -r) > kMinOverlap;
        };
        bool separated = !overlaps(1, 0) || !overlaps(0, 1);
        for (std::size_t k = 0; k < local.size() && !separated; ++k) {
            const auto& [x0, z0] = local[k];
            const auto& [x1, z1] = local[(k + 1) % local.size()];
            const float ex = x1 - x0, ez = z1 - z0, len = std::sqrt(ex * ex + ez * ez);
            // The edge's normal, scaled to length 1. An edge of almost no length has no usable
            // direction and is passed over.
            if (len > 1e-6f) separated = !overlaps(-ez / len, ex / len);
        }
        if (!separated) return true;
    }
    return false;
}

bool NavigationSystem::SamplePosition(Vector3 position, Vector3& onMesh) {
    if (!mesh_ || !Finite(position)) return false;
    const float p[3] = {position.x, position.y, position.z};
    const float ext[3] = {settings_.queryExtents.x, settings_.queryExtents.y, settings_.queryExtents.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when nothing lies within the extents, so both
    // are checked. onMesh is left alone on failure.
    if (dtStatusFailed(mesh_->query->findNearestPoly(p, ext, &mesh_->filter, &ref, nearest)) || ref == 0) return false;
    onMesh = {nearest[0], nearest[1], nearest[2]};
    return true;
}

bool NavigationSystem::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) {
    // Cleared first, so that each early return leaves an empty, invalid path even when the caller
    // reuses the object.
    path.corners_.clear();
    path.status_ = NavMeshPathStatus::PathInvalid;
    if (!mesh_ || !Finite(from) || !Finite(to)) return false;
    dtNavMeshQuery& q = *mesh_->query;
    const dtQueryFilter& filter = mesh_->filter;
    const float ext[3] = {settings_.queryExtents.x, settings_.queryExtents.y, settings_.queryExtents.z};
    const float a[3] = {from.x, from.y, from.z};
    const float b[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (dtStatusFailed(q.findNearestPoly(a, ext, &filter, &startRef, start)) || startRef == 0) return false;
    if (dtStatusFailed(q.findNearestPoly(b, ext, &filter, &endRef, end)) || endRef == 0) return false;

    std::vector<dtPolyRef>& polys = mesh_->polys;
    int polyCount = 0;
    // When the end is out of reach, the search still succeeds and returns the way to the polygon
    // it found nearest to it. The last polygon therefore tells whether the path arrives.
    const dtStatus found = q.findPath(startRef, endRef, start, end, &filter, polys.data(), &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) return false;
    bool complete = polys[static_cast<std::size_t>(polyCount - 1)] == endRef && !dtStatusDetail(found, DT_PARTIAL_RESULT);
    if (polys[static_cast<std::size_t>(polyCount - 1)] != endRef) {
        // The end cannot be reached: walk to the point of the last reachable polygon nearest to it.
        float clamped[3];
        if (dtStatusFailed(q.closestPointOnPoly(polys[static_cast<std::size_t>(polyCount - 1)], end, clamped, nullptr)))
            return false;
        rcVcopy(end, clamped);
        complete = false;
    }
    // Room for the start, the end and one turn at each edge between polygons: 3 polygons get 5
    // places.
    const int maxCorners = polyCount + 2;
    std::vector<float>& straight = mesh_->straight;
    straight.resize(static_cast<std::size_t>(maxCorners) * 3);
    int cornerCount = 0;
    if (dtStatusFailed(q.findStraightPath(start, end, polys.data(), polyCount, straight.data(), nullptr, nullptr,
                                          &cornerCount, maxCorners)) ||
        cornerCount == 0)
        return false;
    path.corners_.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.corners_.push_back({straight[i * 3 + 0], straight[i * 3 + 1], straight[i * 3 + 2]});
    path.status_ = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

// Safe to repeat for the same system. An agent belongs to one system at a time, and slot_ is its
// index in agents_, which lets Unregister find it without a search.
void NavigationSystem::Register(NavMeshAgent* agent) {
    if (agent->system_ == this) return;
    if (agent->system_) agent->system_->Unregister(agent);
    agent->system_ = this;
    agent->slot_ = agents_.size();
    agents_.push_back(agent);
}

void NavigationSystem::Unregister(NavMeshAgent* agent) {
    if (agent->system_ != this) return;
    const std::size_t slot = agent->slot_;
    // The last agent moves into the gap and takes over its slot: removing A from A, B, C leaves C,
    // B. The order of agents_ is therefore not the order of registration. For the last agent
    // itself this changes nothing.
    agents_[slot] = agents_.back();
    agents_[slot]->slot_ = slot;
    agents_.pop_back();
    // A waiting request must go too, or Step would use the pointer after the agent has left.
    requests_.erase(std::remove(requests_.begin(), requests_.end(), agent), requests_.end());
    agent->system_ = nullptr;
}

void NavigationSystem::RequestPath(NavMeshAgent* agent) {
    // Asking again before the next step keeps the agent's first place in the queue. Step reads
    // destination_ when it answers, so one entry is enough.
    if (std::find(requests_.begin(), requests_.end(), agent) == requests_.end()) requests_.push_back(agent);
}

void NavigationSystem::Step(float dt) {
    if (!requests_.empty()) {
        std::vector<NavMeshAgent*> requests;
        // The list is swapped out first, so a request made while these are answered waits for the
        // next step and does not disturb the loop.
        requests.swap(requests_);
        NavMeshPath path;
        for (NavMeshAgent* agent : requests) {
            if (!agent->pathPending_) continue;  // reset or given a path since it asked
            agent->pathPending_ = false;
            // A partial path is followed as well, and only a failed query drops the agent's path.
            if (CalculatePath(agent->transform().Position(), agent->destination_, path))
                agent->Follow(path.corners_, path.status_);
            else
                agent->ResetPath();
        }
    }
    // Runs after the answers, so an agent walks its new path in the same step.
    for (NavMeshAgent* agent : agents_) agent->Advance(dt);
}

}  // namespace Engine
