// The room window's metrics block and bonus items tab as the player sees them: figures that follow the room
// as its objects are upgraded through the upgrade button, and bonus items gated by the room's progress.
#include <gtest/gtest.h>

#include <string>

#include "Game/UI/Buttons/PressedImprovedUpgradeButton.h"
#include "Game/UI/Windows/Rooms/BonusContentTab.h"
#include "Game/UI/Windows/Rooms/RoomMetricsDisplay.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "game/Screens/InterfaceScene.h"

namespace {

using Game::UI::Buttons::PressedImprovedUpgradeButton;
using Kelbo::ScientificNotation::ScientificNotationExtension;

// Wires the parts of the room window by hand, without opening it through the window's own code, so
// each test decides which room and which parts it needs.
class RoomMetricsTest : public ScreensTests::InterfaceScene {
protected:
    static constexpr const char* Button = "Screens/RoomWindow/Panel/Pages/UpgradesPage/Selected/Upgrade";
    static constexpr const char* Metrics = "Screens/RoomWindow/Panel/Pages/UpgradesPage/Metrics";
    // Only the beginning of a path: the row's index is added to it, as in BonusRow0.
    static constexpr const char* Row = "Screens/RoomWindow/Panel/Pages/BonusesPage/List/Viewport/Content/BonusRow";

    // What the room window does when it opens on the room with the place selected.
    Game::Core::World::Rooms::RoomState& OpenOnPlace() {
        auto& room = MakeRoom(ScreensTests::SmallRoom());
        Get<Game::UI::Windows::Rooms::RoomMetricsDisplay>(Metrics)->Set(room);
        auto* tab = Get<Game::UI::Windows::Rooms::BonusContentTab>(BonusPage);
        // The tab gets its money and its Init before a room is set; the tests that do without
        // OpenOnPlace keep the same order.
        tab->SetMoney(&money);
        tab->Init();
        tab->Set(room.BonusContent(), room.ImprovedProgress());
        auto* button = Get<PressedImprovedUpgradeButton>(Button);
        button->Init(&money, nullptr);
        // The upgrade button acts on the service place with id 1, so a click on it raises that
        // place and no other object.
        button->Set(&room.Service().GetItem(1)->Upgradable());
        At(RoomWindow)->SetActive(true);
        Frame();
        return room;
    }
    std::string Metric(int row, const char* part) const {
        return TextAt(std::string(Metrics) + "/MetricRow" + std::to_string(row) + "/" + part);
    }
};

TEST_F(RoomMetricsTest, FiguresFollowTheRoomAsItsPlaceIsUpgraded) {
    auto& room = OpenOnPlace();
    // Plenty of money, so that a price never stops an upgrade here.
    money.Set(1e6);
    // The place serves in 5 s at level 1: 12 visitors a minute; the room's profit per visitor is its own 5
    // at level 1 and nothing yet from the content at level 0.
    ASSERT_EQ(room.Metrics().Count(), 2);
    // The block has four rows in the scene; the two without a metric to show are switched off.
    EXPECT_TRUE(At(std::string(Metrics) + "/MetricRow0")->ActiveSelf());
    EXPECT_TRUE(At(std::string(Metrics) + "/MetricRow1")->ActiveSelf());
    EXPECT_FALSE(At(std::string(Metrics) + "/MetricRow2")->ActiveSelf());
    EXPECT_FALSE(At(std::string(Metrics) + "/MetricRow3")->ActiveSelf());
    EXPECT_EQ(Metric(0, "Head"), "Passengers per hour");
    EXPECT_EQ(Metric(0, "Value"), "12 / h");
    EXPECT_EQ(Metric(1, "Head"), "Profit per visitor");
    const std::string profitBefore = Metric(1, "Value");
    EXPECT_EQ(TextAt(std::string(Page) + "/Progress/Value"), "5/100");
    EXPECT_EQ(TextAt(std::string(Page) + "/Energy/Value"), std::to_string(room.EnergyCosts().Value()));
    // Kept to check the step and not a fixed figure: one level of the place adds 1 to the room's
    // energy cost.
    const std::string energyBefore = TextAt(std::string(Page) + "/Energy/Value");

    ClickAt(Button);  // the place to level 2: 4.75 s a visitor
    ASSERT_EQ(room.Service().GetItem(1)->LevelValue(), 2);
    // 60 / 4.75 is about 12.63 visitors a minute, up from 60 / 5 = 12.
    EXPECT_EQ(Metric(0, "Value"), ScientificNotationExtension::ToScnString(60.0 / 4.75, 1) + " / h");
    // A faster place serves more visitors but does not change what each of them pays.
    EXPECT_EQ(Metric(1, "Value"), profitBefore);
    EXPECT_EQ(TextAt(std::string(Page) + "/Progress/Value"), "10/100");
    EXPECT_EQ(TextAt(std::string(Page) + "/Energy/Value"), std::to_string(std::stoi(energyBefore) + 1));
    // The progress text changes at once, while the bar takes time to reach 10 / 100 = 0.10.
    Seconds(0.5);  // the bar's animation
    EXPECT_NEAR(Get<Engine::Image>(std::string(Page) + "/Progress/Bar")->FillAmount(), 0.10f, 1e-4);
}

TEST_F(RoomMetricsTest, AProfitBonusIsShownAsAPercentage) {
    RoomsTests::RoomConfig config = ScreensTests::SmallRoom();
    // A second service place whose bonus starts at 0.25 and grows by 0.05 a level.
    RoomsTests::ImprovedConfig bonus =
        RoomsTests::Object(2, RoomsTests::ImprovedBonusType::ProfitBonus, 0.25, 0.05, 1, 10);
    bonus.PointsCount = 1;
    config.ServicePlaces.push_back(bonus);
    auto& room = MakeRoom(config);
    Get<Game::UI::Windows::Rooms::RoomMetricsDisplay>(Metrics)->Set(room);
    At(RoomWindow)->SetActive(true);
    Frame();
    // The row is found by its heading, so the test does not depend on the order of the metrics.
    int row = -1;
    for (int i = 0; i < 4; ++i)
        if (Metric(i, "Head") == "Profit bonus") row = i;
    // Stops the test here if there is no such row, since -1 would make a path to a row that does
    // not exist.
    ASSERT_GE(row, 0);
    EXPECT_EQ(Metric(row, "Value"), "+" + ScientificNotationExtension::ToScnString(25.0, 1) + "%");
    // 0.25 + 0.05 = 0.30, shown as 30 percent; the row follows without another Set.
    room.Service().GetItem(2)->Upgradable().Upgrade();  // 0.30
    EXPECT_EQ(Metric(row, "Value"), "+" + ScientificNotationExtension::ToScnString(30.0, 1) + "%");
}

TEST_F(RoomMetricsTest, ABonusItemUnlocksWithTheRoomsProgressAndIsBoughtOnce) {
    auto& room = OpenOnPlace();
    money.Set(1e6);
    ClickAt("Screens/RoomWindow/Panel/BonusesTab");
    ASSERT_TRUE(At(BonusPage)->ActiveInHierarchy());
    ASSERT_FALSE(At(Page)->ActiveInHierarchy());
    const std::string row = std::string(Row) + "0";
    EXPECT_TRUE(At(row)->ActiveSelf());
    for (int i = 1; i < 10; ++i) EXPECT_FALSE(At(std::string(Row) + std::to_string(i))->ActiveSelf()) << i;
    EXPECT_FALSE(At(std::string(BonusPage) + "/EmptyText")->ActiveSelf());
    EXPECT_EQ(TextAt(row + "/Name"), "Espresso Machine");
    EXPECT_EQ(TextAt(row + "/Bonus"), "+25% profit");
    // The item asks for a progress of 10, and the room starts with 5 from the first level of its
    // place.
    EXPECT_EQ(TextAt(row + "/Progress/Value"), "5/10");
    EXPECT_TRUE(At(row + "/IconBack/Lock")->ActiveSelf());
    EXPECT_FALSE(Get<Engine::Button>(row + "/Buy")->IsInteractable());

    ClickAt(row + "/Buy");  // locked: nothing is bought, whatever the money
    EXPECT_FALSE(room.BonusContent().GetItem(1)->IsPurchased());
    EXPECT_DOUBLE_EQ(money.Value(), 1e6);

    // Back on the upgrades tab, one more level of the place brings the progress to 10.
    ClickAt("Screens/RoomWindow/Panel/UpgradesTab");
    // The place goes to level 2 and the progress from 5 to 10, which just meets the demand:
    // reaching the number is enough.
    ClickAt(Button);
    ClickAt("Screens/RoomWindow/Panel/BonusesTab");
    EXPECT_EQ(TextAt(row + "/Progress/Value"), "10/10");
    EXPECT_FALSE(At(row + "/IconBack/Lock")->ActiveSelf());
    ASSERT_TRUE(Get<Engine::Button>(row + "/Buy")->IsInteractable());
    // Read after the upgrade, which cost money too, so that the difference below is the item's
    // price alone.
    const double beforeBuying = money.Value();

    ClickAt(row + "/Buy");
    EXPECT_TRUE(room.BonusContent().GetItem(1)->IsPurchased());
    EXPECT_DOUBLE_EQ(money.Value(), beforeBuying - 500.0);
    EXPECT_TRUE(At(row + "/BoughtBadge")->ActiveSelf());
    // With the buy button gone, the item cannot be bought a second time.
    EXPECT_FALSE(At(row + "/Buy")->ActiveSelf());
    EXPECT_EQ(TextAt(row + "/BoughtBadge/Label"), "✓ Bought");
}

TEST_F(RoomMetricsTest, ARoomWithoutBonusItemsShowsTheEmptyText) {
    RoomsTests::RoomConfig config = ScreensTests::SmallRoom();
    config.BonusContent.clear();
    auto& room = MakeRoom(config);
    auto* tab = Get<Game::UI::Windows::Rooms::BonusContentTab>(BonusPage);
    tab->SetMoney(&money);
    tab->Init();
    tab->Set(room.BonusContent(), room.ImprovedProgress());
    At(RoomWindow)->SetActive(true);
    Frame();
    ClickAt("Screens/RoomWindow/Panel/BonusesTab");
    // Asks for the whole chain of parents, so it also shows that the tab with the text is really
    // open.
    EXPECT_TRUE(At(std::string(BonusPage) + "/EmptyText")->ActiveInHierarchy());
    EXPECT_EQ(TextAt(std::string(BonusPage) + "/EmptyText"), "This room has no bonus items.");
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(At(std::string(Row) + std::to_string(i))->ActiveSelf()) << i;
}

TEST_F(RoomMetricsTest, RowsAreAddedForARoomWithMoreBonusItemsAndKeptForTheNext) {
    RoomsTests::RoomConfig many = ScreensTests::SmallRoom();
    many.BonusContent.clear();
    // Twelve items are two more than the ten rows the scene comes with. Each costs 100 times its
    // id, and none asks for progress.
    for (int id = 1; id <= 12; ++id)
        many.BonusContent.push_back({id, "room.101.bonus.1.name", "gift", 100.0 * id, 0.1, 0});
    auto& big = MakeRoom(many);
    RoomsTests::RoomConfig one = ScreensTests::SmallRoom();
    one.Id = 102;
    auto& small = MakeRoom(one);
    auto* tab = Get<Game::UI::Windows::Rooms::BonusContentTab>(BonusPage);
    tab->SetMoney(&money);
    tab->Init();
    ASSERT_EQ(tab->Items().size(), 10u);

    tab->Set(big.BonusContent(), big.ImprovedProgress());
    At(RoomWindow)->SetActive(true);
    ClickAt("Screens/RoomWindow/Panel/BonusesTab");
    // Two rows were added to the ten, and they follow the same naming, so the loop finds them by
    // index.
    ASSERT_EQ(tab->Items().size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(At(std::string(Row) + std::to_string(i))->ActiveSelf()) << i;
    // The row with index 11 holds item 12, at 100 * 12 = 1200.
    EXPECT_EQ(TextAt(std::string(Row) + "11/Buy/Price"), "1.20K");

    At(RoomWindow)->SetActive(false);
    // The tab moves to a room with one item while the window is closed, without a new Init.
    tab->Set(small.BonusContent(), small.ImprovedProgress());
    At(RoomWindow)->SetActive(true);
    // The added rows stay for later use. The eleven that are not needed are hidden, so nothing of
    // the bigger room remains in view.
    EXPECT_EQ(tab->Items().size(), 12u);
    EXPECT_TRUE(At(std::string(Row) + "0")->ActiveSelf());
    for (int i = 1; i < 12; ++i) EXPECT_FALSE(At(std::string(Row) + std::to_string(i))->ActiveSelf()) << i;
    // The first row had shown a price of 100; it must now show that of the new room's item.
    EXPECT_EQ(TextAt(std::string(Row) + "0/Buy/Price"), "500");
}

}  // namespace
