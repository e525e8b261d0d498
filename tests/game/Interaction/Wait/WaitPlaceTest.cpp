// Wait places: random free spots, a refusal when every spot is taken, take-outs in spot order.
#include "Game/Interaction/Wait/WaitPlace.h"

#include <gtest/gtest.h>

#include "Game/Interaction/Wait/WaitPoint.h"
#include "Game/Visitors/Common/Visitor.h"
#include "game/Interaction/PlaceWorld.h"

namespace PlaceTests {
namespace {

using Game::Interaction::Wait::WaitPlace;
using Game::Interaction::Wait::WaitPoint;
using Game::Visitors::Common::Visitor;

class WaitPlaceTest : public PlaceWorldTest {
protected:
    void Build(int spots) {
        for (int i = 0; i < spots; ++i)
            points.push_back(Make<WaitPoint>("Spot" + std::to_string(i), {static_cast<float>(i), 0, 3}, {}, 180));
        place = Make<WaitPlace>("Platform", {0, 0, 3}, [this](WaitPlace& p) { p.SetPoints(points); });
    }
    std::vector<WaitPoint*> points;
    WaitPlace* place = nullptr;
};

TEST_F(WaitPlaceTest, RefusesWhenEverySpotIsTakenAndAFreedSpotTakesTheNext) {
    Build(2);
    Visitor* a = MakeVisitor({0, 0, 0});
    Visitor* b = MakeVisitor({1, 0, 0});
    Visitor* c = MakeVisitor({2, 0, 0});
    EXPECT_TRUE(place->TryAddVisitor(a));
    EXPECT_TRUE(place->TryLoadVisitor(b));
    EXPECT_FALSE(place->TryAddVisitor(c));
    EXPECT_FALSE(place->IsBusy());

    // The first taken spot in order gives its visitor.
    Visitor* first = points[0]->Visitor();
    Visitor* taken = nullptr;
    EXPECT_TRUE(place->TryGetVisitor(taken));
    EXPECT_EQ(taken, first);
    EXPECT_FALSE(points[0]->IsBusy());
    EXPECT_TRUE(place->TryAddVisitor(c));
    EXPECT_EQ(points[0]->Visitor(), c);
    Wait(3.0);
    // The spots keep their visitors: nobody is released by the place itself.
    EXPECT_TRUE(points[0]->IsBusy() && points[1]->IsBusy());
}

TEST_F(WaitPlaceTest, GetVisitorsTakesEveryoneOutInSpotOrder) {
    Build(6);
    Visitor* onTwo = MakeVisitor({0, 0, 0});
    Visitor* onFive = MakeVisitor({1, 0, 0});
    ASSERT_TRUE(points[5]->TryAddVisitor(onFive));
    ASSERT_TRUE(points[2]->TryAddVisitor(onTwo));
    Wait(2.0);
    EXPECT_EQ(place->GetVisitors(), (std::vector<Visitor*>{onTwo, onFive}));
    for (WaitPoint* p : points) EXPECT_FALSE(p->IsBusy());
    EXPECT_TRUE(place->GetVisitors().empty());
}

}  // namespace
}  // namespace PlaceTests
