// The room opening window as the player uses it: what a closed room still needs, its purchase, the building
// time, the gems that finish it and the window closing itself as the room opens.
#include <gtest/gtest.h>

#include <string>

#include "Game/UI/Windows/Rooms/RoomOpeningWindow.h"
#include "game/Screens/HudScene.h"

namespace {

using Game::UI::Windows::Rooms::RoomOpeningWindow;

constexpr const char* Window = "Screens/RoomOpeningWindow";
constexpr const char* Panel = "Screens/RoomOpeningWindow/Panel";

std::string In(const char* child) {
    return std::string(Panel) + "/" + child;
}

class RoomOpeningWindowTest : public ScreensTests::HudScene {
protected:
    RoomOpeningWindowTest() { window = At(Window)->GetComponent<RoomOpeningWindow>(); }

    void OpenOn(int roomId) {
        window->Open(Room(roomId));
        Frame();
    }
    // Wall-clock time passes for the building timers, frame by frame.
    void Wait(double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            clock->AdvanceSeconds(0.5);
            Frame();
        }
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    RoomOpeningWindow* window = nullptr;
};

TEST_F(RoomOpeningWindowTest, ARoomIsBoughtBuiltAndOpenedAndTheWindowClosesItself) {
    auto& cafe = Room(101);  // needs no room and no prestige: 600 money, 15 s
    ASSERT_FALSE(cafe.IsOpen());
    world->Currency().Money().Set(1000);
    OpenOn(101);
    ASSERT_TRUE(Shown(Window));
    EXPECT_EQ(TextAt("Screens/RoomOpeningWindow/Panel/Header/Title"), "Coffee Corner");
    EXPECT_FALSE(Shown(In("Requirements/Room")));
    EXPECT_FALSE(Shown(In("Requirements/Prestige")));
    EXPECT_TRUE(Shown(In("Buy")));
    EXPECT_FALSE(Shown(In("Building")));

    const Engine::Vector2 buy = PointOf(In("Buy/Button"));
    Click(buy);
    Frame();
    EXPECT_DOUBLE_EQ(world->Currency().Money().Value(), 400);
    EXPECT_TRUE(cafe.OpenTimer().IsActive());
    EXPECT_FALSE(Shown(In("Buy")));
    EXPECT_TRUE(Shown(In("Building")));
    EXPECT_FALSE(window->BuyConditions()->IsCorrect()) << "no second purchase while building";

    // A click where the buy button was buys nothing more and adds no time.
    Wait(5);
    const double left = cafe.OpenTimer().LeftTime();
    Click(buy);
    Frame();
    EXPECT_DOUBLE_EQ(world->Currency().Money().Value(), 400);
    EXPECT_NEAR(cafe.OpenTimer().LeftTime(), left, 0.6);

    Wait(11);
    EXPECT_TRUE(cafe.IsOpen());
    Frames(2);
    EXPECT_FALSE(Shown(Window));
}

TEST_F(RoomOpeningWindowTest, GemsFinishTheBuildingAtOnce) {
    auto& cafe = Room(101);
    world->Currency().Money().Set(1000);
    world->Currency().Gems().Set(500);
    OpenOn(101);
    ClickAt(In("Buy/Button"));
    Frame();
    Wait(1);
    ASSERT_TRUE(Shown(In("Building/Gems")));
    ClickAt(In("Building/Gems"));
    Frame();
    EXPECT_LT(world->Currency().Gems().Value(), 500);
    EXPECT_TRUE(cafe.IsOpen());
    Frames(2);
    EXPECT_FALSE(Shown(Window));
}

TEST_F(RoomOpeningWindowTest, ARequiredRoomAndPrestigeBlockThePurchaseAndAreNamed) {
    auto& newsstand = Room(102);  // needs the Coffee Corner and 40 prestige
    world->Currency().Money().Set(1e6);
    OpenOn(102);
    ASSERT_TRUE(Shown(In("Requirements/Room")));
    EXPECT_EQ(TextAt(In("Requirements/Room/Text")), "Open Coffee Corner first");
    EXPECT_TRUE(Shown(In("Requirements/Prestige")));
    EXPECT_EQ(TextAt(In("Requirements/Prestige/Text")), "Reach 40 prestige");
    ClickAt(In("Buy/Button"));
    Frame();
    EXPECT_FALSE(newsstand.OpenTimer().IsActive());
    EXPECT_DOUBLE_EQ(world->Currency().Money().Value(), 1e6);

    // The café opening elsewhere lifts the room panel at once.
    Room(101).SetOpenState(true);
    Frame();
    EXPECT_FALSE(Shown(In("Requirements/Room")));
    EXPECT_TRUE(Shown(In("Requirements/Prestige")));
}

}  // namespace
