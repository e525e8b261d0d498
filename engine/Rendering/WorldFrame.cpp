// Projection, flat shading and painter's ordering of the world's shapes.
#include "engine/Rendering/WorldFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Transform.h"
#include "engine/World/Camera.h"

namespace Engine {
namespace {

// Towards the light: from above, a little to the left and in front, so a box's top, front and sides differ.
const Vector3 kLight = Vector3{-0.5f, 1.0f, -0.7f}.Normalized();
// The share of the base colour left on a face turned away from the light: a red of 0.5 becomes
// 0.21 there, and stays 0.5 on a face pointing straight at it.
constexpr float kAmbient = 0.42f;

// Twice the signed area of the triangle o, a, b: positive when they turn counter-clockwise with y
// up, zero when they lie on a line. (0,0), (1,0), (0,1) gives 1.
float Cross2(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross2(a, b, p) >= 0 && Cross2(b, c, p) >= 0 && Cross2(c, a, p) >= 0;
}

}  // namespace

Color ShadeFace(Color base, Vector3 normal) {
    const float lit = kAmbient + (1 - kAmbient) * std::max(0.0f, Vector3::Dot(normal.Normalized(), kLight));
    return {base.r * lit, base.g * lit, base.b * lit, base.a};
}

void BoxCorners(Vector3 center, Vector3 size, Vector3 (&out)[8]) {
    const Vector3 h = size * 0.5f;
    for (int i = 0; i < 8; ++i)
        out[i] = {center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                  center.z + ((i & 4) ? h.z : -h.z)};
}

// Cuts off one convex corner at a time until three are left, giving n - 2 triangles for n points,
// the fan fallback included. The unit square (0,0), (1,0), (1,1), (0,1) first loses corner 0 as
// 3,0,1 and ends with 1,2,3. Fewer than three points give an empty result.
std::vector<int> Triangulate(const std::vector<Vector2>& points) {
    std::vector<int> out;
    const int n = static_cast<int>(points.size());
    if (n < 3) return out;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const Vector2 a = points[i], b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    std::vector<int> ring(n);
    // The corner tests below assume this winding, so a clockwise outline is walked backwards; the
    // indices still refer to the caller's points.
    for (int i = 0; i < n; ++i) ring[i] = area >= 0 ? i : n - 1 - i;  // counter-clockwise
    while (ring.size() > 3) {
        const int m = static_cast<int>(ring.size());
        bool clipped = false;
        for (int i = 0; i < m && !clipped; ++i) {
            const int ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
            const Vector2 a = points[ia], b = points[ib], c = points[ic];
            if (Cross2(a, b, c) <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (int j : ring)
                if (j != ia && j != ib && j != ic && InTriangle(points[j], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + i);
            clipped = true;
        }
        // A self-crossing or degenerate outline has no ear left: the rest is drawn as a fan.
        if (!clipped) {
            for (std::size_t i = 1; i + 1 < ring.size(); ++i) out.insert(out.end(), {ring[0], ring[i], ring[i + 1]});
            return out;
        }
    }
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

// Position, rotation and scales are copied here, so Project does not see a camera moved later in
// the frame. The clip planes are read through the kept pointer, so the camera must outlive the use
// of the frame.
void WorldFrame::Begin(const Camera& camera, float targetWidth, float targetHeight) {
    camera_ = &camera;
    vertices_.clear();
    items_.clear();
    labels_.clear();
    open_ = false;
    height_ = targetHeight;
    forward_ = camera.transform().Forward();
    scaleX_ = targetWidth / camera.PixelWidth();
    scaleY_ = targetHeight / camera.PixelHeight();
    // The camera's view taken once per frame: every shape projects many points.
    const Transform& t = camera.transform();
    origin_ = t.Position();
    inverse_ = t.Rotation().Inverse();
    // The orthographic size is half the view's height in world units: 600 pixels at size 5 give 60
    // pixels per unit.
    pixelsPerUnit_ = camera.PixelHeight() / (2 * camera.OrthographicSize());
    halfWidth_ = camera.PixelWidth() / 2;
    halfHeight_ = camera.PixelHeight() / 2;
}

// The view is orthographic, so depth does not change x or y. Camera space has y up and the target
// has y down, hence the subtraction from the height: at 60 pixels per unit in a 600 pixel view and
// target, a point 1 unit above the centre lands at 600 - (300 + 60) = 240.
Vector3 WorldFrame::Project(Vector3 world) const {
    const Vector3 local = inverse_ * (world - origin_);
    return {(halfWidth_ + local.x * pixelsPerUnit_) * scaleX_,
            height_ - (halfHeight_ + local.y * pixelsPerUnit_) * scaleY_, local.z};
}

bool WorldFrame::InDepthRange(float depth) const {
    return depth >= camera_->NearClipPlane() && depth <= camera_->FarClipPlane();
}

// An item's vertices are one unbroken run starting at the current end of vertices_, so only the
// last item can be open.
void WorldFrame::BeginItem(float depth) {
    EndItem();
    items_.push_back({depth, vertices_.size(), 0, -1});
    open_ = true;
}

void WorldFrame::AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    // Triangles added with no open item get one at depth 0, which sorts in front of everything at
    // a positive depth.
    if (!open_) BeginItem(0);
    vertices_.push_back({a, color});
    vertices_.push_back({b, color});
    vertices_.push_back({c, color});
    items_.back().vertexCount += 3;
}

void WorldFrame::AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color) {
    AddTriangle(a, b, c, color);
    AddTriangle(a, c, d, color);
}

// An item that received no triangles is removed, as happens when each face of a box is culled.
void WorldFrame::EndItem() {
    if (open_ && items_.back().vertexCount == 0) items_.pop_back();
    open_ = false;
}

void WorldFrame::AddLabel(float depth, WorldLabelItem label) {
    // Closing first keeps later triangles from being counted on the label's item, which has no
    // vertices.
    EndItem();
    labels_.push_back(std::move(label));
    items_.push_back({depth, vertices_.size(), 0, static_cast<int>(labels_.size()) - 1});
}

void WorldFrame::AddBox(const Vector3 (&corners)[8], Color color) {
    Vector3 center;
    for (const Vector3& c : corners) center += c;
    const float depth = Project(center / 8).z;
    if (!InDepthRange(depth)) return;
    BeginItem(depth);
    AddBoxFaces(corners, color);
    EndItem();
}

// With no perspective, one view direction decides visibility for all faces. The visible faces of a
// single box do not overlap on screen, so their order is free; several boxes in one item are
// painted in the order of the calls.
void WorldFrame::AddBoxFaces(const Vector3 (&corners)[8], Color color) {
    // Corners go around each face, so the second and fourth are neighbours of the first and span
    // its plane. The faces are -x, +x, -y, +y, -z, +z in the box's own axes.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    Vector3 center;
    for (const Vector3& c : corners) center += c;
    center = center / 8;
    Vector2 screen[8];
    for (int i = 0; i < 8; ++i) {
        const Vector3 p = Project(corners[i]);
        screen[i] = {p.x, p.y};
    }
    for (const auto& f : kFaces) {
        const Vector3 a = corners[f[0]], b = corners[f[1]], d = corners[f[3]];
        Vector3 normal = Vector3::Cross(b - a, d - a).Normalized();
        if (normal == Vector3{}) continue;  // a face squeezed to a line
        const Vector3 out = (corners[f[0]] + corners[f[1]] + corners[f[2]] + corners[f[3]]) / 4 - center;
        // The winding in the table is not relied on: the normal is flipped to point away from the
        // centre, which also holds for rotated or mirrored corners.
        if (Vector3::Dot(normal, out) < 0) normal = -normal;
        // A box flat along this axis shows this face from either side.
        if (out.SqrMagnitude() < 1e-12f && Vector3::Dot(normal, forward_) > 0) normal = -normal;
        // Turned away from the camera, or seen edge-on (within rounding), which would only add slivers.
        if (Vector3::Dot(normal, forward_) > -1e-4f) continue;
        AddQuad(screen[f[0]], screen[f[1]], screen[f[2]], screen[f[3]], ShadeFace(color, normal));
    }
}

void WorldFrame::AddPolygon(const std::vector<Vector3>& points, const std::vector<int>& triangles, Color color) {
    if (points.size() < 3 || triangles.empty()) return;
    float depth = -INFINITY;
    std::vector<Vector2> screen;
    screen.reserve(points.size());
    for (const Vector3& w : points) {
        const Vector3 p = Project(w);
        depth = std::max(depth, p.z);
        screen.push_back({p.x, p.y});
    }
    // The test uses the farthest point alone, and the polygon is kept or dropped whole, never cut
    // at a clip plane.
    if (!InDepthRange(depth)) return;
    // Newell's normal of the outline, turned towards the camera: both sides of a floor show.
    Vector3 normal;
    // Summing over all edges works even when the first three points lie on one line. The length is
    // twice the area, 2 for a unit square, which is harmless since only the sign is used here and
    // ShadeFace normalizes.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector3 a = points[i], b = points[(i + 1) % points.size()];
        normal += Vector3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    if (Vector3::Dot(normal, forward_) > 0) normal = -normal;
    const Color shaded = ShadeFace(color, normal);
    BeginItem(depth);
    // One or two indices left over at the end are ignored: seven make two triangles.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const int n = static_cast<int>(screen.size());
        // A triangle with an index outside the points is skipped and the others are still drawn.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        AddTriangle(screen[a], screen[b], screen[c], shaded);
    }
    EndItem();
}

void WorldFrame::SortFarToNear() {
    // Must come before the sort, since afterwards items_.back() may be a different item. Only
    // items move; their indices into vertices_ and labels_ stay correct.
    EndItem();
    std::stable_sort(items_.begin(), items_.end(),
                     [](const WorldItem& a, const WorldItem& b) { return a.depth > b.depth; });
}

}  // namespace Engine
