// A desk point of one interaction point: counts and busy flag around a visit, its time from the desk, no service.
#include <gtest/gtest.h>

#include <vector>

#include "Game/Core/World/Rooms/Service/ServiceState.h"
#include "Game/GameWorld/Service/SingleServicePoint.h"
#include "Game/Interaction/Common/InteractionPoint.h"
#include "Game/Visitors/Common/Visitor.h"
#include "game/Rooms/RoomsTestSupport.h"

namespace {

using Game::Core::World::Rooms::Service::ServiceState;
using Game::GameWorld::Service::SingleServicePoint;
using Game::Visitors::Common::Visitor;

// Holds one visitor until the test ends the visit.
class FakeInteractionPoint : public Game::Interaction::Common::InteractionPoint {
public:
    void Init(Kelbo::Common::Values::IValue<double>& interactTime) override {
        // Keeps the address of the value, not a copy, so a test can check which time the point was
        // handed. Opening here lets Take pass its IsOpen check.
        time = &interactTime;
        SetIsOpen(true);
    }
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override { return Take(visitor, added); }
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) override { return Take(visitor, loaded); }
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override {
        visitor = nullptr;
        return false;
    }
    // Ends the visit through the base class; the fake does not clear the visitor or the busy flag
    // itself.
    void Finish() { OnVisitorLeft(); }

    Kelbo::Common::Values::IValue<double>* time = nullptr;
    bool refuse = false;
    int added = 0;
    int loaded = 0;

private:
    bool Take(Game::Visitors::Common::Visitor* visitor, int& counter) {
        // A refusal comes before any change, so the visitor, the flag and the counters stay as
        // they were.
        if (refuse || IsBusy() || !IsOpen()) return false;
        SetVisitor(visitor);
        SetIsBusy(true);
        ++counter;
        return true;
    }
};

class SingleServicePointTest : public RoomsTests::HeartbeatFixture {
protected:
    void Make(int startLevel) {
        // One desk with one point and an interaction time of 4 seconds; a start level of 0 leaves
        // it closed until a test upgrades it.
        service = std::make_unique<ServiceState>(
            std::vector<Game::Improved::Data::ImprovedStateData>{},
            std::vector<Game::Core::World::Rooms::Service::Data::ServicePointStateData>{},
            std::vector{RoomsTests::Place(1, 1, 4.0, 0.0, startLevel)});
        interaction = runtime.CreateObject("seat")->AddComponent<FakeInteractionPoint>();
        point = runtime.CreateObject("point")->AddComponent<SingleServicePoint>();
        point->SetId(1);
        point->SetInteractionPoint(interaction);
        point->Init(service->GetPointItem(1));
        // The count is copied inside the handler because it has dropped by the time Finish
        // returns. The initial -1 shows that no visitor has left yet.
        point->VisitorLeft().Add([this](Visitor* v) {
            left.push_back(v);
            countWhenLeft = point->VisitorCount();
        });
        // Attached after Init, so the list holds the changes made by visits and not those of
        // set-up.
        point->BusyChanged().Add([this](bool busy) { busyChanges.push_back(busy); });
    }
    Visitor* MakeVisitor() { return runtime.CreateObject("visitor")->AddComponent<Visitor>(); }

    std::unique_ptr<ServiceState> service;
    FakeInteractionPoint* interaction = nullptr;
    SingleServicePoint* point = nullptr;
    std::vector<Visitor*> left;
    int countWhenLeft = -1;
    std::vector<bool> busyChanges;
};

TEST_F(SingleServicePointTest, CountsOneWhileItHoldsAVisitorAndNoneAfter) {
    Make(1);
    ASSERT_NE(interaction->time, nullptr) << "the point is given the desk's interaction time";
    EXPECT_DOUBLE_EQ(interaction->time->Value(), 4.0);
    EXPECT_EQ(point->GetFreePlacesCount(), 1);

    int serviced = 0;
    service->GetPointItem(1).Serviced.Add([&] { ++serviced; });
    Visitor* visitor = MakeVisitor();
    ASSERT_TRUE(point->TryAddVisitor(visitor));
    EXPECT_EQ(point->VisitorCount(), 1);
    EXPECT_EQ(service->GetPointItem(1).VisitorCount(), 1);
    EXPECT_TRUE(point->IsBusy());
    EXPECT_EQ(point->GetFreePlacesCount(), 0);
    EXPECT_FALSE(point->TryAddVisitor(MakeVisitor()));

    // Ten seconds is well past the desk's 4, so a service timer would have fired by now. The visit
    // still lasts until Finish is called, and `serviced` stays at zero.
    Run(10.0);
    interaction->Finish();
    EXPECT_EQ(left, std::vector<Visitor*>{visitor});
    EXPECT_EQ(countWhenLeft, 1) << "VisitorLeft comes before the count drops";
    EXPECT_EQ(point->VisitorCount(), 0);
    EXPECT_EQ(service->GetPointItem(1).VisitorCount(), 0);
    EXPECT_FALSE(point->IsBusy());
    EXPECT_EQ(busyChanges, (std::vector<bool>{true, false}));
    EXPECT_EQ(serviced, 0) << "a single point never runs the service timer";
    EXPECT_FALSE(service->GetPointItem(1).Timer().IsActive());
}

TEST_F(SingleServicePointTest, RefusesWhileClosedOrWhenItsInteractionPointRefuses) {
    // At level 0 both ways in must refuse, the restore as well as the normal admission.
    Make(0);
    Visitor* visitor = MakeVisitor();
    EXPECT_EQ(point->GetFreePlacesCount(), 0);
    EXPECT_FALSE(point->TryAddVisitor(visitor));
    EXPECT_FALSE(point->TryLoadVisitor(visitor));

    service->GetItem(1)->Upgradable().Upgrade();
    // The desk is open now, so the refusal comes from the interaction point. The service point
    // must not count the visitor or turn busy before that answer, or its one place would stay
    // taken by nobody.
    interaction->refuse = true;
    EXPECT_FALSE(point->TryAddVisitor(visitor));
    EXPECT_EQ(point->VisitorCount(), 0);
    EXPECT_FALSE(point->IsBusy());

    interaction->refuse = false;
    // The same visitor gets in once the refusal is lifted, which shows the failed try left nothing
    // behind. The `loaded` counter proves the restore reached the interaction point as a load, not
    // as a normal admission.
    EXPECT_TRUE(point->TryLoadVisitor(visitor));
    EXPECT_EQ(interaction->loaded, 1);
    EXPECT_EQ(point->VisitorCount(), 1);
}

}  // namespace
