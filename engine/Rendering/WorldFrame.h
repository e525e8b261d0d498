// One frame of the world as seen by a camera: coloured triangles in target pixels (origin at the upper left,
// as the drawing libraries count) and labels, each item with its depth, ordered far to near for drawing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Math/Math.h"

namespace Engine {

class Camera;

struct WorldVertex {
    Vector2 position;
    Color color;
};

struct WorldLabelItem {
    Vector2 position;  // the centre of the text
    std::string text;
    Color color;
    float fontSize = 0;
    std::string icon;  // a glyph of the icon font (UTF-8) drawn before the text, or empty
};

struct WorldItem {
    float depth = 0;              // distance in front of the camera; larger is farther
    std::size_t firstVertex = 0;  // into Vertices(); three per triangle
    std::size_t vertexCount = 0;
    int label = -1;  // into Labels(), or -1
};

// The fixed light of the world: faces turned towards it are brighter.
Color ShadeFace(Color base, Vector3 normal);

class WorldFrame {
public:
    // Target size in pixels; the camera's pixel view is scaled onto it.
    WorldFrame(const Camera& camera, float targetWidth, float targetHeight) {
        Begin(camera, targetWidth, targetHeight);
    }
    // Nothing to draw until Begin.
    WorldFrame() = default;
    // Starts a new frame, keeping the storage of the last one (a frame of a busy station is a few megabytes).
    void Begin(const Camera& camera, float targetWidth, float targetHeight);

    // Projects a world point to target pixels (upper-left origin); z is the camera depth.
    Vector3 Project(Vector3 world) const;
    const Camera& GetCamera() const { return *camera_; }
    // Whether a point at this depth lies between the camera's clip planes.
    bool InDepthRange(float depth) const;

    // Items are opened, filled with triangles, then closed.
    void BeginItem(float depth);
    void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color);
    void AddQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color color);
    void EndItem();
    void AddLabel(float depth, WorldLabelItem label);

    // The visible faces of a box given by its eight corners in world space (the order of BoxCorners),
    // flat-shaded by the fixed light, as one item at the depth of its centre.
    void AddBox(const Vector3 (&corners)[8], Color color);
    // The same faces into the item that is open (several boxes drawn as one item).
    void AddBoxFaces(const Vector3 (&corners)[8], Color color);
    // A flat polygon: its world points and its triangles (indices, three each). It sorts by its farthest point,
    // so a floor is drawn before what stands on it.
    void AddPolygon(const std::vector<Vector3>& points, const std::vector<int>& triangles, Color color);

    // Far to near, stable for equal depths.
    void SortFarToNear();

    const std::vector<WorldVertex>& Vertices() const { return vertices_; }
    const std::vector<WorldItem>& Items() const { return items_; }
    const std::vector<WorldLabelItem>& Labels() const { return labels_; }

private:
    const Camera* camera_ = nullptr;
    float scaleX_ = 1, scaleY_ = 1, height_ = 0;
    Vector3 origin_;
    Quaternion inverse_;
    float pixelsPerUnit_ = 1, halfWidth_ = 0, halfHeight_ = 0;
    Vector3 forward_;
    std::vector<WorldVertex> vertices_;
    std::vector<WorldItem> items_;
    std::vector<WorldLabelItem> labels_;
    bool open_ = false;
};

// Corners of an axis box of the given centre and size: bit 0 of the index picks +x, bit 1 +y, bit 2 +z.
void BoxCorners(Vector3 center, Vector3 size, Vector3 (&out)[8]);

// The triangles of a simple polygon (indices into points, three per triangle), by ear clipping; either winding.
std::vector<int> Triangulate(const std::vector<Vector2>& points);

}  // namespace Engine

namespace Engine {

// Every enabled world drawable on an active object, added to the frame and sorted far to near.
void CollectWorld(WorldFrame& frame);

}  // namespace Engine
