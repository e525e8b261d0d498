// Routines: every wait kind, stopping by handle and with the owner, exceptions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Runtime.h"
#include "engine/System/Log.h"

namespace {

using Engine::Component;
using Engine::Routine;
using Engine::Runtime;

// The tests start these coroutines with StartRoutine, drive them with runtime.Step and compare
// what ends up in log. Entries such as seconds@3 carry the frame count read after the wait, so
// they show the frame a routine resumed in. LateUpdate writes into the same list, which also
// places a resume before or after that point of the frame.
struct Host : Component {
    std::vector<std::string> log;

    Routine Frames() {
        log.push_back("start");
        co_await Engine::NextFrame();
        log.push_back("f" + std::to_string(Engine::Time::FrameCount()));
        co_await Engine::NextFrame();
        log.push_back("f" + std::to_string(Engine::Time::FrameCount()));
    }
    Routine WaitSeconds(double s) {
        co_await Engine::Seconds(s);
        log.push_back("seconds@" + std::to_string(Engine::Time::FrameCount()));
    }
    Routine WaitReal(double s) {
        co_await Engine::RealSeconds(s);
        log.push_back("real@" + std::to_string(Engine::Time::FrameCount()));
    }
    Routine WaitEnd() {
        co_await Engine::EndOfFrame();
        log.push_back("end@" + std::to_string(Engine::Time::FrameCount()));
    }
    Routine WaitFlag(const bool* flag) {
        // The lambda holds the pointer, not the value, so a later write by the test is seen. The
        // bool has to outlive the wait.
        co_await Engine::Until([flag] { return *flag; });
        log.push_back("until@" + std::to_string(Engine::Time::FrameCount()));
    }
    Routine Forever() {
        // Has no end of its own: it runs until it is stopped or its owner is destroyed.
        for (;;) {
            co_await Engine::NextFrame();
            log.push_back("tick");
        }
    }
    Routine Child() {
        co_await Engine::NextFrame();
        log.push_back("child done");
    }
    Routine Parent() {
        // The child is awaited directly, without a StartRoutine call of its own.
        co_await Child();
        log.push_back("parent done");
    }
    Routine Throws() {
        co_await Engine::NextFrame();
        // Thrown after a wait, so it surfaces while a step resumes the routine and not inside
        // StartRoutine.
        throw std::runtime_error("bad step");
    }
    void LateUpdate() override { log.push_back("late@" + std::to_string(Engine::Time::FrameCount())); }
};

// A capturing lambda must be named before it is awaited (g++ 12 destroys it twice inside co_await).
auto kOwningLambda = [p = std::make_shared<int>(1)] { return *p > 0; };
// A temporary lambda that owns something is refused at compile time, while the same lambda as a
// named object, or a temporary that captures nothing, is accepted.
static_assert(!std::is_constructible_v<Engine::Until, decltype(kOwningLambda)&&>);
static_assert(std::is_constructible_v<Engine::Until, decltype(kOwningLambda)&>);
static_assert(std::is_constructible_v<Engine::Until, decltype([] { return true; })>);

class Routines : public ::testing::Test {
protected:
    Runtime runtime;
    // Needs runtime declared above it, since members are initialised in declaration order.
    Host* host = runtime.CreateObject("host")->AddComponent<Host>();
};

TEST_F(Routines, StartRunsToFirstWaitAndNextFrameResumesOncePerFrame) {
    host->StartRoutine(host->Frames());
    // No step has run yet: the body runs up to its first co_await inside StartRoutine.
    EXPECT_EQ(host->log, (std::vector<std::string>{"start"}));
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    // f1 stands before late@1, so NextFrame resumes ahead of LateUpdate. The third step adds just
    // late@3 because the routine ended after f2.
    EXPECT_EQ(host->log, (std::vector<std::string>{"start", "f1", "late@1", "f2", "late@2", "late@3"}));
}

TEST_F(Routines, SecondsFollowGameTimeAndRealSecondsFollowUncappedTime) {
    host->StartRoutine(host->WaitSeconds(0.25));
    host->StartRoutine(host->WaitReal(1.0));
    runtime.Step(0.1f);  // t=0.1
    runtime.Step(0.1f);  // t=0.2
    runtime.Step(0.1f);  // t=0.3 -> seconds
    runtime.Step(1.0f);  // capped game step, real time 1.3 -> real
    std::vector<std::string> waits;
    for (auto& s : host->log)
        if (s.rfind("late", 0) != 0) waits.push_back(s);
    EXPECT_EQ(waits, (std::vector<std::string>{"seconds@3", "real@4"}));
}

TEST_F(Routines, ZeroSecondsStillWaitsAFrame) {
    host->StartRoutine(host->WaitSeconds(0));
    EXPECT_TRUE(host->log.empty());
    runtime.Step(0.1f);
    // The front is checked because the LateUpdate entry of frame 1 follows it in the log.
    EXPECT_EQ(host->log.front(), "seconds@1");
}

TEST_F(Routines, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    runtime.Step(0.1f);
    // Drops late@1, so the list compared below holds frame 2 alone.
    host->log.clear();
    host->StartRoutine(host->WaitEnd());
    runtime.Step(0.1f);
    EXPECT_EQ(host->log, (std::vector<std::string>{"late@2", "end@2"}));
}

TEST_F(Routines, UntilResumesOnTheFrameTheConditionHolds) {
    bool flag = false;
    host->StartRoutine(host->WaitFlag(&flag));
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    // Set between the second and third step, so frame 3 is the first to find the condition true.
    flag = true;
    runtime.Step(0.1f);
    // With late@3 last and until@3 present, the resume must have come before LateUpdate.
    EXPECT_EQ(host->log.back(), "late@3");
    EXPECT_NE(std::find(host->log.begin(), host->log.end(), "until@3"), host->log.end());
}

TEST_F(Routines, StopByHandleAndByDestroyingTheOwner) {
    auto handle = host->StartRoutine(host->Forever());
    runtime.Step(0.1f);
    host->StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    runtime.Step(0.1f);
    // The one tick comes from the step before the stop; the step after it adds none.
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "tick"), 1);

    auto second = host->StartRoutine(host->Forever());
    Engine::Destroy(&host->gameObject());
    runtime.Step(0.1f);
    // The handle can still be asked after its owner has been destroyed.
    EXPECT_FALSE(second.IsRunning());
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

TEST_F(Routines, StoppingAllOfAnOwnerStopsOnlyItsStillRunningRoutines) {
    Host* other = runtime.CreateObject("other")->AddComponent<Host>();
    auto ends = host->StartRoutine(host->Frames());  // ends by itself after two frames
    auto stopped = host->StartRoutine(host->Forever());
    auto forever = host->StartRoutine(host->Forever());
    auto others = other->StartRoutine(other->Forever());
    // Leaves the owner with three cases by the time all are stopped: one that ended by itself, one
    // stopped by handle and one still running.
    host->StopRoutine(stopped);
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    EXPECT_FALSE(ends.IsRunning());
    host->StopAllRoutines();
    EXPECT_FALSE(forever.IsRunning());
    EXPECT_TRUE(others.IsRunning());
    host->StopAllRoutines();  // nothing left: a no-op

    // The owner can start again, and stopping all reaches the new one too.
    auto again = host->StartRoutine(host->Forever());
    host->StopAllRoutines();
    EXPECT_FALSE(again.IsRunning());
    EXPECT_TRUE(others.IsRunning());
    // The one left belongs to the other object, which no stop here may touch.
    EXPECT_EQ(runtime.Routines().RunningCount(), 1u);
}

TEST_F(Routines, AwaitingAChildWaitsForIt) {
    host->StartRoutine(host->Parent());
    // More steps than the single frame the child waits, as the test is about order and not about
    // the exact frame.
    for (int i = 0; i < 4; ++i) runtime.Step(0.1f);
    auto child = std::find(host->log.begin(), host->log.end(), "child done");
    auto parent = std::find(host->log.begin(), host->log.end(), "parent done");
    // Both must be found before their positions are compared, or an end iterator would pass for a
    // place in the log.
    ASSERT_NE(child, host->log.end());
    ASSERT_NE(parent, host->log.end());
    EXPECT_LT(child, parent);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    std::vector<std::string> errors;
    // The sink refers to the local errors list, so it is taken out again before the checks; a
    // failed ASSERT then cannot leave it installed.
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& m) {
        if (level == Engine::LogLevel::Error) errors.push_back(m);
    });
    auto bad = host->StartRoutine(host->Throws());
    auto good = host->StartRoutine(host->Forever());
    runtime.Step(0.1f);
    // The throw happens in the first step. The second shows that the other routine goes on being
    // stepped.
    runtime.Step(0.1f);
    Engine::Log::SetSink(nullptr);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    ASSERT_EQ(errors.size(), 1u);
    // Searches for the text of the exception, so the logged message may say more around it.
    EXPECT_NE(errors[0].find("bad step"), std::string::npos);
}

}  // namespace
