// Event rules: order, duplicates, remove-last-equal, snapshot raise, exceptions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Event.h"

namespace {

using Engine::Event;

// Runs event scenarios against a shared log and compares it with the expected calls, so that
// order, repeats and missing calls all show. Most rules sit in a table whose entries subscribe two
// recorders, raise the event and list the log they expect; one parameterized test runs them.
// Separate tests cover what does not fit the table: a throwing handler, a scoped subscription and
// receivers of the same type.
struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void On(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "-other:" + std::to_string(v)); }
};

struct EventCase {
    const char* title;
    // Builds the subscriptions (and may schedule changes during the raise) then raises twice.
    std::function<void(Event<int>&, Recorder&, Recorder&, std::vector<std::string>&)> scenario;
    std::vector<std::string> expected;
};

class EventRules : public ::testing::TestWithParam<EventCase> {};

// The recorders and the event are local, so no subscription carries over from one case to the
// next.
TEST_P(EventRules, RaisesAsExpected) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Event<int> event;
    GetParam().scenario(event, a, b, log);
    EXPECT_EQ(log, GetParam().expected) << GetParam().title;
}

const EventCase kCases[] = {
    {"subscription order and duplicates",
     [](auto& e, auto& a, auto& b, auto&) {
         e.Add(&a, &Recorder::On);
         e.Add(&b, &Recorder::On);
         e.Add(&a, &Recorder::On);
         e.Raise(1);
     },
     {"a:1", "b:1", "a:1"}},
    {"remove takes the last equal handler",
     [](auto& e, auto& a, auto& b, auto&) {
         e.Add(&a, &Recorder::On);
         e.Add(&b, &Recorder::On);
         e.Add(&a, &Recorder::On);
         // The list is a, b, a before this and a, b after it. Taking the first a instead would log
         // b:2 ahead of a:2.
         e.Remove(&a, &Recorder::On);
         e.Add(&b, &Recorder::Other);
         e.Raise(2);
     },
     {"a:2", "b:2", "b-other:2"}},
    {"remove of an absent handler or another operation does nothing",
     [](auto& e, auto& a, auto& b, auto&) {
         e.Add(&a, &Recorder::On);
         e.Remove(&b, &Recorder::On);
         // A handler matches on both object and method: neither b with On nor a with Other equals
         // the one subscribed.
         e.Remove(&a, &Recorder::Other);
         e.Raise(3);
     },
     {"a:3"}},
    {"a handler added during a raise runs from the next raise",
     [](auto& e, auto& a, auto& b, auto& log) {
         e.Add([&](int v) {
             log.push_back("adder:" + std::to_string(v));
             // Adds b during the first raise alone. That raise works on its snapshot and skips b;
             // the raise with 5 calls it once.
             if (v == 4) e.Add(&b, &Recorder::On);
         });
         e.Add(&a, &Recorder::On);
         e.Raise(4);
         e.Raise(5);
     },
     {"adder:4", "a:4", "adder:5", "a:5", "b:5"}},
    {"a handler removed during a raise still runs in that raise, not after",
     [](auto& e, auto& a, auto&, auto& log) {
         e.Add([&](int v) {
             log.push_back("remover:" + std::to_string(v));
             // a is in the snapshot of raise 6 and still runs. In raise 7 it is gone, and removing
             // it again does nothing.
             e.Remove(&a, &Recorder::On);
         });
         e.Add(&a, &Recorder::On);
         e.Raise(6);
         e.Raise(7);
     },
     {"remover:6", "a:6", "remover:7"}},
    {"a token removes only its lambda",
     [](auto& e, auto& a, auto&, auto& log) {
         // Lambdas cannot be compared with each other, so the token is what tells l1 from l2.
         auto t1 = e.Add([&](int v) { log.push_back("l1:" + std::to_string(v)); });
         e.Add([&](int v) { log.push_back("l2:" + std::to_string(v)); });
         e.Add(&a, &Recorder::On);
         e.Remove(t1);
         e.Raise(8);
     },
     {"l2:8", "a:8"}},
};

INSTANTIATE_TEST_SUITE_P(Table, EventRules, ::testing::ValuesIn(kCases));

TEST(Event, ThrowingHandlerStopsTheRaiseAndReachesTheRaiser) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    Event<int> event;
    event.Add(&a, &Recorder::On);
    // Sits between a and b: the log ends at a:1 because the exception leaves Raise() before b's
    // turn.
    event.Add([](int) { throw std::runtime_error("boom"); });
    event.Add(&b, &Recorder::On);
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    // The list is intact afterwards.
    EXPECT_EQ(event.Count(), 3u);
}

TEST(Event, ScopedConnectionDisconnectsOnScopeExit) {
    Event<> event;
    int calls = 0;
    {
        Engine::ScopedConnection<> c(event, [&] { ++calls; });
        event.Raise();
    }
    // The handler went with the inner scope, so this raise finds an empty event and the count
    // stays at 1.
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.Empty());
}

TEST(Event, ReceiversAreTellApartByObject) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, a2{&log, "a2"};
    Event<int> event;
    event.Add(&a, &Recorder::On);
    event.Add(&a2, &Recorder::On);
    // Both receivers share type and method, so the object's address alone decides which one goes.
    event.Remove(&a, &Recorder::On);
    event.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a2:1"}));
    EXPECT_FALSE(event.HasReceiver(&a));
    EXPECT_TRUE(event.HasReceiver(&a2));
}

}  // namespace
