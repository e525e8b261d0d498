// Affine matrix arithmetic.
#include "engine/Math/Matrix4x4.h"

#include <cmath>

namespace Engine {

namespace {
// Columns of the rotation matrix of a unit quaternion.
void RotationMatrix(Quaternion q, float r[3][3]) {
    // These products stand for a rotation only if q has unit length; otherwise the matrix also
    // distorts. For 90 degrees about Y, y and w are about 0.7071, so yy and wy are 0.5 and the
    // third column becomes (1, 0, 0): forward turns to +X.
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r[0][0] = 1 - 2 * (yy + zz);
    r[0][1] = 2 * (xy - wz);
    r[0][2] = 2 * (xz + wy);
    r[1][0] = 2 * (xy + wz);
    r[1][1] = 1 - 2 * (xx + zz);
    r[1][2] = 2 * (yz - wx);
    r[2][0] = 2 * (xz - wy);
    r[2][1] = 2 * (yz + wx);
    r[2][2] = 1 - 2 * (xx + yy);
}
}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    float r[3][3];
    RotationMatrix(rotation, r);
    const float s[3] = {scale.x, scale.y, scale.z};
    const float t[3] = {position.x, position.y, position.z};
    Matrix4x4 out;
    for (int row = 0; row < 3; ++row) {
        // Scale multiplies whole columns, which makes it act before the rotation, along the
        // object's own axes. The bottom row keeps the identity values out started with.
        for (int col = 0; col < 3; ++col) out.m[row][col] = r[row][col] * s[col];
        out.m[row][3] = t[row];
    }
    return out;
}

Matrix4x4 Matrix4x4::InverseTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // S^-1 * R^T * T(-p): row i of R^T is column i of R, divided by scale i.
    float r[3][3];
    RotationMatrix(rotation, r);
    auto safe = [](float v) { return v == 0 ? 1.0f : v; };
    const float s[3] = {safe(scale.x), safe(scale.y), safe(scale.z)};
    const float t[3] = {position.x, position.y, position.z};
    Matrix4x4 out;
    for (int row = 0; row < 3; ++row) {
        float translated = 0;
        for (int col = 0; col < 3; ++col) {
            out.m[row][col] = r[col][row] / s[row];
            // Uses the element just stored, so the translation is already unrotated and unscaled.
            // With position x 10, scale 2 and no rotation, the row is x * 0.5 - 5, which maps 12
            // back to 1.
            translated -= out.m[row][col] * t[col];
        }
        out.m[row][3] = translated;
    }
    return out;
}

// The right operand is applied to a point first, so a parent's matrix goes on the left of its
// child's.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 out;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            out.m[row][col] = m[row][0] * o.m[0][col] + m[row][1] * o.m[1][col] + m[row][2] * o.m[2][col] +
                              m[row][3] * o.m[3][col];
    return out;
}

// Exact comparison without tolerance; a matrix holding a NaN is not even equal to itself.
bool Matrix4x4::operator==(const Matrix4x4& o) const {
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (m[row][col] != o.m[row][col]) return false;
    return true;
}

// Works on any invertible linear part, including the shear that arises when rotations and uneven
// scales are multiplied together, which InverseTRS cannot describe. The bottom row is not read and
// is taken as 0 0 0 1.
Matrix4x4 Matrix4x4::AffineInverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    // First row of the adjugate; c00 is shared with the determinant, expanded along the first row.
    const float c00 = e * i - f * h, c01 = c * h - b * i, c02 = b * f - c * e;
    const float det = a * c00 + b * (f * g - d * i) + c * (d * h - e * g);
    // Only an exact 0 counts as singular, so a tiny determinant still yields a very large inverse.
    // An overflowed or NaN determinant also gives the identity.
    if (det == 0 || !std::isfinite(det)) return Identity();
    const float k = 1.0f / det;
    float inv[3][3] = {{c00 * k, c01 * k, c02 * k},
                       {(f * g - d * i) * k, (a * i - c * g) * k, (c * d - a * f) * k},
                       {(d * h - e * g) * k, (b * g - a * h) * k, (a * e - b * d) * k}};
    Matrix4x4 out;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) out.m[row][col] = inv[row][col];
        // Undoes the translation after the linear part: the new offset is -(inverse * old offset).
        out.m[row][3] = -(inv[row][0] * m[0][3] + inv[row][1] * m[1][3] + inv[row][2] * m[2][3]);
    }
    return out;
}

}  // namespace Engine
