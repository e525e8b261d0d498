// Affine matrices: built from position, rotation and scale they map points as the rotation and scale do, and
// their inverses undo them.
#include <gtest/gtest.h>

#include "engine/Math/Matrix4x4.h"

namespace {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

const TrsCase kCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{3, -2, 5}, {0, 90, 0}, {1, 1, 1}},
    {{1, 2, 3}, {30, 45, 60}, {2, 0.5f, 3}},
    {{-7, 0.25f, 4}, {0, 0, 135}, {-1, 2, 1}},
};

TEST(Matrix4x4Test, TrsMapsPointsAsScaleThenRotationThenTranslation) {
    for (const TrsCase& c : kCases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        for (Vector3 p : {Vector3{1, 0, 0}, Vector3{0, 2, -1}, Vector3{-3, 4, 5}}) {
            ExpectNear(m.MultiplyPoint(p), q * Vector3::Scale(p, c.scale) + c.position);
            ExpectNear(m.MultiplyVector(p), q * Vector3::Scale(p, c.scale));
        }
        ExpectNear(m.Translation(), c.position, 0);
    }
}

TEST(Matrix4x4Test, InversesUndoTheMapping) {
    for (const TrsCase& c : kCases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        const Matrix4x4 inverse = Matrix4x4::InverseTRS(c.position, q, c.scale);
        const Matrix4x4 general = m.AffineInverse();
        for (Vector3 p : {Vector3{1, 0, 0}, Vector3{0, 2, -1}, Vector3{-3, 4, 5}}) {
            ExpectNear(inverse.MultiplyPoint(m.MultiplyPoint(p)), p);
            ExpectNear(general.MultiplyPoint(m.MultiplyPoint(p)), p);
        }
    }
    // A product of two such matrices is undone by the product of the inverses in reverse order.
    const Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler({10, 20, 30}), {2, 2, 2});
    const Matrix4x4 b = Matrix4x4::TRS({-4, 0, 1}, Quaternion::Euler({0, 0, 90}), {1, 3, 1});
    const Matrix4x4 ab = a * b;
    const Matrix4x4 abInverse = Matrix4x4::InverseTRS({-4, 0, 1}, Quaternion::Euler({0, 0, 90}), {1, 3, 1}) *
                                Matrix4x4::InverseTRS({1, 2, 3}, Quaternion::Euler({10, 20, 30}), {2, 2, 2});
    ExpectNear(abInverse.MultiplyPoint(ab.MultiplyPoint({5, -6, 7})), {5, -6, 7});
    ExpectNear(ab.MultiplyPoint({5, -6, 7}), a.MultiplyPoint(b.MultiplyPoint({5, -6, 7})));
}

TEST(Matrix4x4Test, AnAxisScaledToNothingIsLeftUnscaledOnTheWayBack) {
    const Matrix4x4 inverse = Matrix4x4::InverseTRS({10, 0, 0}, Quaternion::Identity(), {0, 2, 1});
    ExpectNear(inverse.MultiplyPoint({13, 4, 5}), {3, 2, 5});
    // The general inverse of a flattened matrix has nothing to undo: it is the identity, never infinities.
    const Matrix4x4 flat = Matrix4x4::TRS({10, 0, 0}, Quaternion::Identity(), {0, 2, 1});
    EXPECT_EQ(flat.AffineInverse(), Matrix4x4::Identity());
}

}  // namespace
