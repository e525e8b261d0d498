// The spawner's rhythm: the 0.15 s steps are summed in single precision until they reach 60 / flow, then one
// visitor goes and a frame passes, so at the minimum flow of 20 the first visitor goes after 3 s and the next ones
// every 3 s and a frame.
#include <gtest/gtest.h>

#include "Game/Visitors/VisitorSender.h"
#include "game/GameWorld/BuildingFakes.h"
#include "support/SimulatedRun.h"

namespace WorldTests {
namespace {

class CountingSender : public Game::Visitors::VisitorSender {
public:
    void SendVisitor() override { ++sent; }
    int sent = 0;
};

class SenderRhythm : public TestSupport::SimulatedRunTest {
protected:
    SenderRhythm() : SimulatedRunTest({.delta = 0.05}) {}
};

TEST_F(SenderRhythm, AtTheMinimumFlowAVisitorGoesEveryThreeSecondsAndAFrame) {
    auto* sender = Make<CountingSender>(runtime, "Sender");
    EXPECT_DOUBLE_EQ(sender->Flow().Value(), Game::Visitors::VisitorSender::MinFlow);
    EXPECT_FLOAT_EQ(sender->GetPauseTime(), 3.0f);
    Run(2.95);
    EXPECT_EQ(sender->sent, 0);
    Run(0.05);
    EXPECT_EQ(sender->sent, 1);
    Run(3.0);
    EXPECT_EQ(sender->sent, 1) << "the frame after each visitor counts too";
    Run(0.05);
    EXPECT_EQ(sender->sent, 2);
    Run(24.4);  // 3.0 + 9 x 3.05 = 30.45 s
    EXPECT_EQ(sender->sent, 10);
}

}  // namespace
}  // namespace WorldTests
