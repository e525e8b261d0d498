// The room window's upgrade button pressed and held by the player: a tap buys a level on release, a hold buys
// one level 0.4 s after the press and then one every 0.2 s, and a hold that ran out of money buys nothing more.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "Game/UI/Buttons/PressedImprovedUpgradeButton.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "engine/UI/Image.h"
#include "game/Screens/InterfaceScene.h"

namespace {

using Game::UI::Buttons::PressedImprovedUpgradeButton;

constexpr const char* Button = "Screens/RoomWindow/Panel/Pages/UpgradesPage/Selected/Upgrade";

struct HoldCase {
    const char* name;
    int startLevel;        // of the room's own improvement (maximum 10)
    int affordableLevels;  // money covers exactly this many next levels
    double holdSeconds;
    bool moneyArrivesAtOneSecond;  // more than enough money, while the finger is still down
    int bought;
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

class UpgradeHold : public ScreensTests::InterfaceScene, public ::testing::WithParamInterface<HoldCase> {
protected:
    // Price of the step from a level: 100 x 1.5^level.
    static double PriceFrom(int level) { return 100.0 * std::pow(1.5, level); }
};

TEST_P(UpgradeHold, BuysWhatTheHoldAndTheMoneyAllow) {
    const HoldCase& c = GetParam();
    Game::Core::World::Rooms::Data::RoomStateData saved;
    saved.Improvement = {1, c.startLevel};
    auto& room = MakeRoom(ScreensTests::SmallRoom(), saved);
    auto& level = room.Improvement().Upgradable().Level();
    double start = 0.5;
    for (int i = 0; i < c.affordableLevels; ++i) start += PriceFrom(c.startLevel + i);
    money.Set(start);

    // The room window binds its upgrade button to the selected object and opens.
    auto* button = Get<PressedImprovedUpgradeButton>(Button);
    button->Init(&money, nullptr);
    button->Set(&room.Improvement().Upgradable());
    At(RoomWindow)->SetActive(true);
    Frame();
    ASSERT_EQ(button->IsOn(), c.affordableLevels > 0 && c.startLevel < 10);

    const Engine::Vector2 point = PointOf(Button);
    source->PointerDown(point);
    Frame();
    if (c.moneyArrivesAtOneSecond) {
        Seconds(1.0 - Dt);
        money.Add(1e6);
        Seconds(c.holdSeconds - 1.0);
    } else {
        Seconds(c.holdSeconds - Dt);
    }
    source->PointerUp(point);
    Frame();
    Seconds(1.0);  // nothing more comes after the release

    EXPECT_EQ(level.Value(), c.startLevel + c.bought);
    // Money is spent in whole units.
    double spent = 0;
    for (int i = 0; i < c.bought; ++i) spent += std::floor(PriceFrom(c.startLevel + i));
    EXPECT_NEAR(money.Value(), start + (c.moneyArrivesAtOneSecond ? 1e6 : 0) - spent, 1e-6);
    // The price shown is the next step's.
    EXPECT_EQ(TextAt(std::string(Button) + "/Price"),
              Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(PriceFrom(level.Value()), 2));
}

INSTANTIATE_TEST_SUITE_P(Holds, UpgradeHold,
                         ::testing::Values(HoldCase{"TapBuysOneLevelOnRelease", 1, 5, 0.3, false, 1},
                                           HoldCase{"HoldBuysAtPointFourPointSixPointEight", 1, 9, 0.9, false, 3},
                                           HoldCase{"HoldStopsWhenMoneyRunsOut", 1, 2, 1.5, false, 2},
                                           HoldCase{"MoneyAfterTheStopBuysNothingOnRelease", 1, 2, 1.5, true, 2},
                                           HoldCase{"TapWithoutMoneyBuysNothing", 1, 0, 0.3, false, 0},
                                           HoldCase{"HoldStopsAtTheMaximumLevel", 8, 9, 1.5, false, 2},
                                           HoldCase{"AtTheMaximumNothingIsSold", 10, 9, 0.9, false, 0}),
                         [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.name); });

class UpgradeLook : public ScreensTests::InterfaceScene {};

TEST_F(UpgradeLook, TheButtonLooksDisabledOnceTheHoldHasSpentTheMoney) {
    auto& room = MakeRoom(ScreensTests::SmallRoom());
    money.Set(150.0 + 225.0);  // the steps from levels 1 and 2
    auto* button = Get<PressedImprovedUpgradeButton>(Button);
    button->Init(&money, nullptr);
    button->Set(&room.Improvement().Upgradable());
    At(RoomWindow)->SetActive(true);
    Frame();
    auto* image = Get<Engine::Image>(Button);
    const Engine::Color pressable = image->Color();
    EXPECT_TRUE(Get<Engine::Button>(Button)->IsInteractable());

    Hold(Button, 1.2);
    EXPECT_EQ(room.Improvement().LevelValue(), 3);
    EXPECT_FALSE(button->IsOn());
    EXPECT_NE(image->Color(), pressable);
    EXPECT_FALSE(Get<Engine::Button>(Button)->IsInteractable());

    money.Add(1000.0);  // affordable again: the look follows the money
    Frame();
    EXPECT_EQ(image->Color(), pressable);
}

}  // namespace
