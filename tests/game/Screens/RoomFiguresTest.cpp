// The two figures a scene may add to a room's screens: a service flow (shown only for a room with service
// places) and a content's profit with the heading of its profit type.
#include <gtest/gtest.h>

#include <string>

#include "Game/UI/Windows/Rooms/FlowDisplay.h"
#include "Game/UI/Windows/Rooms/RoomProfitDisplay.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "game/Screens/InterfaceScene.h"

namespace {

using Kelbo::ScientificNotation::ScientificNotationExtension;

// A small scene with just the two displays. A ref of "." points to the object itself and "./Icon"
// to its child. The profit display picks its icon, heading and number format from the collection
// entry whose BonusType matches the content.
constexpr const char* kFigures = R"({"objects": [
  {"name": "Figures", "components": {"RectTransform": {}, "Canvas": {"referenceResolution": [1080, 1920]}}, "children": [
    {"name": "Flow", "components": {"RectTransform": {}, "Text": {}, "FormattedLocalizedTmp": {"key": "metric.flow.format"},
                                    "FlowDisplay": {"flowDisplay": {"ref": "."}}}},
    {"name": "Profit", "components": {"RectTransform": {}, "RoomProfitDisplay": {
        "icon": {"ref": "./Icon"}, "headDisplay": {"ref": "./Head"}, "profitDisplay": {"ref": "./Value"},
        "bonusDataCollection": [
          {"BonusType": "ProfitByPeriod", "Icon": "money_hour", "HeadName": "metric.profit_by_period.head", "ProfitName": "metric.profit_by_period.format"},
          {"BonusType": "ServiceProfit", "Icon": "money_service", "HeadName": "metric.service_profit.head", "ProfitName": "metric.service_profit.format"}]}},
     "children": [{"name": "Icon", "components": {"RectTransform": {}, "Image": {}}},
                  {"name": "Head", "components": {"RectTransform": {}, "Text": {}, "LocalizedTmp": {}}},
                  {"name": "Value", "components": {"RectTransform": {}, "Text": {}, "FormattedLocalizedTmp": {}}}]}]}]})";

class RoomFiguresTest : public ScreensTests::InterfaceScene {
protected:
    RoomFiguresTest() {
        // The scene text names both engine components and the game's screen components, so both
        // sets are registered before it is parsed.
        auto registry = std::make_shared<Engine::ComponentRegistry>();
        Engine::RegisterEngineComponents(*registry);
        Game::Scenes::RegisterScreenComponents(*registry);
        for (Engine::GameObject* o :
             Engine::SceneFile::Parse(kFigures, "figures.json", registry).Instantiate(runtime.ActiveScene()))
            roots.push_back(o);
    }
};

TEST_F(RoomFiguresTest, AFlowIsShownOnlyForARoomWithServicePlacesAndFollowsThem) {
    auto& served = MakeRoom(ScreensTests::SmallRoom());
    RoomsTests::RoomConfig empty = ScreensTests::SmallRoom();
    // Both rooms live in one test, so the second gets an id of its own.
    empty.Id = 102;
    empty.ServicePlaces.clear();
    auto& bare = MakeRoom(empty);
    auto* flow = Get<Game::UI::Windows::Rooms::FlowDisplay>("Figures/Flow");

    // Set reports through its result whether there is a flow to show, and switches off the
    // display's own object when there is none.
    EXPECT_FALSE(flow->Set(&bare.Service().Flow()).IsExist());
    EXPECT_FALSE(At("Figures/Flow")->ActiveSelf());

    // The same display is used again, so Set also has to switch the hidden object back on.
    EXPECT_TRUE(flow->Set(&served.Service().Flow()).IsExist());
    EXPECT_TRUE(At("Figures/Flow")->ActiveSelf());
    // Works out the text anew at each call, so the second check compares with the flow after the
    // upgrade.
    const auto expected = [&] {
        return ScientificNotationExtension::ToScnString(served.Service().Flow().Value(), 3) + " / h";
    };
    EXPECT_EQ(TextAt("Figures/Flow"), expected());
    const std::string before = TextAt("Figures/Flow");
    // Neither Set nor a frame follows the upgrade: the display has to react to the change of the
    // value itself.
    served.Service().GetItem(1)->Upgradable().Upgrade();
    EXPECT_NE(TextAt("Figures/Flow"), before);
    EXPECT_EQ(TextAt("Figures/Flow"), expected());
}

TEST_F(RoomFiguresTest, AContentsProfitTakesTheLookOfItsProfitType) {
    auto& room = MakeRoom(ScreensTests::SmallRoom());  // content paid per service
    auto* profit = Get<Game::UI::Windows::Rooms::RoomProfitDisplay>("Figures/Profit");
    profit->Set(&room.Content());
    EXPECT_EQ(TextAt("Figures/Profit/Head"), "Profit per visitor");
    // The icon of the ServiceProfit entry, the second in the collection, which shows that the
    // entry is chosen by type and not by position.
    EXPECT_EQ(Get<Engine::Image>("Figures/Profit/Icon")->Sprite(), "money_service");
    EXPECT_EQ(TextAt("Figures/Profit/Value"),
              ScientificNotationExtension::ToScnString(room.Content().Profit().Value(), 2));
    const std::string before = TextAt("Figures/Profit/Value");
    room.Content().GetItem(1)->Upgradable().Upgrade();
    // Without this check the next one would also pass if the upgrade changed neither the profit
    // nor the text.
    EXPECT_NE(TextAt("Figures/Profit/Value"), before);
    EXPECT_EQ(TextAt("Figures/Profit/Value"),
              ScientificNotationExtension::ToScnString(room.Content().Profit().Value(), 2));
}

}  // namespace
