// Ray casts: every hit nearest first, turned and scaled boxes, spheres, and what is not hit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/Runtime.h"
#include "engine/World/BoxCollider.h"
#include "engine/World/Physics.h"
#include "engine/World/SphereCollider.h"

namespace {

using Engine::Physics;
using Engine::Ray;
using Engine::Vector3;

class PhysicsTest : public ::testing::Test {
protected:
    Engine::BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size, Vector3 euler = {}) {
        Engine::GameObject* o = runtime.CreateObject(name);
        o->transform().SetPosition(at);
        o->transform().SetEulerAngles(euler);
        auto* box = o->AddComponent<Engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    Engine::SphereCollider* Sphere(const std::string& name, Vector3 at, float radius) {
        auto* s = runtime.CreateObject(name)->AddComponent<Engine::SphereCollider>();
        s->transform().SetPosition(at);
        s->SetRadius(radius);
        return s;
    }
    static std::vector<std::string> Names(const std::vector<Engine::RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& h : hits) names.push_back(h.collider->gameObject().Name());
        return names;
    }

    Engine::Runtime runtime;
    const Ray alongZ{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(PhysicsTest, EveryHitComesNearestFirstWithItsPointAndDistance) {
    // Made far to near on purpose, so the order is the sort's and not the creation's.
    Box("far", {0, 0, 20}, {2, 2, 2});
    Sphere("ball", {0, 0, 15}, 1);
    Box("near", {0, 0, 5}, {2, 2, 2});
    Box("aside", {5, 0, 10}, {2, 2, 2});
    const auto hits = Physics::RaycastAll(alongZ);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "ball", "far"}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 4, 1e-4f);
    EXPECT_NEAR(hits[1].distance, 14, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 19, 1e-4f);
    EXPECT_NEAR(hits[1].point.z, 14, 1e-4f);

    EXPECT_EQ(Names(Physics::RaycastAll(alongZ, 15)), (std::vector<std::string>{"near", "ball"}));
    // The direction is made unit length, so distances stay in world units.
    const auto scaled = Physics::RaycastAll({{0, 0, 0}, {0, 0, 10}});
    ASSERT_FALSE(scaled.empty());
    EXPECT_NEAR(scaled[0].distance, 4, 1e-4f);
}

TEST_F(PhysicsTest, TurnedBoxesAreHitWhereTheyAreAfterTheTurn) {
    struct Case {
        Vector3 size, euler;
        float x;          // where the ray along +z passes
        bool hit;
        float distance;   // to the box centred at z = 10
    };
    const Case cases[] = {
        {{4, 1, 1}, {0, 0, 0}, 1.5f, true, 9.5f},                     // long across the ray
        {{4, 1, 1}, {0, 90, 0}, 1.5f, false, 0},                      // turned to lie along it: missed
        {{4, 1, 1}, {0, 90, 0}, 0, true, 8},                          // and hit at its end
        {{2, 2, 2}, {0, 45, 0}, 0, true, 10 - std::sqrt(2.0f)},       // a corner first
        {{2, 2, 2}, {0, 45, 0}, 1.3f, true, 10 - std::sqrt(2.0f) + 1.3f},
        {{2, 2, 2}, {0, 45, 0}, 1.5f, false, 0},                      // past the corner's reach
    };
    for (const Case& c : cases) {
        Engine::BoxCollider* box = Box("box", {0, 0, 10}, c.size, c.euler);
        const auto hits = Physics::RaycastAll({{c.x, 0, 0}, {0, 0, 1}});
        ASSERT_EQ(hits.size(), c.hit ? 1u : 0u) << c.x << " " << c.euler.y;
        if (c.hit) {
            EXPECT_NEAR(hits[0].distance, c.distance, 1e-3f) << c.x << " " << c.euler.y;
        }
        box->SetEnabled(false);
    }
}

TEST_F(PhysicsTest, ScaleOfTheParentsAndTheBoxCenterCount) {
    Engine::GameObject* parent = runtime.CreateObject("Parent");
    parent->transform().SetLocalScale({2, 2, 2});
    Engine::GameObject* child = runtime.CreateObject("Child", parent);
    child->transform().SetLocalPosition({0, 0, 5});  // at z = 10 in the world
    auto* box = child->AddComponent<Engine::BoxCollider>();
    box->SetSize({1, 1, 1});
    box->SetCenter({0, 0, -1});  // z = 8 in the world, 2 m deep
    const auto hits = Physics::RaycastAll(alongZ);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 7, 1e-4f);
}

TEST_F(PhysicsTest, DisabledInactiveDestroyedAndSurroundingCollidersAreNotHit) {
    Box("disabled", {0, 0, 5}, {1, 1, 1})->SetEnabled(false);
    Box("inactive", {0, 0, 6}, {1, 1, 1})->gameObject().SetActive(false);
    runtime.Destroy(&Box("destroyed", {0, 0, 7}, {1, 1, 1})->gameObject());
    runtime.Step(1.0f / 60);
    Box("around", {0, 0, 0}, {4, 4, 4});  // the ray starts inside it
    Sphere("ball around", {0, 0, 0}, 3);
    Box("behind", {0, 0, -5}, {1, 1, 1});
    Box("hit", {0, 0, 9}, {1, 1, 1});
    EXPECT_EQ(Names(Physics::RaycastAll(alongZ)), (std::vector<std::string>{"hit"}));
}

}  // namespace
