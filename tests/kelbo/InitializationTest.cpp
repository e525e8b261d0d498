// The two-phase initializer: order, the 100 ms budget between yielded frames, the two-frame minimum and failures.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Kelbo/Initialization/IDestroyable.h"
#include "Kelbo/Initialization/IInitiation.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Initialization/Initializer.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Time.h"
#include "engine/System/Log.h"
#include "engine/System/WallClock.h"

namespace {

using Kelbo::Initialization::Initializer;

// Shared by the components and the fixture, in the order things happened. An entry reads
// "name.init@frame" or "name.destroy@frame", and the fixture adds "Initialized@frame". It outlives
// a single test, so SetUp empties it.
std::vector<std::string> g_calls;

// An entry whose Init takes `cost` milliseconds of (fake) wall-clock time and records the frame it ran in.
class Work : public Engine::Component,
             public Kelbo::Initialization::IInitiation,
             public Kelbo::Initialization::IThreadInitiation,
             public Kelbo::Initialization::IDestroyable {
public:
    Work(Engine::FakeWallClock* clock, double cost, bool fails) : clock_(clock), cost_(cost), fails_(fails) {}
    // One Init serves the immediate and the spread list alike, so the same component type can
    // stand in all three lists of an initializer.
    void Init() override { Run("init"); }
    void Destroy() override { Run("destroy"); }

private:
    // Records first, then spends the time, then throws. A failing entry therefore still appears in
    // g_calls, which lets the tests tell "ran and failed" from "was never reached".
    void Run(const char* what) {
        g_calls.push_back(gameObject().Name() + "." + what + "@" + std::to_string(Engine::Time::FrameCount()));
        // Moves the fake clock forward, so the initializer sees the time pass without the test
        // really waiting.
        clock_->AdvanceSteady(cost_);
        if (fails_) throw std::runtime_error("no config");
    }
    // Borrowed from the fixture, which holds the shared pointer; read only inside Run.
    Engine::FakeWallClock* clock_;
    double cost_;
    bool fails_;
};

// Implements none of the initialization interfaces, so it stands for an entry put into a list by
// mistake.
class Plain : public Engine::Component {};

// Runs an initializer against a fake clock and a hand-stepped runtime, so both the frame and the
// elapsed milliseconds of every call are exact. Tests fill the lists, call Init or a destroy
// method, step frames and compare what Take returns.
class InitializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        Engine::WallClock::SetCurrent(clock);
        // Initialized is a static event, so this one handler hears every Initializer, including
        // those a test creates for itself.
        token = Initializer::Initialized.Add([this] {
            g_calls.push_back("Initialized@" + std::to_string(Engine::Time::FrameCount()));
        });
        // Keeps error lines only, so a test can demand exactly one error whatever else is logged.
        Engine::Log::SetSink([this](Engine::LogLevel level, const std::string& line) {
            if (level == Engine::LogLevel::Error) errors.push_back(line);
        });
        initializer = runtime.CreateObject("initializer")->AddComponent<Initializer>();
    }
    // The event, the log sink and the current clock are all static. The handler and the sink
    // capture this fixture and would point to a dead object in the next test if they stayed.
    void TearDown() override {
        Initializer::Initialized.Remove(token);
        Engine::Log::SetSink({});
        Engine::WallClock::SetCurrent(nullptr);
    }

    // Each entry gets an object of its own, whose name shows up both in g_calls and in the
    // initializer's error messages.
    Engine::Component* Entry(const std::string& name, double cost = 0, bool fails = false) {
        return runtime.CreateObject(name)->AddComponent<Work>(clock.get(), cost, fails);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(0.016f);
    }
    // Leaves g_calls empty, so each expectation covers only what happened since the last Take.
    static std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(g_calls);
        return taken;
    }

    Engine::Runtime runtime;
    std::shared_ptr<Engine::FakeWallClock> clock = std::make_shared<Engine::FakeWallClock>();
    Initializer* initializer = nullptr;
    Engine::EventToken token = 0;
    std::vector<std::string> errors;
};

using Calls = std::vector<std::string>;

// Init runs at frame 0. The pass starts in frame 1 and may not finish there even with nothing to
// do, which puts Initialized in frame 2.
TEST_F(InitializerTest, EmptyListsRaiseInitializedTwoFramesLater) {
    initializer->Init();
    Frames(1);
    EXPECT_TRUE(Take().empty());
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"Initialized@2"}));
    Frames(3);
    EXPECT_TRUE(Take().empty()) << "raised once";
}

TEST_F(InitializerTest, ImmediateListRunsAtOnceInOrderBeforeAnySpreadEntry) {
    Engine::Component* gone = Entry("gone");
    Engine::Destroy(gone);
    // A null or destroyed entry is passed over only in this list; in the spread list and the
    // destroy list a null entry is an error. The names run b before a to show that list order
    // counts.
    initializer->SetInitializationComponents({Entry("b"), nullptr, gone, Entry("a")});
    initializer->SetThreadInitializationComponents({Entry("s")});
    initializer->Init();
    EXPECT_EQ(Take(), (Calls{"b.init@0", "a.init@0"})) << "empty and destroyed entries are skipped";
    Frames(2);
    EXPECT_EQ(Take(), (Calls{"s.init@1", "Initialized@2"}));
}

// Each case: the wall-clock cost of each spread entry, and the frame each one must run in.
TEST_F(InitializerTest, SpreadListYieldsAFrameOnlyAfterMoreThan100Milliseconds) {
    // Costs are in milliseconds. Frames are counted from the one in which Init is called, so 1 is
    // the first frame stepped afterwards.
    struct Case {
        std::vector<double> costs;
        std::vector<int> frames;
        int initializedFrame;
    };
    // The budget is checked before each entry and starts again after a yield. With {150, 10, 10}
    // the second entry waits for frame 2, and the third joins it because only 10 ms have passed
    // since. With {100, 100, 100} the second still runs in frame 1, but then 200 ms have passed
    // and the third moves to frame 2. Initialized comes one frame after the last entry.
    const Case cases[] = {
        {{60, 60, 60}, {1, 1, 2}, 3},      // 120 ms passed before the third
        {{100, 100, 100}, {1, 1, 2}, 3},   // exactly 100 ms does not yield
        {{150, 10, 10}, {1, 2, 2}, 3},     // a long Init delays only the next entry
        {{0, 0, 0, 0}, {1, 1, 1, 1}, 2},
        {{101, 101, 101}, {1, 2, 3}, 4},
    };
    for (const Case& c : cases) {
        std::vector<Engine::Component*> entries;
        for (std::size_t i = 0; i < c.costs.size(); ++i) entries.push_back(Entry("e" + std::to_string(i), c.costs[i]));
        auto* local = runtime.CreateObject("init")->AddComponent<Initializer>();
        local->SetThreadInitializationComponents(entries);
        // All cases share one runtime whose frame count keeps growing, so the expected frames are
        // offsets from this value.
        const auto start = Engine::Time::FrameCount();
        Take();
        local->Init();
        // One frame more than needed, so a late or repeated call would show up in the list.
        Frames(c.initializedFrame + 1);
        Calls expected;
        for (std::size_t i = 0; i < c.frames.size(); ++i)
            expected.push_back("e" + std::to_string(i) + ".init@" + std::to_string(start + c.frames[i]));
        expected.push_back("Initialized@" + std::to_string(start + c.initializedFrame));
        EXPECT_EQ(Take(), expected) << "costs starting with " << c.costs.front();
    }
}

TEST_F(InitializerTest, FailingImmediateEntryReachesTheCallerAndNoSpreadPassStarts) {
    initializer->SetInitializationComponents({Entry("rooms"), Entry("broken", 0, true), Entry("never")});
    initializer->SetThreadInitializationComponents({Entry("spread")});
    // The entry's own exception type comes out of Init, and the failure is also logged once with
    // the object's name and the exception's text. "never", "spread" and Initialized must all be
    // missing from the calls.
    EXPECT_THROW(initializer->Init(), std::runtime_error);
    Frames(4);
    EXPECT_EQ(Take(), (Calls{"rooms.init@0", "broken.init@0"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'broken'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no config"), std::string::npos) << errors[0];
}

TEST_F(InitializerTest, FailingSpreadEntryEndsThePassWithoutInitialized) {
    initializer->SetThreadInitializationComponents({Entry("first"), Entry("broken", 0, true), Entry("skipped")});
    initializer->Init();
    // The spread pass runs inside the frame steps, with no caller of Init left to catch anything,
    // so the error log is where the failure shows.
    Frames(4);
    EXPECT_EQ(Take(), (Calls{"first.init@1", "broken.init@1"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'broken'"), std::string::npos) << errors[0];
}

TEST_F(InitializerTest, SpreadEntryThatIsEmptyOrLacksTheInterfaceIsAnError) {
    struct Case {
        const char* name;
        bool empty;
    };
    for (const Case& c : {Case{"plain", false}, Case{"empty", true}}) {
        Engine::Component* bad = c.empty ? nullptr : runtime.CreateObject(c.name)->AddComponent<Plain>();
        auto* local = runtime.CreateObject("init")->AddComponent<Initializer>();
        // A bad entry is found only when its turn comes, so "ok" has already run. The single
        // recorded call also proves that neither "after" nor Initialized followed.
        local->SetThreadInitializationComponents({Entry("ok"), bad, Entry("after")});
        errors.clear();
        Take();
        local->Init();
        Frames(4);
        EXPECT_EQ(Take().size(), 1u) << c.name << ": only the entry before the bad one runs";
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(c.empty ? "an empty entry" : "'plain'"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("IThreadInitiation"), std::string::npos) << errors[0];
    }
}

TEST_F(InitializerTest, ImmediateEntryWithoutTheInterfaceIsAnError) {
    initializer->SetInitializationComponents({runtime.CreateObject("plain")->AddComponent<Plain>()});
    // A wrong entry type gives invalid_argument, unlike a failing Init, whose own exception passes
    // through.
    EXPECT_THROW(initializer->Init(), std::invalid_argument);
}

TEST_F(InitializerTest, DestroyWalksTheListNowAndDestroyAsyncSpreadsIt) {
    initializer->SetDestroyableComponents({Entry("a", 80), Entry("b", 80), Entry("c")});
    // Ignores the budget: 160 ms have passed before "c", yet all three run in the calling frame.
    initializer->Destroy();
    EXPECT_EQ(Take(), (Calls{"a.destroy@0", "b.destroy@0", "c.destroy@0"}));

    // Walks the same list under the budget, starting with the next frame. After "a" only 80 ms
    // have passed, so "b" follows in frame 1; after "b" it is 160 ms, so "c" waits for frame 2.
    initializer->DestroyAsync();
    EXPECT_TRUE(Take().empty());
    Frames(4);
    EXPECT_EQ(Take(), (Calls{"a.destroy@1", "b.destroy@1", "c.destroy@2"})) << "no Initialized from a destroy pass";

    initializer->SetDestroyableComponents({Entry("x"), nullptr});
    EXPECT_THROW(initializer->Destroy(), std::invalid_argument);
}

}  // namespace
