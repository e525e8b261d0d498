// Rotation arithmetic.
#include "engine/Math/Math.h"

namespace Engine {
namespace {
// Builds, composes, applies and blends rotations held as unit quaternions. Angles come in and go
// out in degrees and become radians just for the trigonometry. Euler and LookRotation are built on
// AxisAngle, while EulerAngles undoes the exact factor order of Euler, so those two must change
// together.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

Quaternion AxisAngle(Vector3 axis, float degrees) {
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

// Adding before subtracting matters: -1e-9 + 360 rounds to 360.0f, which the second loop brings
// back to 0, so a finite angle ends in [0, 360).
float NormalizeAngle(float a) {
    while (a < 0) a += 360.0f;
    while (a >= 360.0f) a -= 360.0f;
    return a;
}
}  // namespace

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::Euler(Vector3 d) {
    return AxisAngle({0, 1, 0}, d.y) * AxisAngle({1, 0, 0}, d.x) * AxisAngle({0, 0, 1}, d.z);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler() for the Y-X-Z order.
    float sinX = 2.0f * (w * x - y * z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sinX = sinX > 1 ? 1 : (sinX < -1 ? -1 : sinX);
    float ex = std::asin(sinX);
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
    return {NormalizeAngle(ex * kRadToDeg), NormalizeAngle(ey * kRadToDeg), NormalizeAngle(ez * kRadToDeg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward) {
    if (forward.x * forward.x + forward.z * forward.z < 1e-12f) return Identity();
    // Height is ignored: forward (1, 5, 0) gives atan2(1, 0), a yaw of 90 degrees.
    float yaw = std::atan2(forward.x, forward.z) * kRadToDeg;
    return AxisAngle({0, 1, 0}, yaw);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so flipping one endpoint makes the blend take the shorter
    // arc.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // For nearly equal inputs sin(theta) approaches 0 and the divisions below lose precision, so
    // blend linearly and restore unit length.
    if (dot > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
        float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
        return {r.x / n, r.y / n, r.z / n, r.w / n};
    }
    float theta = std::acos(dot);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

}  // namespace Engine
