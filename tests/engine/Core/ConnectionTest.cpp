// Subscription handles: Connection, ScopedConnection and the subscribing side of an event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Runtime.h"
#include "engine/System/Log.h"

namespace {

using Engine::Connection;
using Engine::Event;
using Engine::ScopedConnection;
using Engine::Sink;

// Exercises the handles that stand for one subscription: the plain copyable one, the scoped one
// that disconnects when it lets go, and the subscribing side of an event that cannot raise it.
// Compile-time checks fix what each type allows. The tests then record handler calls in a log or a
// counter and compare order and number after disconnecting, moving, clearing or destroying things,
// also in the middle of a raise. A raise works on a snapshot of the handlers, which explains most
// of the expected logs.
template <class S>
concept Raisable = requires(const S& s) { s.Raise(1); };
template <class S>
concept Callable = requires(const S& s) { s(1); };
template <class S>
concept Clearable = requires(S& s) { s.Clear(); };

// The subscribing side can neither raise, nor clear, nor be made or copied on its own.
static_assert(Raisable<Event<int>> && Callable<Event<int>> && Clearable<Event<int>>);
static_assert(!Raisable<Sink<int>> && !Callable<Sink<int>> && !Clearable<Sink<int>>);
static_assert(!std::is_default_constructible_v<Sink<int>>);
static_assert(!std::is_copy_constructible_v<Sink<int>> && !std::is_copy_constructible_v<Event<int>>);
static_assert(std::is_copy_constructible_v<Connection>);
// Move-only, because a second copy would also disconnect the handler when it went out of scope.
static_assert(!std::is_copy_constructible_v<ScopedConnection<int>> && std::is_move_constructible_v<ScopedConnection<int>>);

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void On(int v) { log->push_back(name + ":" + std::to_string(v)); }
};

// An interface that hands out only the subscribing side, and an owner that raises.
class ICounter {
public:
    virtual ~ICounter() = default;
    virtual Sink<int>& Counted() = 0;
};

// Returning the event as a Sink reference lets callers subscribe, while raising stays behind
// Count().
class Counter : public ICounter {
public:
    Sink<int>& Counted() override { return counted_; }
    void Count(int v) { counted_.Raise(v); }

private:
    Event<int> counted_;
};

// Connected are a, b, a. Taking off the first leaves b before a, so the log order shows which of
// the two equal handlers went.
TEST(Connection, DisconnectTakesOffExactlyItsHandlerAmongEqualOnes) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Event<int> event;
    Connection first = event.Connect(&a, &Recorder::On);
    event.Add(&b, &Recorder::On);
    Connection last = event.Connect(&a, &Recorder::On);
    EXPECT_TRUE(first.Connected());
    first.Disconnect();  // Remove(&a, ...) would have taken the last one
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b:1", "a:1"}));
    EXPECT_FALSE(first.Connected());
    EXPECT_TRUE(last.Connected());
}

TEST(Connection, CopiesNameOneHandlerThatGoesOffOnce) {
    Event<int> event;
    int calls = 0;
    Connection original = event.Connect([&](int) { ++calls; });
    // Adds 10 where the other adds 1, so the total tells which handler ran: 10 means this one
    // alone.
    event.Add([&](int) { calls += 10; });
    Connection copy = original;
    copy.Disconnect();
    EXPECT_FALSE(original.Connected());
    original.Disconnect();  // already gone: must not take another handler
    event.Raise(0);
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Connection, HandlerRemovedByNameReadsDisconnectedAndLeavesTheOthers) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Event<int> event;
    event.Add(&a, &Recorder::On);
    Connection connection = event.Connect(&a, &Recorder::On);
    event.Remove(&a, &Recorder::On);  // the last equal one: the connected handler
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();
    event.Raise(2);
    // One a:2 shows that the handler added without a handle is still there, and that the late
    // Disconnect() did not take it in place of its own.
    EXPECT_EQ(log, (std::vector<std::string>{"a:2"}));
}

TEST(Connection, ClearDisconnectsEveryHandle) {
    Event<int> event;
    Connection connection = event.Connect([](int) {});
    event.Clear();
    EXPECT_FALSE(connection.Connected());
    // A handle that was never connected reads as false too.
    EXPECT_FALSE(static_cast<bool>(Connection{}));
}

TEST(Connection, EventDestroyedFirstLeavesHandlesHarmless) {
    auto event = std::make_unique<Event<int>>();
    Connection plain = event->Connect([](int) {});
    ScopedConnection<int> scoped(*event, [](int) {});
    ScopedConnection<int> moved(*event, [](int) {});
    // All three handles outlive the event from here on, so asking, disconnecting, resetting and
    // moving must work without reaching it.
    event.reset();
    EXPECT_FALSE(plain.Connected());
    EXPECT_FALSE(scoped.Connected());
    plain.Disconnect();
    scoped.Reset();
    ScopedConnection<int> target = std::move(moved);
    EXPECT_FALSE(target.Connected());
}  // the sanitizer build catches any access to the freed event here

struct ScopedCase {
    const char* title;
    // Does something to the holder; returns how many of the event's handlers should remain.
    std::function<std::size_t(Event<int>&, ScopedConnection<int>&)> act;
};

// Each case runs as a test of its own, with a new event, bystander and holder.
class ScopedConnectionRules : public ::testing::TestWithParam<ScopedCase> {};

TEST_P(ScopedConnectionRules, DisconnectsWhenItLetsGo) {
    Event<int> event;
    int calls = 0;
    event.Add([&](int) { calls += 100; });  // a bystander that must stay
    std::size_t expected = 0;
    {
        ScopedConnection<int> holder(event, [&](int) { ++calls; });
        ASSERT_TRUE(holder.Connected());
        // The count is compared while the holder is still in scope, so it includes the bystander
        // and whatever the holder still keeps connected.
        expected = GetParam().act(event, holder);
        EXPECT_EQ(event.Count(), expected) << GetParam().title;
    }
    EXPECT_EQ(event.Count(), 1u) << GetParam().title << ": only the bystander outlives the holder";
    // Counting starts afresh after the holder is gone: 100 is the bystander alone, 101 would mean
    // that the holder's handler stayed behind.
    calls = 0;
    event.Raise(0);
    EXPECT_EQ(calls, 100) << GetParam().title;
}

// The number returned by each case counts the bystander. The first case leaves the holder alone
// and so returns 2; its disconnect happens at the end of the test's inner scope.
const ScopedCase kScopedCases[] = {
    {"destroyed", [](auto&, auto&) { return std::size_t{2}; }},
    {"reset",
     [](auto&, auto& holder) {
         holder.Reset();
         EXPECT_FALSE(holder.Connected());
         return std::size_t{1};
     }},
    {"given another connection",
     [](auto& event, auto& holder) {
         // Assigning drops the handler held so far and takes over the new one, so the count stays
         // at 2.
         holder = event.Connect([](int) {});
         EXPECT_TRUE(holder.Connected());
         return std::size_t{2};
     }},
    {"moved out of",
     [](auto& event, auto& holder) {
         {
             // The handler now belongs to taker and goes when the inner block ends, which is why 1
             // remains although the holder still exists.
             ScopedConnection<int> taker = std::move(holder);
             EXPECT_TRUE(taker.Connected());
             EXPECT_FALSE(holder.Connected());
             EXPECT_EQ(event.Count(), 2u);
         }
         return std::size_t{1};
     }},
    {"moved onto",
     [](auto& event, auto& holder) {
         // Three handlers are connected at this point; the move below brings them down to 2, and
         // other then has nothing left to disconnect.
         ScopedConnection<int> other(event, [](int) {});
         holder = std::move(other);  // holder's own handler goes now, other's stays with holder
         EXPECT_FALSE(other.Connected());
         return std::size_t{2};
     }},
    {"released",
     [](auto& event, auto& holder) {
         // Release() hands over the handler without disconnecting it. From then on the plain
         // handle must do that, or the handler would outlast the holder.
         Connection kept = holder.Release();
         EXPECT_FALSE(holder.Connected());
         EXPECT_TRUE(kept.Connected());
         EXPECT_EQ(event.Count(), 2u);
         kept.Disconnect();
         return std::size_t{1};
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, ScopedConnectionRules, ::testing::ValuesIn(kScopedCases));

TEST(Connection, DisconnectDuringARaiseCountsFromTheNextRaise) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Event<int> event;
    // Declared ahead of the lambdas that capture them by reference, and filled in later. They come
    // after the event, so they are destroyed before it.
    ScopedConnection<int> later;
    ScopedConnection<int> self;
    event.Add([&](int v) {
        log.push_back("cutter:" + std::to_string(v));
        later.Reset();
    });
    self = event.Connect([&](int v) {
        log.push_back("self:" + std::to_string(v));
        self.Reset();  // a handler may let go of itself
    });
    later = event.Connect(&b, &Recorder::On);
    event.Add(&a, &Recorder::On);
    // The first raise calls all four handlers, including b, which the cutter has just
    // disconnected. In the second, b and self are missing.
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"cutter:1", "self:1", "b:1", "a:1", "cutter:2", "a:2"}));
}

TEST(Connection, ConnectingDuringARaiseCountsFromTheNextRaise) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Event<int> event;
    ScopedConnection<int> joined;
    ScopedConnection<int> joiner(event, [&](int v) {
        log.push_back("joiner:" + std::to_string(v));
        // Without this test each raise would replace the connection. As it stands, raise 1
        // connects a, raise 2 finds it connected and calls it, and raise 3 connects it anew after
        // the reset, too late to be called.
        if (!joined) joined = event.Connect(&a, &Recorder::On);
    });
    event.Raise(1);
    EXPECT_TRUE(joined.Connected());
    event.Raise(2);
    joined.Reset();
    event.Raise(3);  // joined again by the joiner, for the next raise only
    EXPECT_EQ(log, (std::vector<std::string>{"joiner:1", "joiner:2", "a:2", "joiner:3"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Connection, HandlerDestroyingTheEventMidRaiseFinishesTheSnapshot) {
    auto event = std::make_unique<Event<int>>();
    int after = 0;
    // Frees the event while its own Raise() is still running. The raise must therefore finish from
    // the snapshot and not touch the event's members again.
    ScopedConnection<int> killer(*event, [&](int) { event.reset(); });
    ScopedConnection<int> next(*event, [&](int) { ++after; });
    auto* raw = event.get();
    raw->Raise(1);
    EXPECT_EQ(event, nullptr);
    // The second handler still ran once, although the event was gone by then.
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(next.Connected());
}

TEST(Sink, InterfaceCallersSubscribeThroughTheSinkAndTheOwnerRaises) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Counter counter;
    ICounter& view = counter;
    view.Counted().Add(&a, &Recorder::On);
    ScopedConnection<int> scoped(view.Counted(), &a, &Recorder::On);
    // A lambda has no receiver and method to name for removal, so the token returned by Add()
    // identifies it.
    const Engine::EventToken token = view.Counted().Add([&](int v) { log.push_back("t:" + std::to_string(v)); });
    counter.Count(1);
    view.Counted().Remove(&a, &Recorder::On);  // the last equal: the scoped one
    view.Counted().Remove(token);
    // Of three handlers just the first a is left, hence the single a:2 in the log.
    counter.Count(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:1", "t:1", "a:2"}));
    EXPECT_FALSE(scoped.Connected());
    EXPECT_TRUE(view.Counted().HasReceiver(&a));
    EXPECT_EQ(view.Counted().Count(), 1u);
}

struct Listener : Engine::Component {
    int calls = 0;
    void On(int) { ++calls; }
};

// The receiver is an engine component, whose death the event can detect when it raises. The test
// needs that check and so skips itself where NDEBUG is defined.
TEST(Connection, AFreedReceiverConnectedByHandleIsReportedAndNotCalled) {
#ifdef NDEBUG
    GTEST_SKIP() << "the check runs in debug builds";
#endif
    Engine::Runtime runtime;
    Event<int> event;
    auto* listener = runtime.CreateObject("l")->AddComponent<Listener>();
    Connection connection = event.Connect(listener, &Listener::On);
    event.Raise(1);
    EXPECT_EQ(listener->calls, 1);
    Engine::Destroy(&listener->gameObject());
    // Destruction is deferred, so the object is freed during this step; listener must not be used
    // after it.
    runtime.Step(0.1f);
    std::vector<std::string> errors;
    Engine::Log::SetSink([&](Engine::LogLevel, const std::string& m) { errors.push_back(m); });
    event.Raise(2);
    // The sink captures the local vector by reference and has to be taken off before that goes out
    // of scope.
    Engine::Log::SetSink(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("destroyed object"), std::string::npos);
    // The handle still removes its handler after the receiver has been freed.
    connection.Disconnect();
    EXPECT_TRUE(event.Empty());
}

}  // namespace
