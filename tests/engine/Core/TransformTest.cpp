// Transforms keep their world matrices between changes: every read after any change (of the object, an
// ancestor, the parent link) must equal a walk up the parent chain, and the children lists stay in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Runtime.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

// The world values found by walking the parent chain from the local values, as nothing is kept.
Vector3 WalkPoint(const Transform& t, Vector3 local) {
    // Scale, then turn, then move: the point is now in the parent's space, and the same is done
    // there until an object without a parent is reached.
    Vector3 p = t.LocalRotation() * Vector3::Scale(local, t.LocalScale()) + t.LocalPosition();
    return t.Parent() ? WalkPoint(*t.Parent(), p) : p;
}
Quaternion WalkRotation(const Transform& t) {
    // The parent's turn stands on the left, so the object's own turn is applied to a vector first.
    return t.Parent() ? WalkRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}

void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    // Compared with a tolerance, since the kept matrices and the walk round differently.
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// Every object's world position, rotation and point mapping (both ways) against the walk.
void ExpectMatchesWalk(const std::vector<GameObject*>& objects, const std::string& step) {
    for (GameObject* o : objects) {
        const Transform& t = o->transform();
        const std::string what = step + ": " + o->Name();
        // The local origin mapped through the whole chain is the world position.
        ExpectNear(t.Position(), WalkPoint(t, {}), what + " position");
        const Quaternion q = t.Rotation(), w = WalkRotation(t);
        // Compares what the rotations do to a vector, because q and -q are the same rotation with
        // different components. The vector has no zero part, so a turn about any main axis moves
        // it.
        ExpectNear(q * Vector3{1, 2, 3}, w * Vector3{1, 2, 3}, what + " rotation");
        ExpectNear(t.TransformPoint({1, -2, 0.5f}), WalkPoint(t, {1, -2, 0.5f}), what + " point");
        // A round trip checks the inverse without a second walk. It holds only while no scale in
        // the chain is zero.
        ExpectNear(t.TransformPoint(t.InverseTransformPoint({4, 5, 6})), {4, 5, 6}, what + " inverse");
    }
}

// Make records the objects in order of creation, so a test can hand the whole set to
// ExpectMatchesWalk. The list holds plain pointers and is not updated when an object is destroyed.
class TransformTest : public ::testing::Test {
protected:
    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = runtime.CreateObject(name, parent);
        all.push_back(o);
        return o;
    }

    Engine::Runtime runtime;
    std::vector<GameObject*> all;
};

// A chain of four objects with a separate one beside it. The steps build on each other: every
// change acts on the state left by the one before, so their order is part of the test.
TEST_F(TransformTest, WorldValuesFollowEveryKindOfChangeAnywhereInTheChain) {
    GameObject* root = Make("root");
    GameObject* body = Make("body", root);
    GameObject* arm = Make("arm", body);
    GameObject* hand = Make("hand", arm);
    GameObject* other = Make("other");
    // Moved and turned, so that taking the arm under it later needs new local values to keep its
    // world place.
    other->transform().SetLocalPosition({-5, 1, 2});
    other->transform().SetLocalEulerAngles({0, 30, 0});

    // Each step reads everything first, so a stale kept value would show at the next step.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"place", [&] {
             body->transform().SetLocalPosition({1, 0, 0});
             arm->transform().SetLocalPosition({0, 2, 0});
             hand->transform().SetLocalPosition({0, 0, 3});
         }},
        {"move root", [&] { root->transform().SetLocalPosition({10, 0, -4}); }},
        {"turn root", [&] { root->transform().SetLocalEulerAngles({0, 90, 0}); }},
        {"scale body", [&] { body->transform().SetLocalScale({2, 1, 0.5f}); }},
        {"turn arm", [&] { arm->transform().SetLocalRotation(Quaternion::Euler({45, 0, 10})); }},
        {"world move of hand", [&] { hand->transform().SetPosition({3, 3, 3}); }},
        {"world turn of arm", [&] { arm->transform().SetRotation(Quaternion::Euler({0, 180, 0})); }},
        {"re-parent keeping the world place", [&] { arm->transform().SetParent(&other->transform()); }},
        {"move the new parent", [&] { other->transform().SetLocalPosition({0, -3, 0}); }},
        {"move the old parent", [&] { body->transform().SetLocalPosition({7, 7, 7}); }},
        {"re-parent keeping the local place", [&] { arm->transform().SetParent(&root->transform(), false); }},
        {"to the top", [&] { hand->transform().SetParent(nullptr); }},
        {"back under a scaled parent", [&] { hand->transform().SetParent(&body->transform()); }},
        {"reset", [&] { arm->transform().ResetLocalPositionAndRotation(); }},
    };
    // Reads everything once before the first change, so that change already has kept values to
    // make out of date.
    ExpectMatchesWalk(all, "start");
    for (const auto& [name, change] : steps) {
        change();
        // Checks all objects and not just the changed one: descendants must follow, and objects
        // outside the changed branch must stay put.
        ExpectMatchesWalk(all, name);
    }
}

TEST_F(TransformTest, RePartingKeepsTheWorldPlaceAndTheSubtreeFollowsTheNewParent) {
    GameObject* a = Make("a");
    GameObject* b = Make("b");
    GameObject* child = Make("child", a);
    GameObject* grandchild = Make("grandchild", child);
    a->transform().SetLocalPosition({1, 0, 0});
    b->transform().SetLocalPosition({0, 10, 0});
    b->transform().SetLocalEulerAngles({0, 0, 90});
    grandchild->transform().SetLocalPosition({0, 1, 0});
    const Vector3 kept = grandchild->transform().Position();
    // a puts the child at (1, 0, 0) and the grandchild adds (0, 1, 0).
    ExpectNear(kept, {1, 1, 0}, "before");

    // Without a second argument the world place is kept. b is moved and turned, so the child must
    // get a new local position and rotation for this.
    child->transform().SetParent(&b->transform());
    ExpectNear(grandchild->transform().Position(), kept, "world place kept");
    // Moving the new parent moves the grandchild; moving the old one no longer does.
    b->transform().SetLocalPosition({0, 20, 0});
    // b went up from 10 to 20, so the grandchild goes from (1, 1, 0) to (1, 11, 0).
    ExpectNear(grandchild->transform().Position(), kept + Vector3{0, 10, 0}, "follows b");
    a->transform().SetLocalPosition({100, 0, 0});
    ExpectNear(grandchild->transform().Position(), kept + Vector3{0, 10, 0}, "ignores a");
}

TEST_F(TransformTest, LocalPositionAndRotationSetTogetherAndResetToTheParentsFrame) {
    GameObject* parent = Make("parent");
    GameObject* model = Make("model", parent);
    parent->transform().SetLocalPosition({5, 0, 5});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    const Quaternion turn = Quaternion::Euler({0, 45, 0});
    model->transform().SetLocalPositionAndRotation({0, 0, 2}, turn);
    // Compared exactly: the local values are expected back just as they were given.
    EXPECT_EQ(model->transform().LocalPosition(), (Vector3{0, 0, 2}));
    EXPECT_EQ(model->transform().LocalRotation(), turn);
    // The quarter turn of the parent about Y takes (0, 0, 2) to (2, 0, 0); adding (5, 0, 5) gives
    // (7, 0, 5).
    ExpectNear(model->transform().Position(), {7, 0, 5}, "placed");
    // Both turns are about Y, so they add up: 90 + 45 = 135 degrees.
    ExpectNear(model->transform().Forward(), (Quaternion::Euler({0, 135, 0}) * Vector3::Forward()), "turned");

    model->transform().ResetLocalPositionAndRotation();
    EXPECT_EQ(model->transform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(model->transform().LocalRotation(), Quaternion::Identity());
    // With no local offset or turn left, the model sits at its parent's place and faces the same
    // way.
    ExpectNear(model->transform().Position(), {5, 0, 5}, "reset");
    ExpectNear(model->transform().Forward(), parent->transform().Forward(), "reset turn");
}

TEST_F(TransformTest, AWorldRotationSetUnderATurnedParentReadsBack) {
    GameObject* parent = Make("parent");
    GameObject* child = Make("child", parent);
    parent->transform().SetLocalEulerAngles({10, 70, -20});
    // No turn at all, a turn past 180 degrees and a mix of the three axes.
    for (Vector3 euler : {Vector3{0, 0, 0}, Vector3{0, 200, 0}, Vector3{30, 45, 60}}) {
        const Quaternion wanted = Quaternion::Euler(euler);
        // The wanted value is in world terms, so the parent's turn has to be taken out of the
        // local rotation that is stored.
        child->transform().SetRotation(wanted);
        ExpectNear(child->transform().Rotation() * Vector3{1, 2, 3}, wanted * Vector3{1, 2, 3}, "rotation");
    }
}

TEST_F(TransformTest, ChildrenIsOneKeptListInSiblingOrder) {
    GameObject* parent = Make("parent");
    GameObject* a = Make("a", parent);
    GameObject* b = Make("b", parent);
    GameObject* c = Make("c", parent);
    // Bound once and read after each change below, so the checks also show that the list is
    // updated in place.
    const std::vector<GameObject*>& kids = parent->Children();
    EXPECT_EQ(&kids, &parent->Children());  // the same list, not a new one per call
    EXPECT_EQ(kids, (std::vector<GameObject*>{a, b, c}));

    c->transform().SetAsFirstSibling();
    EXPECT_EQ(kids, (std::vector<GameObject*>{c, a, b}));
    // An index past the end puts the child last.
    a->transform().SetSiblingIndex(99);
    EXPECT_EQ(kids, (std::vector<GameObject*>{c, b, a}));

    GameObject* elsewhere = Make("elsewhere");
    // The child must leave the old list and enter the new one, with the order of the remaining
    // children unchanged.
    b->SetParent(elsewhere);
    EXPECT_EQ(kids, (std::vector<GameObject*>{c, a}));
    EXPECT_EQ(elsewhere->Children(), std::vector<GameObject*>{b});

    runtime.Destroy(c);
    runtime.Step(1.0f / 60);  // the destroyed object leaves at the end of the frame
    EXPECT_EQ(kids, std::vector<GameObject*>{a});

    // The object list and the transform list agree.
    ASSERT_EQ(parent->transform().Children().size(), kids.size());
    // Compares index by index, so the order has to agree as well as the members. The size check
    // before it keeps the index in range.
    for (std::size_t i = 0; i < kids.size(); ++i) EXPECT_EQ(&parent->transform().Children()[i]->gameObject(), kids[i]);
}

TEST_F(TransformTest, AFlattenedAxisMapsBackAsUnscaled) {
    GameObject* flat = Make("flat");
    flat->transform().SetLocalPosition({10, 0, 0});
    flat->transform().SetLocalScale({0, 1, 1});
    // The zero scale turns x = 5 into 0, and the position adds 10.
    ExpectNear(flat->transform().TransformPoint({5, 2, 0}), {10, 2, 0}, "flattened");
    // Dividing by the zero scale is impossible, so x is only moved back: 13 - 10 = 3. The 5 given
    // above cannot be recovered.
    ExpectNear(flat->transform().InverseTransformPoint({13, 2, 0}), {3, 2, 0}, "back");
}

}  // namespace
