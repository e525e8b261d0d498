// Systems owned by a runtime: stepped in frame-phase order, found by type, destroyed after the scene; and what
// each runtime owns for itself (services, tweens, input, the event system).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Runtime.h"
#include "engine/Core/RuntimeSystem.h"
#include "engine/Input/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Services/FakeAnalytics.h"
#include "engine/Services/Services.h"
#include "engine/Tween/TweenSystem.h"
#include "engine/Tween/Tweens.h"

namespace {

using Engine::FramePhase;
using Log = std::vector<std::string>;

// Writes its steps and its destruction into a log owned by the test, next to the entries of Probe,
// so one list shows the order of systems, components and hooks. The log is held by reference and
// written even in the destructor, so it must outlive the runtime; the tests declare it first for
// that reason.
struct Recorder : Engine::RuntimeSystem {
    Recorder(Log& log, std::string name) : log(log), name(std::move(name)) {}
    ~Recorder() override { log.push_back(name + ".destroyed"); }
    void OnPhase(FramePhase phase, float dt) override {
        // The phase is written as its number; At builds the same text for the expected lists, so
        // these do not depend on the enum's values.
        log.push_back(name + "." + std::to_string(static_cast<int>(phase)));
        lastDt = dt;
    }
    Log& log;
    std::string name;
    // Negative until the first step, which tells never stepped from stepped with the zero delta of
    // a paused runtime.
    float lastDt = -1;
};

// Adds no behaviour: it is a second type for lookups by exact type and by base.
struct Derived : Recorder {
    using Recorder::Recorder;
};

struct Probe : Engine::Component {
    explicit Probe(Log& log) : log(log) {}
    void Update() override { log.push_back("Update"); }
    void LateUpdate() override { log.push_back("LateUpdate"); }
    void OnDestroy() override { log.push_back("OnDestroy"); }
    Log& log;
};

std::string At(FramePhase phase, const std::string& name) {
    return name + "." + std::to_string(static_cast<int>(phase));
}

TEST(RuntimeSystems, AreSteppedInTheirPhasesAfterTheRuntimesOwnWorkAndBeforeHooks) {
    Log log;
    Engine::Runtime runtime;
    runtime.CreateObject("o")->AddComponent<Probe>(log);
    // The phases come first, then the constructor arguments. The returned reference is used below
    // to read the last delta.
    auto& render = runtime.AddSystem<Recorder>({FramePhase::Render}, log, "render");
    // Listed for two phases, so the one system is stepped twice in a frame.
    runtime.AddSystem<Derived>({FramePhase::Update, FramePhase::LateUpdate}, log, "world");
    runtime.AddPhaseHook(FramePhase::Update, [&] { log.push_back("hook"); });
    runtime.Step(0.5f);
    // Within the Update phase the component comes first, then the system, then the hook, although
    // the hook was added last and could be expected anywhere.
    EXPECT_EQ(log, (Log{"Update", At(FramePhase::Update, "world"), "hook", "LateUpdate",
                        At(FramePhase::LateUpdate, "world"), At(FramePhase::Render, "render")}));
    // The game delta: capped at a third of a second.
    EXPECT_FLOAT_EQ(render.lastDt, Engine::Time::MaximumDeltaTime);
    runtime.SetPaused(true);
    runtime.Step(0.1f);
    // Render is still stepped while paused, with a delta of zero; had it been skipped, the capped
    // value of the first step would still stand here.
    EXPECT_EQ(render.lastDt, 0.0f);
    log.clear();
}

TEST(RuntimeSystems, AreFoundByTheirTypeOrABaseAndNotWhenAbsent) {
    Log log;
    Engine::Runtime runtime;
    EXPECT_EQ(runtime.FindSystem<Recorder>(), nullptr);
    auto& derived = runtime.AddSystem<Derived>({}, log, "d");
    EXPECT_EQ(runtime.FindSystem<Derived>(), &derived);
    // With no exact match yet, asking for the base type gives the derived system.
    EXPECT_EQ(runtime.FindSystem<Recorder>(), &derived);
    auto& plain = runtime.AddSystem<Recorder>({}, log, "r");
    // The derived system was added earlier and also fits, yet the exact match wins over the order
    // of adding.
    EXPECT_EQ(runtime.FindSystem<Recorder>(), &plain);              // the exact type first
    EXPECT_NE(runtime.FindSystem<Engine::TweenSystem>(), nullptr);  // the runtime's own systems are there too
    log.clear();
}

TEST(RuntimeSystems, OutliveEverySceneObjectAndGoNewestFirst) {
    Log log;
    {
        // Lives in its own block so that its destructor has filled the log before the check.
        Engine::Runtime runtime;
        runtime.AddSystem<Recorder>({}, log, "first");
        runtime.AddSystem<Recorder>({}, log, "second");
        runtime.CreateObject("o")->AddComponent<Probe>(log);
    }
    // The component still gets OnDestroy while both systems exist; then they go in reverse order
    // of adding.
    EXPECT_EQ(log, (Log{"OnDestroy", "second.destroyed", "first.destroyed"}));
}

TEST(RuntimeSystems, OneAddedDuringAPhaseStepsFromTheNextFrame) {
    Log log;
    Engine::Runtime runtime;
    bool added = false;
    runtime.AddSystem<Recorder>({FramePhase::Update}, log, "a");
    runtime.AddPhaseHook(FramePhase::Input, [&] {
        // The hook runs in each frame, so without this guard the second step would add another
        // system.
        if (added) return;
        added = true;
        // Asks for the very phase that is running, the case where a system could be stepped
        // halfway through its first frame.
        runtime.AddSystem<Recorder>({FramePhase::Input}, log, "late");
    });
    runtime.Step(0.1f);
    // No entry from the new system in this frame, though its phase was under way when it was
    // added.
    EXPECT_EQ(log, (Log{At(FramePhase::Update, "a")}));
    log.clear();
    runtime.Step(0.1f);
    EXPECT_EQ(log, (Log{At(FramePhase::Input, "late"), At(FramePhase::Update, "a")}));
    log.clear();
}

// What one runtime set never reaches the next one.
TEST(RuntimeOwnership, EachRuntimeStartsFromCleanServicesTweensAndInput) {
    // Kept by the test beyond the first runtime, so its address cannot be reused and the
    // comparison below stays meaningful.
    auto analytics = std::make_shared<Engine::FakeAnalytics>();
    Engine::Tween leftover;
    {
        Engine::Runtime runtime;
        Engine::Services::SetAnalytics(analytics);
        Engine::Input::SetSource(std::make_shared<Engine::QueuedInputSource>());
        float value = 0;
        leftover = Engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f);
        runtime.Step(0.1f);
        // One short step is far from finishing this tween, so it is still active when the runtime
        // goes.
        EXPECT_EQ(Engine::Tweens::ActiveCount(), 1);
        runtime.CreateObject("events")->AddComponent<Engine::EventSystem>();
        EXPECT_NE(Engine::EventSystem::Current(), nullptr);
    }
    EXPECT_FALSE(leftover.IsActive());  // killed with its runtime
    Engine::Runtime runtime;
    EXPECT_NE(&Engine::Services::Analytics(), analytics.get());
    EXPECT_EQ(Engine::Input::Source(), nullptr);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    EXPECT_EQ(Engine::EventSystem::Current(), nullptr);
}

TEST(RuntimeOwnership, WithoutARuntimeNothingIsPressedAndSettingAServiceThrows) {
    // Everything below relies on no runtime being alive, so the test stops here if one is.
    ASSERT_EQ(Engine::Runtime::Current(), nullptr);
    EXPECT_FALSE(Engine::Input::PointerDown());
    EXPECT_TRUE(Engine::Input::Pointers().empty());
    EXPECT_THROW(Engine::Services::Store(), std::logic_error);
    // Throws even for null: without a runtime there is nowhere to set a service. Clearing the
    // input source or resetting the services is allowed, as checked below.
    EXPECT_THROW(Engine::Services::SetAnalytics(nullptr), std::logic_error);
    EXPECT_THROW(Engine::Input::SetSource(std::make_shared<Engine::QueuedInputSource>()), std::logic_error);
    EXPECT_NO_THROW(Engine::Services::Reset());
    EXPECT_NO_THROW(Engine::Input::SetSource(nullptr));
    // A tween has no frame to play in: it is over at once and never completes.
    bool completed = false;
    float value = 0;
    Engine::Tween t = Engine::Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.0f);
    // Attached when the tween is already over, and it is not called late.
    t.OnComplete([&] { completed = true; });
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

TEST(RuntimeOwnership, AComponentReachesItsRuntimeThroughItsObject) {
    Engine::Runtime runtime;
    auto* probe = runtime.CreateObject("o")->AddComponent<Engine::Component>();
    EXPECT_EQ(&probe->runtime(), &runtime);
    EXPECT_EQ(&probe->gameObject().GetRuntime(), &runtime);
    // Moves the object to another scene of the same runtime, so the answer must not change.
    runtime.DontDestroyOnLoad(&probe->gameObject());
    EXPECT_EQ(&probe->runtime(), &runtime);
}

}  // namespace
