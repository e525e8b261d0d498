// Affine 4x4 matrix (column vectors, row-major storage) for the transform hierarchy: translate-rotate-scale,
// composition, point and direction mapping, and the inverse of such a matrix.
#pragma once

#include "engine/Math/Math.h"

namespace Engine {

struct Matrix4x4 {
    // m[row][col]; the last row stays 0 0 0 1 for the matrices built here.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4x4 Identity() { return {}; }
    // Scales, then rotates, then translates a point.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // The inverse of TRS(position, rotation, scale); an axis scaled by 0 is left unscaled instead of dividing by 0.
    static Matrix4x4 InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    bool operator==(const Matrix4x4& o) const;

    Vector3 MultiplyPoint(Vector3 p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    // Direction mapping: the translation is left out.
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Vector3 Translation() const { return {m[0][3], m[1][3], m[2][3]}; }
    // Inverse of an affine matrix (rotation, scale and translation, as TRS products are); the identity when the
    // linear part is singular.
    Matrix4x4 AffineInverse() const;
};

}  // namespace Engine
