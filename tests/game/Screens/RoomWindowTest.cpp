// The room window as the player uses it: the list of the room's objects, a row picked with a click, and its
// next level bought with the upgrade button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Game/UI/Windows/Rooms/RoomContentDisplay.h"
#include "Game/UI/Windows/Rooms/RoomWindow.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "game/Screens/HudScene.h"

namespace {

using Game::UI::Windows::Rooms::RoomContentDisplay;
using Game::UI::Windows::Rooms::RoomWindow;

constexpr const char* Window = "Screens/RoomWindow";
constexpr const char* Items = "Screens/RoomWindow/Panel/Pages/UpgradesPage/Items";
constexpr const char* Selected = "Screens/RoomWindow/Panel/Pages/UpgradesPage/Selected";

std::string Row(int i) {
    return std::string(Items) + "/RoomItemRow" + std::to_string(i);
}
std::string InSelected(const char* child) {
    return std::string(Selected) + "/" + child;
}

class RoomWindowTest : public ScreensTests::HudScene {
protected:
    RoomWindowTest() {
        window = At(Window)->GetComponent<RoomWindow>();
        list = At(Items)->GetComponent<RoomContentDisplay>();
        loaded = list->Loaded.Connect([this] { ++loadedCount; });
    }

    // Opens the window on a room and lets the list fill in.
    void OpenOn(int roomId) {
        window->Open(Room(roomId));
        Frames(5);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    Kelbo::Switches::Common::Switch* SwitchAt(const std::string& path) const {
        return At(path)->GetComponent<Kelbo::Switches::Common::Switch>();
    }
    int ShownRows() const {
        int shown = 0;
        for (const auto& row : list->Items())
            if (row.Get() && row->gameObject().ActiveSelf()) ++shown;
        return shown;
    }

    RoomWindow* window = nullptr;
    RoomContentDisplay* list = nullptr;
    int loadedCount = 0;
    Engine::ScopedConnection<> loaded;
};

TEST_F(RoomWindowTest, OpensOnTheRoomWithItsImprovementSelectedAndFillsTheListOverFrames) {
    ASSERT_TRUE(window->IsInitialized());
    window->Open(Room(201));
    // At once only the room's own row; the places and contents follow in later frames.
    EXPECT_EQ(ShownRows(), 1);
    EXPECT_FALSE(list->IsLoaded());
    EXPECT_EQ(TextAt("Screens/RoomWindow/Panel/Header/Title"), "Tickets Hall");
    EXPECT_EQ(TextAt(InSelected("Name")), "Tickets Hall");
    Frames(5);
    EXPECT_TRUE(Shown(Window));
    EXPECT_TRUE(list->IsLoaded());
    EXPECT_EQ(loadedCount, 1);
    // The improvement, four ticket desks and two contents.
    EXPECT_EQ(ShownRows(), 1 + Room(201).Service().Count() + Room(201).Content().Count());
    EXPECT_EQ(ShownRows(), 7);
    // The hall's own improvement has a single level: no upgrade, the maximum-level badge instead.
    EXPECT_TRUE(Shown(InSelected("MaxBadge")));
    EXPECT_FALSE(Shown(InSelected("Upgrade")));
    EXPECT_TRUE(SwitchAt(Row(0) + "/Frame")->IsOn());
}

TEST_F(RoomWindowTest, AClickedRowIsShownAndItsFirstLevelBoughtWithTheUpgradeButton) {
    OpenOn(201);
    auto& desk = *Room(201).Service().GetItem(2);  // the second ticket desk, not bought at a new game
    ASSERT_EQ(desk.LevelValue(), 0);
    const double price = desk.Upgradable().UpgradePrice().Value();
    world->Currency().Money().Set(price + 10);
    Frame();
    EXPECT_TRUE(Shown(Row(2) + "/Lock"));

    ClickAt(Row(2));
    Frame();
    EXPECT_EQ(TextAt(InSelected("Name")), "Second Ticket Desk");
    EXPECT_EQ(TextAt(InSelected("Level")), "Level 0");
    EXPECT_TRUE(Shown(InSelected("Upgrade")));
    EXPECT_FALSE(Shown(InSelected("MaxBadge")));
    // Only the clicked row carries the selection look.
    EXPECT_EQ(SwitchAt(Row(2) + "/Frame")->IsOn(), true);
    EXPECT_EQ(SwitchAt(Row(0) + "/Frame")->IsOn(), false);
    // Service time at level 0: the configured time, no increase.
    EXPECT_EQ(TextAt(InSelected("State/Value")).find("<color"), std::string::npos);

    ClickAt(InSelected("Upgrade"));
    Frame();
    EXPECT_EQ(desk.LevelValue(), 1);
    EXPECT_NEAR(world->Currency().Money().Value(), price + 10 - std::floor(price), 1e-6);
    EXPECT_EQ(TextAt(InSelected("Level")), "Level 1");
    EXPECT_EQ(TextAt(Row(2) + "/Level"), "Lv. 1");
    EXPECT_FALSE(Shown(Row(2) + "/Lock"));
    // Above level 0 the next level's shorter time is shown beside the current one.
    EXPECT_NE(TextAt(InSelected("State/Value")).find("<color=#68F500>"), std::string::npos);
}

TEST_F(RoomWindowTest, ARowLooksAffordableExactlyWhileTheMoneyCoversItsNextLevel) {
    OpenOn(201);
    auto& desk = *Room(201).Service().GetItem(1);
    const double price = desk.Upgradable().UpgradePrice().Value();
    auto* available = SwitchAt(Row(1) + "/Level");
    world->Currency().Money().Set(price - 1);
    EXPECT_FALSE(available->IsOn());
    world->Currency().Money().Set(price);
    EXPECT_TRUE(available->IsOn());
}

TEST_F(RoomWindowTest, ReopenedOnAnotherRoomShowsOnlyThatRoomsRows) {
    OpenOn(201);
    ClickAt(Row(3));
    Frame();
    ClickAt("Screens/RoomWindow/Panel/Header/Close");
    Frames(2);
    EXPECT_FALSE(Shown(Window));
    EXPECT_FALSE(list->IsLoaded());
    EXPECT_EQ(ShownRows(), 0);

    OpenOn(202);  // no service places, three contents
    EXPECT_EQ(loadedCount, 2);
    EXPECT_EQ(ShownRows(), 4);
    EXPECT_EQ(TextAt("Screens/RoomWindow/Panel/Header/Title"), "Main Waiting Room");
    EXPECT_EQ(TextAt(InSelected("Name")), "Main Waiting Room");
    ClickAt(Row(1));
    Frame();
    EXPECT_EQ(TextAt(InSelected("Name")), "Benches");
}

TEST_F(RoomWindowTest, OpenedAgainWhileShowingTheNewRoomsImprovementIsSelected) {
    OpenOn(201);
    OpenOn(202);
    EXPECT_EQ(TextAt(InSelected("Name")), "Main Waiting Room");
    EXPECT_EQ(ShownRows(), 4);
    EXPECT_TRUE(list->IsLoaded());
}

}  // namespace
