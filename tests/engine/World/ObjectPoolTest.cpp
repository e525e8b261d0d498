// Pooled instances: placed before their hooks run, built once, enabled on every spawn, state kept across uses.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Core/Runtime.h"
#include "engine/World/ObjectPool.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

// Takes pooled objects through spawning, returning and reuse, with a component that counts its
// lifecycle calls and notes its position and parent at the moment it is enabled. The fixture's
// template counts how many instances it builds, so a test can tell reuse, with the same pointer
// and an unchanged count, from a new build. State left on the component shows that reuse does not
// reset it.
struct Pooled : Engine::Component {
    int awakes = 0, enables = 0, disables = 0;
    int value = 0;
    Vector3 seenAtEnable;
    GameObject* parentAtEnable = nullptr;
    void Awake() override { ++awakes; }
    void OnEnable() override {
        ++enables;
        // Recorded inside the hook because a check after Spawn returns could not tell whether the
        // object was placed before or after it was enabled.
        seenAtEnable = transform().Position();
        parentAtEnable = gameObject().Parent();
    }
    void OnDisable() override { ++disables; }
};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = runtime.CreateObject("Pool")->AddComponent<Engine::ObjectPool>();
        // The lambda's parent is the object the pool passes in and hides the fixture member of the
        // same name, so instances are not built under the street.
        pool->AddTemplate("visitor", [this](GameObject& parent) {
            ++built;
            GameObject* o = runtime.CreateObject("Visitor", &parent);
            o->AddComponent<Pooled>();
            return o;
        });
        parent = runtime.CreateObject("Street");
        // The offset separates world from local coordinates: a spawn at x = 3 would end up at 103
        // if the position were taken as local to the street.
        parent->transform().SetPosition({100, 0, 0});
    }

    Engine::Runtime runtime;
    Engine::ObjectPool* pool = nullptr;
    GameObject* parent = nullptr;
    int built = 0;
};

TEST_F(ObjectPoolTest, SpawnPlacesTheInstanceUnderItsParentBeforeItsHooksRun) {
    const Quaternion turn = Quaternion::Euler({0, 90, 0});
    GameObject* o = pool->Spawn("visitor", {3, 0, 4}, turn, parent);
    auto* c = o->GetComponent<Pooled>();
    EXPECT_TRUE(o->ActiveInHierarchy());
    EXPECT_EQ(o->Parent(), parent);
    EXPECT_EQ(c->seenAtEnable, (Vector3{3, 0, 4}));
    EXPECT_EQ(c->parentAtEnable, parent);
    EXPECT_NEAR(o->transform().Position().x, 3, 1e-4f);
    // A quarter turn about y swings forward from +z to +x.
    EXPECT_NEAR(o->transform().Forward().x, 1, 1e-4f);
    EXPECT_EQ(c->awakes, 1);
    // A single enable also shows that the hook did not run earlier, while the instance was being
    // built.
    EXPECT_EQ(c->enables, 1);
}

TEST_F(ObjectPoolTest, ADespawnedInstanceIsReusedWithItsStateAndCreatedOnlyOnce) {
    GameObject* first = pool->Spawn("visitor", {1, 0, 0}, Quaternion::Identity(), parent);
    // This pointer stays usable after the despawn because the instance is deactivated, not
    // destroyed.
    auto* c = first->GetComponent<Pooled>();
    c->value = 42;
    EXPECT_TRUE(pool->Despawn(first));
    EXPECT_FALSE(first->ActiveSelf());  // at once, not at the end of the frame
    EXPECT_EQ(c->disables, 1);
    EXPECT_EQ(pool->FreeCount("visitor"), 1);
    EXPECT_EQ(pool->SpawnedCount("visitor"), 0);

    // A null parent puts the reused instance at the root, so it must also leave the street it was
    // under before.
    GameObject* again = pool->Spawn("visitor", {7, 0, 2}, Quaternion::Identity(), nullptr);
    EXPECT_EQ(again, first);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(c->value, 42);
    EXPECT_EQ(c->awakes, 1);
    EXPECT_EQ(c->enables, 2);
    EXPECT_EQ(c->seenAtEnable, (Vector3{7, 0, 2}));
    EXPECT_EQ(again->Parent(), nullptr);

    // A second spawn while the first is out builds another instance.
    GameObject* second = pool->Spawn("visitor", {}, Quaternion::Identity(), parent);
    EXPECT_NE(second, first);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(pool->SpawnedCount("visitor"), 2);
}

TEST_F(ObjectPoolTest, DespawningTwiceOrSomethingForeignNeverCorruptsThePool) {
    GameObject* o = pool->Spawn("visitor", {}, Quaternion::Identity(), parent);
    EXPECT_TRUE(pool->Despawn(o));
    EXPECT_FALSE(pool->Despawn(o));  // a second return would hand one object out twice
    EXPECT_EQ(pool->FreeCount("visitor"), 1);
    // One instance is free, so one of these spawns reuses it and the other has to build. Equal
    // pointers would mean the free list held it twice.
    GameObject* a = pool->Spawn("visitor", {}, Quaternion::Identity(), parent);
    GameObject* b = pool->Spawn("visitor", {}, Quaternion::Identity(), parent);
    EXPECT_NE(a, b);
    // A repeated return just gives false, but an object the pool did not build, a null or an
    // unknown template name throws.
    EXPECT_THROW(pool->Despawn(parent), std::invalid_argument);
    EXPECT_THROW(pool->Despawn(nullptr), std::invalid_argument);
    EXPECT_THROW(pool->Spawn("bus", {}, Quaternion::Identity(), parent), std::invalid_argument);
}

TEST_F(ObjectPoolTest, AnInstanceDestroyedElsewhereIsNotHandedOutAgain) {
    GameObject* o = pool->Spawn("visitor", {}, Quaternion::Identity(), parent);
    pool->Despawn(o);
    // The object is destroyed while it waits in the pool, and the frame that follows lets the
    // destruction finish before the next spawn.
    runtime.Destroy(o);
    runtime.Step(1.0f / 60);
    GameObject* fresh = pool->Spawn("visitor", {}, Quaternion::Identity(), parent);
    EXPECT_TRUE(fresh->IsAlive());
    EXPECT_EQ(built, 2);
    EXPECT_EQ(fresh->GetComponent<Pooled>()->awakes, 1);
}

}  // namespace

namespace {

TEST_F(ObjectPoolTest, AnInstanceGoesBackToThePoolThatBuiltItWithoutNamingThePool) {
    GameObject* o = pool->Spawn("visitor", {}, Quaternion::Identity(), parent);
    EXPECT_EQ(Engine::ObjectPool::PoolOf(*o), pool);
    EXPECT_TRUE(Engine::ObjectPool::ReturnToPool(*o));
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(pool->FreeCount("visitor"), 1);
    EXPECT_EQ(pool->SpawnedCount("visitor"), 0);
    // Getting the same pointer back shows that the static call put the instance on this pool's
    // free list.
    EXPECT_EQ(pool->Spawn("visitor", {}, Quaternion::Identity(), parent), o);

    // An object no pool built is left as it is.
    EXPECT_FALSE(Engine::ObjectPool::ReturnToPool(*parent));
    EXPECT_TRUE(parent->ActiveSelf());
    EXPECT_EQ(Engine::ObjectPool::PoolOf(*parent), nullptr);
}

}  // namespace
