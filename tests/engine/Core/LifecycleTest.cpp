// Component lifecycle order, activation, deferred destroy and weak handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Runtime.h"
#include "engine/System/Log.h"

namespace {

using Engine::Component;
using Engine::GameObject;
using Engine::Runtime;

// Records each lifecycle callback as a line in one global log and compares that log with the
// expected sequence. Tests create objects on the fixture's runtime, change their activity or
// destroy them, step frames and then take the log, which also empties it, so each check sees just
// the calls since the one before. Tests further down cover time, lookups by interface, and
// receivers that are freed while still subscribed. Callbacks caused by activation come at once,
// while Start, the updates and the end of destruction wait for a step.
std::vector<std::string> g_log;

// Logs its name with each callback, so a sequence shows both which component was called and in
// what order.
class Probe : public Component {
public:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    void Awake() override { g_log.push_back(name_ + ".Awake"); }
    void OnEnable() override { g_log.push_back(name_ + ".OnEnable"); }
    void Start() override { g_log.push_back(name_ + ".Start"); }
    void Update() override { g_log.push_back(name_ + ".Update"); }
    void LateUpdate() override { g_log.push_back(name_ + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(name_ + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(name_ + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_log.push_back(name_ + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { g_log.push_back(name_ + ".Quit"); }

private:
    std::string name_;
};

class Lifecycle : public ::testing::Test {
protected:
    // The log is global and outlives a test, so lines left over from an earlier one are dropped
    // here.
    void SetUp() override { g_log.clear(); }
    std::vector<std::string> Take() {
        auto copy = g_log;
        g_log.clear();
        return copy;
    }
    Runtime runtime;
};

using Log = std::vector<std::string>;

TEST_F(Lifecycle, ActiveObjectRunsAwakeEnableThenStartBeforeFirstUpdate) {
    GameObject* o = runtime.CreateObject("o");
    o->AddComponent<Probe>("p");
    // Both callbacks ran inside AddComponent, before any frame. Start waits for the first step and
    // is not repeated in the second.
    EXPECT_EQ(Take(), (Log{"p.Awake", "p.OnEnable"}));
    runtime.Step(0.016f);
    EXPECT_EQ(Take(), (Log{"p.Start", "p.Update", "p.LateUpdate"}));
    runtime.Step(0.016f);
    EXPECT_EQ(Take(), (Log{"p.Update", "p.LateUpdate"}));
}

// One that updates, one that only updates late, one that does neither.
class UpdateOnly : public Component {
public:
    void Update() override { g_log.push_back("u.Update"); }
};
class LateOnly : public Component {
public:
    void LateUpdate() override { g_log.push_back("l.LateUpdate"); }
};
class Quiet : public Component {};

TEST_F(Lifecycle, AComponentThatNeverUpdatesLeavesTheFrameAndTheOthersKeepUpdating) {
    GameObject* o = runtime.CreateObject("o");
    o->AddComponent<UpdateOnly>();
    o->AddComponent<LateOnly>();
    auto* quiet = o->AddComponent<Quiet>();
    // All three are counted at first; Quiet drops out during the first frame, which brings the
    // count to 2.
    EXPECT_EQ(runtime.UpdatedComponentCount(), 3u);
    runtime.Step(0.016f);
    EXPECT_EQ(Take(), (Log{"u.Update", "l.LateUpdate"}));
    EXPECT_EQ(runtime.UpdatedComponentCount(), 2u);
    // Enabled again, it is looked at once more and leaves again; the others are untouched.
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    EXPECT_EQ(runtime.UpdatedComponentCount(), 3u);
    // Switching the whole object off and on must neither lose the two updating components nor list
    // them twice: each logs once per frame in the two steps that follow.
    o->SetActive(false);
    o->SetActive(true);
    for (int i = 0; i < 2; ++i) runtime.Step(0.016f);
    EXPECT_EQ(Take(), (Log{"u.Update", "l.LateUpdate", "u.Update", "l.LateUpdate"}));
    EXPECT_EQ(runtime.UpdatedComponentCount(), 2u);
}

TEST_F(Lifecycle, ObjectCreatedInactiveWakesOnlyWhenActivated) {
    GameObject* parent = runtime.CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = runtime.CreateObject("child", parent);
    child->AddComponent<Probe>("c");
    runtime.Step(0.016f);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag stays true; it is inactive through its parent. That is why activating
    // the parent alone wakes it below.
    EXPECT_TRUE(child->ActiveSelf());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Log{"c.Awake", "c.OnEnable"}));
    runtime.Step(0.016f);
    EXPECT_EQ(Take(), (Log{"c.Start", "c.Update", "c.LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Log{"c.OnDisable"}));
    runtime.Step(0.016f);
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);  // Awake and Start never run twice
    EXPECT_EQ(Take(), (Log{"c.OnEnable"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButIsNotEnabledOrStarted) {
    GameObject* o = runtime.CreateObject("o");
    // Inactive while the component is added, because on an active object OnEnable would have run
    // before SetEnabled(false) could prevent it.
    o->SetActive(false);
    Probe* p = o->AddComponent<Probe>("p");
    p->SetEnabled(false);
    o->SetActive(true);
    EXPECT_EQ(Take(), (Log{"p.Awake"}));
    runtime.Step(0.016f);
    EXPECT_TRUE(Take().empty());
    p->SetEnabled(true);
    // OnEnable came from SetEnabled itself. The Start that was held back now runs in this frame,
    // ahead of the first Update.
    runtime.Step(0.016f);
    EXPECT_EQ(Take(), (Log{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredButReadsDeadAtOnce) {
    GameObject* o = runtime.CreateObject("o");
    GameObject* child = runtime.CreateObject("child", o);
    Probe* p = o->AddComponent<Probe>("p");
    child->AddComponent<Probe>("c");
    Engine::Ref<Probe> ref(p);
    Engine::Ref<GameObject> childRef(child);
    runtime.Step(0.016f);
    Take();

    // Destroying the parent marks the child as well, so both handles read dead before anything has
    // been freed.
    Engine::Destroy(o);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(runtime.FindFirstObjectOfType<Probe>(), nullptr);
    EXPECT_TRUE(Take().empty());  // nothing runs until the end of the frame

    runtime.Step(0.016f);
    // No updates appear, as dead components are skipped in the frame. Both OnDisable calls come
    // before the first OnDestroy, with the parent ahead of the child in each pair.
    EXPECT_EQ(Take(), (Log{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(runtime.ActiveScene().ObjectCount(), 0u);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    GameObject* o = runtime.CreateObject("o");
    Probe* a = o->AddComponent<Probe>("a");
    o->AddComponent<Probe>("b");
    runtime.Step(0.016f);
    Take();
    Engine::Destroy(a);
    runtime.Step(0.016f);
    // The destroyed component is taken down at the end of the frame, after b has had its updates.
    EXPECT_EQ(Take(), (Log{"b.Update", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_EQ(o->GetComponents<Probe>().size(), 1u);
}

TEST_F(Lifecycle, ComponentsFoundByInterfaceOnObjectAndInScenes) {
    struct ISpeaker {
        virtual ~ISpeaker() = default;
        virtual int Say() = 0;
    };
    struct Speaker : Component, ISpeaker {
        int Say() override { return 7; }
    };
    GameObject* hidden = runtime.CreateObject("hidden");
    hidden->AddComponent<Speaker>();
    hidden->SetActive(false);
    GameObject* shown = runtime.CreateObject("shown");
    auto* s = shown->AddComponent<Speaker>();
    EXPECT_EQ(shown->GetComponent<ISpeaker>()->Say(), 7);
    // The hidden object was created first, yet the default search passes over it as inactive.
    // Passing true below finds both.
    EXPECT_EQ(runtime.FindFirstObjectOfType<ISpeaker>(), static_cast<ISpeaker*>(s));
    EXPECT_EQ(runtime.FindObjectsOfType<Speaker>(true).size(), 2u);
}

TEST_F(Lifecycle, PauseAndQuitReachLiveComponentsOnActiveObjects) {
    GameObject* a = runtime.CreateObject("a");
    a->AddComponent<Probe>("a");
    GameObject* b = runtime.CreateObject("b");
    b->AddComponent<Probe>("b");
    b->SetActive(false);
    // Drops the callbacks from creating a and b and from deactivating b, so the final log starts
    // at the pause.
    Take();
    runtime.SetPaused(true);
    runtime.SetPaused(true);  // no second delivery
    // A paused runtime still runs its frame callbacks, so Start and the updates appear between
    // Pause and Resume.
    runtime.Step(0.5f);
    EXPECT_EQ(Engine::Time::TimeSinceStart(), 0.0);  // game time frozen while paused
    runtime.SetPaused(false);
    runtime.Quit();
    // A second request delivers nothing more: the log holds a single a.Quit. The inactive b gets
    // none of these messages.
    runtime.Quit();
    auto log = Take();
    EXPECT_EQ(log, (Log{"a.Pause", "a.Start", "a.Update", "a.LateUpdate", "a.Resume", "a.Quit"}));
    EXPECT_TRUE(runtime.QuitRequested());
}

TEST_F(Lifecycle, FrameDeltaIsCappedAndCounted) {
    runtime.Step(2.0f);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), Engine::Time::MaximumDeltaTime);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 2.0f);
    EXPECT_EQ(Engine::Time::FrameCount(), 1);
    runtime.Step(0.1f);
    // The 2 s frame adds just the capped third of a second to game time, and the next adds its
    // full 0.1. Real time is not capped and reaches 2.1.
    EXPECT_NEAR(Engine::Time::TimeSinceStart(), 1.0 / 3.0 + 0.1, 1e-6);
    EXPECT_NEAR(Engine::Time::RealtimeSinceStartup(), 2.1, 1e-6);
}

}  // namespace

namespace {

struct Listener : Engine::Component {
    int calls = 0;
    void On(int) { ++calls; }
};

// Covers a handler added without a handle: the event must notice by itself that the receiver is
// dead, and report that instead of calling into freed memory.
TEST(EventReceivers, AFreedReceiverStillSubscribedIsReportedAndNotCalled) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check runs in debug builds";
#endif
    Engine::Runtime runtime;
    Engine::Event<int> event;
    auto* listener = runtime.CreateObject("l")->AddComponent<Listener>();
    event.Add(listener, &Listener::On);
    event.Raise(1);
    EXPECT_EQ(listener->calls, 1);
    Engine::Destroy(&listener->gameObject());
    runtime.Step(0.1f);  // freed now, and it never unsubscribed
    std::vector<std::string> errors;
    Engine::Log::SetSink([&](Engine::LogLevel, const std::string& m) { errors.push_back(m); });
    event.Raise(2);
    // Taken off before the vector it captures is destroyed.
    Engine::Log::SetSink(nullptr);
    // An ASSERT, since the next line reads errors[0] and must not run on an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("destroyed object"), std::string::npos);
}

}  // namespace

namespace {

// Switches its object off in the middle of being woken, which also makes the object's children
// inactive in the hierarchy.
struct Deactivator : Engine::Component {
    void Awake() override { gameObject().SetActive(false); }
};
struct Counted : Engine::Component {
    static inline int awakened = 0;
    void Awake() override { ++awakened; }
};

TEST(LifecycleEdges, AnAwakeThatDeactivatesItsObjectStopsCreationOfTheRest) {
    Engine::Runtime runtime;
    // The counter is static and keeps its value between runtimes, so it is set back first.
    Counted::awakened = 0;
    runtime.RegisterScene(1, "s", [](Engine::Scene& s) {
        Engine::GameObject* o = s.CreateObject("o");
        o->AddComponent<Deactivator>();
        o->AddComponent<Counted>();
        s.CreateObject("child", o)->AddComponent<Counted>();
    });
    runtime.LoadScene(1);
    // Neither the second component on the object nor the one on its child woke: both belong to a
    // hierarchy that was already inactive when their turn came.
    EXPECT_EQ(Counted::awakened, 0);
}

}  // namespace
