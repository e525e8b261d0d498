// Lookups by type through the component index: the same answers, in the same order, as a walk over every
// scene, through creation, activation, destruction, scene moves and loads.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Core/Runtime.h"
#include "engine/System/Random.h"

namespace {

using Engine::Component;
using Engine::GameObject;
using Engine::Runtime;

// Checks the runtime's lookups by type against a plain walk over the scenes, which serves as the
// reference answer. The walk fixes both which components count and their order, and a helper
// compares the list of active ones, the list with inactive ones and the first match with it. Small
// tests pin down single rules such as interface addresses, scene order and the number of lists
// kept. The last test applies seeded random changes and repeats the comparison after each one, so
// a list that goes stale shows up at the step that broke it.
struct IShown {
    virtual ~IShown() = default;
    virtual int Id() const = 0;
};
struct Base : Component {};
// IShown is the second base, so its part of a Panel lies at another address than the Component
// part. A lookup by interface has to convert the pointer; handing back the component's own address
// would break the call to Id().
struct Panel : Base, IShown {
    explicit Panel(int id) : id(id) {}
    int Id() const override { return id; }
    int id;
};
struct Other : Component {};

// Every live component that is a T, as a walk over the scenes (the persistent one last) finds it.
template <class T>
std::vector<T*> Walk(Runtime& runtime, bool includeInactive) {
    std::vector<T*> found;
    std::vector<Engine::Scene*> scenes = runtime.LoadedScenes();
    // Added after the loaded scenes because the position in this list decides the expected order
    // of the results.
    scenes.push_back(&runtime.PersistentScene());
    for (Engine::Scene* scene : scenes)
        for (GameObject* o : scene->Objects())
            for (const auto& c : o->AllComponents()) {
                // Dead components are left out even when inactive ones are asked for. The activity
                // test looks at the object and its parents, not at the component's own enabled
                // flag.
                if (!c->IsAlive() || (!includeInactive && !o->ActiveInHierarchy())) continue;
                // A dynamic_cast also crosses from Component to an interface that is unrelated to
                // it, which a static_cast could not do.
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
            }
    return found;
}

template <class T>
void ExpectSameAsWalk(Runtime& runtime, const char* when) {
    // Puts the label into each failure message below, since the same checks run for several types
    // and moments.
    SCOPED_TRACE(when);
    EXPECT_EQ(runtime.FindObjectsOfType<T>(), Walk<T>(runtime, false));
    EXPECT_EQ(runtime.FindObjectsOfType<T>(true), Walk<T>(runtime, true));
    const auto active = Walk<T>(runtime, false);
    EXPECT_EQ(runtime.FindFirstObjectOfType<T>(), active.empty() ? nullptr : active.front());
}

TEST(ComponentIndex, InterfacesAndBasesAreFoundAtTheirOwnAddress) {
    Runtime runtime;
    runtime.CreateObject("a")->AddComponent<Other>();
    Panel* panel = runtime.CreateObject("b")->AddComponent<Panel>(7);
    IShown* shown = runtime.FindFirstObjectOfType<IShown>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, static_cast<IShown*>(panel));
    EXPECT_EQ(shown->Id(), 7);
    EXPECT_EQ(runtime.FindFirstObjectOfType<Base>(), panel);
}

TEST(ComponentIndex, KeepsSceneOrderThenCreationOrderAcrossMovesAndLoads) {
    Runtime runtime;
    runtime.RegisterScene(1, "game", [](Engine::Scene& s) { s.CreateObject("in scene")->AddComponent<Panel>(10); });
    Panel* kept = runtime.CreateObject("kept")->AddComponent<Panel>(1);
    Panel* second = runtime.CreateObject("second")->AddComponent<Panel>(2);
    ASSERT_EQ(runtime.FindFirstObjectOfType<Panel>(), kept);
    runtime.DontDestroyOnLoad(&kept->gameObject());  // the persistent scene comes after the loaded ones
    EXPECT_EQ(runtime.FindFirstObjectOfType<Panel>(), second);
    EXPECT_EQ(runtime.FindObjectsOfType<Panel>(), (std::vector<Panel*>{second, kept}));
    // The load drops second and builds Panel 10, while kept survives in the persistent scene: two
    // panels, with 10 in front.
    runtime.LoadScene(1);
    ASSERT_EQ(runtime.FindObjectsOfType<Panel>().size(), 2u);
    EXPECT_EQ(runtime.FindObjectsOfType<Panel>()[0]->id, 10);
    EXPECT_EQ(runtime.FindObjectsOfType<Panel>()[1], kept);
    Panel* late = runtime.CreateObject("late")->AddComponent<Panel>(11);
    EXPECT_EQ(runtime.FindObjectsOfType<Panel>()[1], late);  // still before the persistent scene
    ExpectSameAsWalk<Panel>(runtime, "after the load");
}

TEST(ComponentIndex, ADisabledComponentOnAnActiveObjectIsFoundAnInactiveObjectIsNot) {
    Runtime runtime;
    Panel* disabled = runtime.CreateObject("a")->AddComponent<Panel>(1);
    disabled->SetEnabled(false);
    Panel* hidden = runtime.CreateObject("b")->AddComponent<Panel>(2);
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(runtime.FindObjectsOfType<Panel>(), (std::vector<Panel*>{disabled}));
    EXPECT_EQ(runtime.FindObjectsOfType<Panel>(true), (std::vector<Panel*>{disabled, hidden}));
    runtime.Destroy(disabled);
    EXPECT_EQ(runtime.FindFirstObjectOfType<Panel>(), nullptr);  // dead at once, before the frame ends
    hidden->gameObject().SetActive(true);
    EXPECT_EQ(runtime.FindFirstObjectOfType<Panel>(), hidden);
}

TEST(ComponentIndex, LookupsMakeOneListPerTypeAndNoMore) {
    Runtime runtime;
    for (int i = 0; i < 3; ++i) runtime.CreateObject("o")->AddComponent<Panel>(i);
    // Measured after the panels exist, so the difference counts just what the lookups add: one
    // list for Panel and one for IShown, however often the loop repeats them.
    const std::size_t before = runtime.IndexedTypeCount();
    for (int i = 0; i < 5; ++i) {
        runtime.FindFirstObjectOfType<Panel>();
        runtime.FindObjectsOfType<IShown>();
        runtime.Step(0.1f);
    }
    EXPECT_EQ(runtime.IndexedTypeCount(), before + 2);
}

// A seeded mix of everything that changes what a lookup sees, checked against the walk after each step.
TEST(ComponentIndex, AgreesWithAWalkOverTheScenesThroughRandomChanges) {
    Runtime runtime;
    runtime.RegisterScene(1, "game", [](Engine::Scene& s) {
        GameObject* root = s.CreateObject("root");
        root->AddComponent<Panel>(100);
        s.CreateObject("child", root)->AddComponent<Other>();
    });
    // A fixed seed gives the same sequence on each run, so a failing step can be reproduced.
    Engine::SeededRandom random(20241229);
    // Weak handles, because entries are not removed when their object dies; pick() can then return
    // null, and each user of it tests for that.
    std::vector<Engine::Ref<GameObject>> objects;
    runtime.FindObjectsOfType<IShown>();  // lists exist before the changes, and one more comes midway
    for (int step = 0; step < 400; ++step) {
        auto pick = [&]() -> GameObject* {
            if (objects.empty()) return nullptr;
            // The size is passed as the upper bound, which works because that bound is exclusive:
            // with 3 objects the index is 0, 1 or 2.
            return objects[static_cast<std::size_t>(random.Range(0, static_cast<int>(objects.size())))].Get();
        };
        // Draws 0 to 8. Two of the nine values create an object, and 8 falls to the default, which
        // runs a frame and so completes pending destruction.
        switch (random.Range(0, 9)) {
            case 0:
            case 1: {
                GameObject* parent = random.Range(0, 3) == 0 ? pick() : nullptr;
                GameObject* o = runtime.CreateObject("o", parent);
                if (random.Range(0, 2) == 0) o->AddComponent<Panel>(step);
                if (random.Range(0, 2) == 0) o->AddComponent<Other>();
                objects.push_back(o);
                break;
            }
            case 2:
                if (GameObject* o = pick()) o->AddComponent<Panel>(step);
                break;
            case 3:
                if (GameObject* o = pick()) o->SetActive(!o->ActiveSelf());
                break;
            case 4:
                if (GameObject* o = pick()) runtime.Destroy(o);
                break;
            case 5:
                if (GameObject* o = pick())
                    if (auto* p = o->GetComponent<Panel>()) runtime.Destroy(p);
                break;
            case 6:
                if (GameObject* o = pick()) runtime.DontDestroyOnLoad(o);
                break;
            case 7:
                // Loads in one of eight such draws, since each load clears away what is not
                // persistent and leaves less for the other cases to act on.
                if (random.Range(0, 8) == 0) runtime.LoadScene(1);
                break;
            default:
                runtime.Step(0.02f);
                break;
        }
        // The first request for Base comes when many components exist already, so its list must be
        // filled from them; from step 201 it is compared as well.
        if (step == 200) runtime.FindObjectsOfType<Base>();
        ExpectSameAsWalk<Panel>(runtime, "panel");
        ExpectSameAsWalk<IShown>(runtime, "interface");
        if (step > 200) ExpectSameAsWalk<Base>(runtime, "base");
        // Stops at the first bad step, as later ones would mostly repeat the same disagreement.
        if (HasFailure()) {
            ADD_FAILURE() << "first disagreement at step " << step;
            return;
        }
    }
}

}  // namespace
