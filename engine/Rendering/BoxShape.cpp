// A box's corners through its object's transform. A long box (a wall, a platform edge) is drawn as pieces along
// its length, each sorted on its own: sorted whole by its centre, a wall would cover a person standing in front of
// its far end.
#include "engine/Rendering/BoxShape.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Transform.h"
#include "engine/Rendering/WorldFrame.h"

namespace Engine {
namespace {

constexpr float kPieceLength = 4;  // world units
constexpr int kMaxPiecesPerAxis = 16;

int Pieces(float length) {
    if (!(length > kPieceLength * 1.5f)) return 1;
    return std::min(kMaxPiecesPerAxis, static_cast<int>(std::ceil(length / kPieceLength)));
}

}  // namespace

void BoxShape::AppendTo(WorldFrame& frame, const Camera&) const {
    const Transform& t = transform();
    // Pieces along the local horizontal axes, by the lengths in the world (scales count).
    const Vector3 hx{size_.x / 2, 0, 0}, hz{0, 0, size_.z / 2};
    const int nx = Pieces((t.TransformPoint(center_ + hx) - t.TransformPoint(center_ - hx)).Magnitude());
    const int nz = Pieces((t.TransformPoint(center_ + hz) - t.TransformPoint(center_ - hz)).Magnitude());
    const Vector3 piece{size_.x / nx, size_.y, size_.z / nz};
    Vector3 corners[8];
    for (int ix = 0; ix < nx; ++ix)
        for (int iz = 0; iz < nz; ++iz) {
            const Vector3 c{center_.x - size_.x / 2 + piece.x * (ix + 0.5f), center_.y,
                            center_.z - size_.z / 2 + piece.z * (iz + 0.5f)};
            BoxCorners(c, piece, corners);
            for (Vector3& corner : corners) corner = t.TransformPoint(corner);
            frame.AddBox(corners, color_);
        }
}

}  // namespace Engine
