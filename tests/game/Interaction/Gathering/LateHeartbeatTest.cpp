// Places built before the heartbeat exists (the world's layout loads before the game's own objects) find it at
// their first frame.
#include <gtest/gtest.h>

#include "Game/Interaction/Gathering/CircleGatheringPlace.h"
#include "Game/Interaction/Wait/WaitArea.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "game/Support/WorldFixture.h"

namespace PlaceTests {
namespace {

using Game::Interaction::Gathering::CircleGatheringPlace;
using Game::Interaction::Wait::WaitArea;
using Game::Visitors::Common::Visitor;

// Builds a place first and creates the ticker afterwards, with no frame run in between, then steps
// frames until the place lets its visitor go. It derives from the plain world fixture because
// PlaceWorldTest would already have a ticker running. A test must therefore call StartHeartbeat
// after Build.
class LateHeartbeatTest : public TestSupport::WorldTest {
protected:
    // The object stays inactive until setup has filled the fields, so the component wakes with its
    // points in place. The setup is called unchecked: an empty function would throw
    // std::bad_function_call.
    template <class T>
    T* Build(const std::string& name, const std::function<void(T&)>& setup) {
        Engine::GameObject* object = runtime.CreateObject(name);
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        setup(*component);
        object->SetActive(true);
        return component;
    }
    void StartHeartbeat() {
        runtime.CreateObject("Heartbeat")->AddComponent<Kelbo::Time::Timer::TimerTicker>()->SetActive(true);
    }
};

TEST_F(LateHeartbeatTest, ACirclePlaceReleasesAtTheHeartbeatOfALaterTicker) {
    Engine::Transform* target = MakePoint("Target", {0, 0, 0});
    auto* place = Build<CircleGatheringPlace>("Circle", [&](CircleGatheringPlace& p) { p.SetTargetPoint(target); });
    StartHeartbeat();
    bool released = false;
    place->VisitorLeft().Add([&](Visitor*) { released = true; });
    place->TryAddVisitor(MakeVisitor({4, 0, 0}));
    // A heartbeat, not the arrival (a second or more away), lets it go.
    const int frames = StepUntil([&] { return released; }, 30);
    // A negative result means the frame limit ran out. Six frames are 0.1 s at 60 frames a second,
    // about two heartbeats of 0.05 s.
    EXPECT_GE(frames, 0);
    EXPECT_LE(frames, 6);
}

TEST_F(LateHeartbeatTest, AWaitAreaReleasesWithALaterTicker) {
    Engine::Transform* topLeft = MakePoint("TopLeft", {-1, 0, 1});
    Engine::Transform* bottomRight = MakePoint("BottomRight", {1, 0, -1});
    auto* area = Build<WaitArea>("Area", [&](WaitArea& a) {
        a.SetTopLeftPoint(topLeft);
        a.SetBottomRightPoint(bottomRight);
        a.SetRotatePoint(topLeft);
        a.SetWaitingTimeInSeconds(0.5f);
    });
    StartHeartbeat();
    bool released = false;
    area->VisitorLeft.Add([&](Visitor*) { released = true; });
    area->AddVisitor(MakeVisitor({3, 0, 0}));
    // The limit of 300 frames is 5 s at 60 frames a second, ten times the 0.5 s wait.
    EXPECT_GE(StepUntil([&] { return released; }, 300), 0);
}

}  // namespace
}  // namespace PlaceTests
