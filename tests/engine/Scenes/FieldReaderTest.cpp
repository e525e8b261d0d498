// Every kind of field a scene file sets: numbers, strings, vectors, rotations, colours, enums, lists,
// references to objects, transforms and components, templates, and private fields.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/UI/Button.h"

#include "SceneTestSupport.h"

namespace {

using namespace SceneTests;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

// Loads small scenes that set fields of the Probe and Sealed test components, then compares the
// members with what the text said. Each test loads its own text, because the kinds of field need
// different objects around them: plain values need one object, references need a tree, and
// templates need a further step after the load. The same {"ref": ...} form yields an object, a
// transform, a component, a weak handle or an interface pointer, depending on the type of the
// field it fills.
class FieldKinds : public ::testing::Test, public SceneFixture {};

TEST_F(FieldKinds, ScalarsStringsVectorsAndEnums) {
    Load(R"({"objects": [{"name": "A", "components": {"Probe": {
        "flag": true, "count": -7, "speed": 2.5, "ratio": 0.125, "label": "hall",
        "size": [3, 4], "center": {"x": 1, "y": 2, "z": 3}, "edges": [1, 2, 3, 4],
        "turn": [0, 90, 0], "mood": "Busy", "padding": {"left": 5, "bottom": 6},
        "tags": ["a", "b"], "points": [[0, 0], [2, 0], {"x": 2, "y": 3}]}}}]})");
    Probe* p = Get<Probe>("A");
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, -7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    // 0.125 is a power of two and so exact in binary, which lets the double be compared without
    // concern for how the text was rounded.
    EXPECT_DOUBLE_EQ(p->ratio, 0.125);
    EXPECT_EQ(p->label, "hall");
    EXPECT_EQ(p->size, (Vector2{3, 4}));
    EXPECT_EQ(p->center, (Vector3{1, 2, 3}));
    EXPECT_EQ(p->edges, (Engine::Vector4{1, 2, 3, 4}));
    const Vector3 turned = p->turn * Vector3{0, 0, 1};  // a quarter turn about Y takes forward to +X
    EXPECT_NEAR(turned.x, 1, 1e-5);
    EXPECT_NEAR(turned.z, 0, 1e-5);
    EXPECT_EQ(p->mood, Mood::Busy);
    EXPECT_EQ(p->padding.left, 5);
    EXPECT_EQ(p->padding.bottom, 6);
    // The file leaves out right, and a member that is not written keeps its zero.
    EXPECT_EQ(p->padding.right, 0);
    EXPECT_EQ(p->tags, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(p->points.size(), 3u);
    // The last point is written as an object with x and y while the others are lists; both forms
    // may be mixed within one list.
    EXPECT_EQ(p->points[2], (Vector2{2, 3}));
}

TEST_F(FieldKinds, ColoursInEveryForm) {
    struct Case {
        const char* json;
        Color expected;
    } cases[] = {
        {R"("#FF8000")", {1, 128 / 255.0f, 0, 1}},
        {R"("#ff800040")", {1, 128 / 255.0f, 0, 64 / 255.0f}},
        {R"([0.25, 0.5, 0.75, 0.5])", {0.25f, 0.5f, 0.75f, 0.5f}},
        {R"([0, 1, 0])", {0, 1, 0, 1}},
    };
    // The cases cover upper and lower case digits, with and without alpha. In #ff800040 the pairs
    // are 255, 128, 0 and 64, giving 1, about 0.502, 0 and about 0.251; the three-number list
    // expects an alpha of 1.
    for (const Case& c : cases) {
        // The case's JSON is pasted in as the value of tint, so it must bring its own quotes or
        // brackets. Load hands back the top objects, and front() is the only one in this text.
        Engine::GameObject* o =
            Load(std::string(R"({"objects": [{"name": "C", "components": {"Probe": {"tint": )") + c.json + "}}}]}").front();
        // The colour is copied out as a value, so the checks do not depend on the object that is
        // destroyed at the end of the round.
        const Color got = o->GetComponent<Probe>()->tint;
        EXPECT_NEAR(got.r, c.expected.r, 1e-6) << c.json;
        EXPECT_NEAR(got.g, c.expected.g, 1e-6) << c.json;
        EXPECT_NEAR(got.b, c.expected.b, 1e-6) << c.json;
        EXPECT_NEAR(got.a, c.expected.a, 1e-6) << c.json;
        runtime.Destroy(o);
    }
}

TEST_F(FieldKinds, ReferencesToObjectsTransformsAndComponents) {
    Load(R"({"objects": [
        {"name": "Station", "children": [
            {"name": "Rooms", "children": [
                {"name": "Cafe", "components": {"Sealed": {}, "Probe": {"label": "cafe"}}},
                {"name": "Shop", "components": {"Probe": {"label": "shop"}}}]}]},
        {"name": "User", "components": {"Probe": {
            "target": {"ref": "Station/Rooms/Cafe"},
            "follow": {"ref": "Station/Rooms/Shop"},
            "peer": {"ref": "Station/Rooms/Shop"},
            "any": {"ref": "Station/Rooms/Cafe", "component": "Probe"},
            "peers": [{"ref": "Station/Rooms/Cafe"}, null, {"ref": "Station/Rooms/Shop", "component": "Probe"}]}}}]})");
    Probe* user = Get<Probe>("User");
    Engine::GameObject* cafe = At(runtime, "Station/Rooms/Cafe");
    Engine::GameObject* shop = At(runtime, "Station/Rooms/Shop");
    ASSERT_NE(user, nullptr);
    ASSERT_NE(cafe, nullptr);
    // The three fields use the same form of reference but differ in type: target takes the object
    // itself, follow its transform, and peer the Probe found on it.
    EXPECT_EQ(user->target, cafe);
    EXPECT_EQ(user->follow, &shop->transform());
    EXPECT_EQ(user->peer, shop->GetComponent<Probe>());
    // The named component, not the first one on the object.
    EXPECT_EQ(user->any, cafe->GetComponent<Probe>());
    // A null element keeps its place in the list instead of being dropped, so the size is 3 and
    // the shop stays at index 2.
    ASSERT_EQ(user->peers.size(), 3u);
    EXPECT_EQ(user->peers[0], cafe->GetComponent<Probe>());
    EXPECT_EQ(user->peers[1], nullptr);
    EXPECT_EQ(user->peers[2], shop->GetComponent<Probe>());
}

TEST_F(FieldKinds, WeakHandlesAndInterfaces) {
    Load(R"({"objects": [
        {"name": "User", "components": {"Probe": {"weak": {"ref": "Other"}, "clicker": {"ref": "Other"}}}},
        {"name": "Other", "components": {"Probe": {}, "Button": {}}}]})");
    Probe* user = Get<Probe>("User");
    Engine::GameObject* other = At(runtime, "Other");
    // User comes before Other in the file, so both of its references point forward and can only be
    // bound once the later object exists.
    EXPECT_EQ(user->weak.Get(), other->GetComponent<Probe>());
    // The first component that implements the interface.
    EXPECT_EQ(user->clicker, static_cast<Engine::IPointerClickHandler*>(other->GetComponent<Engine::Button>()));
    runtime.Destroy(other);
    // The handle reads as null right after Destroy, with no step of the runtime in between.
    EXPECT_EQ(user->weak.Get(), nullptr);
}

TEST_F(FieldKinds, PrivateFieldsBindThroughTheComponentsOwnRegistration) {
    Load(R"({"objects": [{"name": "S", "components": {"Sealed": {"code": 42, "name": "vault"}}}]})");
    Sealed* s = Get<Sealed>("S");
    ASSERT_NE(s, nullptr);
    // The values are read through Code() and Name(), since the members themselves cannot be
    // reached from the test.
    EXPECT_EQ(s->Code(), 42);
    EXPECT_EQ(s->Name(), "vault");
}

TEST_F(FieldKinds, ObjectTransformAndFlags) {
    Load(R"({"objects": [{"name": "T", "position": [1, 2, 3], "rotation": [0, 180, 0], "scale": [2, 2, 2],
        "children": [{"name": "Off", "active": false, "components": {"Probe": {"enabled": false}}},
                     {"name": "Quiet", "components": {"Probe": {"enabled": false}}}]}]})");
    Engine::GameObject* t = At(runtime, "T");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->transform().LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(t->transform().LocalScale(), (Vector3{2, 2, 2}));
    const Vector3 back = t->transform().LocalRotation() * Vector3{0, 0, 1};
    // A half turn about Y takes forward, (0, 0, 1), to (0, 0, -1); the tolerance absorbs the
    // rounding of the rotation.
    EXPECT_NEAR(back.z, -1, 1e-5);
    EXPECT_FALSE(At(runtime, "T/Off")->ActiveSelf());
    EXPECT_FALSE(Get<Probe>("T/Off")->Enabled());
    // A disabled component on an active object still wakes, as components do; an inactive object's does not.
    EXPECT_EQ(Get<Probe>("T/Quiet")->awakeCalls, 1);
    EXPECT_EQ(Get<Probe>("T/Off")->awakeCalls, 0);
}

TEST_F(FieldKinds, TemplateFieldBuildsIndependentCopiesAtRunTime) {
    Load(R"({
        "templates": {"Visitor": {"components": {"Probe": {"label": "visitor", "peer": {"ref": "./Bag"}}},
                                  "children": [{"name": "Bag", "components": {"Probe": {"count": 1}}}]}},
        "objects": [{"name": "Pool", "components": {"Probe": {"factory": {"template": "Visitor"}}}}]})");
    Probe* pool = Get<Probe>("Pool");
    // An empty template could not be instantiated below, so this check is fatal.
    ASSERT_FALSE(pool->factory.IsEmpty());
    Engine::GameObject* a = pool->factory.Instantiate(&pool->gameObject());
    Engine::GameObject* b = pool->factory.Instantiate(&pool->gameObject());
    ASSERT_NE(a, b);
    Probe* pa = a->GetComponent<Probe>();
    Probe* pb = b->GetComponent<Probe>();
    EXPECT_EQ(a->Name(), "Visitor");
    // The object passed to Instantiate becomes the parent of the copy, and the copy takes its name
    // from the template.
    EXPECT_EQ(a->Parent(), &pool->gameObject());
    // Each copy's reference points into its own subtree, and its hook ran after binding.
    EXPECT_EQ(pa->peer, a->Children().at(0)->GetComponent<Probe>());
    EXPECT_EQ(pb->peer, b->Children().at(0)->GetComponent<Probe>());
    // peerAtAwake is compared with the bound peer: were the hook to run before binding, the two
    // would differ.
    EXPECT_EQ(pa->peerAtAwake, pa->peer);
    EXPECT_EQ(pa->awakeCalls, 1);
    // Changing the Bag of the first copy to 99 must leave the second at the 1 written in the
    // template, which shows that the children are copied and not shared.
    pa->peer->count = 99;
    EXPECT_EQ(pb->peer->count, 1);
}

}  // namespace
