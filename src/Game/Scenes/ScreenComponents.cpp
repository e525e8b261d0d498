// Field names are the lowerCamel forms of the scene fields; fields bind in the order written here.
#include "Game/Scenes/ScreenComponents.h"

#include <string>

#include "Game/Improved/Data/ImprovedBonusType.h"
#include "Game/Improved/Data/ImprovedMetricConfig.h"
#include "Game/Purchasing/Offers/Common/StartingOfferCreator.h"
#include "Game/Purchasing/UI/ChestRewardWindow.h"
#include "Game/Purchasing/UI/InGameStoreWindow.h"
#include "Game/Purchasing/UI/ManagersWindow.h"
#include "Game/Purchasing/UI/StoreOfferItems.h"
#include "Game/Scenes/DeptPointsComponents.h"
#include "Game/Scenes/HudComponents.h"
#include "Game/Scenes/ScreenPreview.h"
#include "Game/Tutorial/Dialog/BigDialog.h"
#include "Game/Tutorial/Dialog/BigDialogAnimation.h"
#include "Game/Tutorial/Dialog/TextDialog.h"
#include "Game/UI/Buttons/ConditionBuyButton.h"
#include "Game/UI/Buttons/ImprovedUpgradeButton.h"
#include "Game/UI/Buttons/PressedImprovedUpgradeButton.h"
#include "Game/UI/OfflineEarningsOffer.h"
#include "Game/UI/RateGameObserver.h"
#include "Game/UI/Windows/Bonuses/AdBonusWindows.h"
#include "Game/UI/Windows/Offline/OfflineEarningsWindow.h"
#include "Game/UI/Windows/Rate/RateGameWindow.h"
#include "Game/UI/Windows/Rooms/BonusContentTab.h"
#include "Game/UI/Windows/Rooms/BonusImprovedItem.h"
#include "Game/UI/Windows/Rooms/FlowDisplay.h"
#include "Game/UI/Windows/Rooms/MetricDisplay.h"
#include "Game/UI/Windows/Rooms/RequiredDisplays.h"
#include "Game/UI/Windows/Rooms/RoomContentDisplay.h"
#include "Game/UI/Windows/Rooms/RoomContentItem.h"
#include "Game/UI/Windows/Rooms/RoomEnergyCostsDisplay.h"
#include "Game/UI/Windows/Rooms/RoomMetricsDisplay.h"
#include "Game/UI/Windows/Rooms/RoomOpeningWindow.h"
#include "Game/UI/Windows/Rooms/RoomProfitDisplay.h"
#include "Game/UI/Windows/Rooms/RoomSelectedContentDisplay.h"
#include "Game/UI/Windows/Rooms/RoomWindow.h"
#include "Kelbo/Ads/UI/AdsButtonsState.h"
#include "Kelbo/InAppPurchasing/KelboIAPListener.h"
#include "Kelbo/InAppPurchasing/PurchaseButton.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "Kelbo/Localization/MobileLanguageDeterminant.h"
#include "Kelbo/Progress/ImageFillProgressBar.h"
#include "Kelbo/Purchased/ConditionDoubleBuyButton.h"
#include "Kelbo/Purchased/FreePurchaseButton.h"
#include "Kelbo/Purchased/IntBuyButton.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "Kelbo/Switches/Toggles/ButtonActivityToggle.h"
#include "Kelbo/Switches/Toggles/EntitiesActivityToggle.h"
#include "Kelbo/Switches/Toggles/GraphicColorToggle.h"
#include "Kelbo/Time/Timer/UI/TimerTimeDisplay.h"
#include "Kelbo/UI/Movable/MovableSideUIAxisX.h"
#include "Kelbo/UI/Tabs/SwitchableTabItem.h"
#include "Kelbo/UI/Tabs/SwitchableTabs.h"
#include "Kelbo/UI/Windows/Animations/InstantWindowAnimation.h"
#include "Kelbo/UI/Windows/Window.h"

namespace Game::Scenes {
namespace {

using namespace Kelbo::Switches;
using Kelbo::Localization::Localized::FormattedLocalizedTmp;
using Kelbo::Localization::Localized::LocalizedTmp;

// Which objects an entities toggle shows: "entities" while the state is on, "reverseEntities" while it is off.
void AddEntities(Toggles::EntitiesActivityToggle& toggle, const Engine::FieldReader& f, bool isReverse) {
    // Starts from what the toggle already holds, because "entities" and "reverseEntities" both end
    // up in this one list. With entities [A, B] and reverseEntities [C], the first call stores A
    // and B with isReverse false, and the second adds C with true. Setting just the newly read
    // objects would drop A and B.
    std::vector<Toggles::EntityData> entities = toggle.Entities();
    for (Engine::GameObject* o : f.Read<std::vector<Engine::GameObject*>>()) entities.push_back({o, isReverse});
    toggle.SetEntities(std::move(entities));
}

// Adds the two fields that the toggle kinds share. The handle is taken by value and the callers go
// on using their own copy, so this relies on the handle referring to the registered type and not
// holding the fields itself.
template <class T>
void ToggleFields(Engine::ComponentType<T> t) {
    // The state is read as Common::State, not as a concrete Switch, so the toggle stays
    // independent of what kind of state drives it.
    t.Field("state", [](T& c, const Engine::FieldReader& r) {
         c.SetState(r.Read<Common::State*>());
     }).Field("isReverse", [](T& c, const Engine::FieldReader& r) { c.SetIsReverse(r.Read<bool>()); });
}

// T must offer SetPriceTmp for a text and SetButton for a button. Note that the file's key is
// priceText although the setter says Tmp.
template <class T>
void BuyButtonFields(Engine::ComponentType<T> t) {
    t.Field("priceText", [](T& c, const Engine::FieldReader& r) {
         c.SetPriceTmp(r.Read<Engine::Text*>());
     }).Field("button", [](T& c, const Engine::FieldReader& r) { c.SetButton(r.Read<Engine::Button*>()); });
}

// Here the price is a priceDisplay bound to T's own setter, whereas BuyButtonFields reads a plain
// priceText. A file cannot swap one key for the other between the two families of buttons.
template <class T>
void UpgradeButtonFields(Engine::ComponentType<T> t) {
    t.Field("button", [](T& c, const Engine::FieldReader& r) {
         c.SetButton(r.Read<Engine::Button*>());
     }).Field("priceDisplay", &T::SetPriceDisplay);
}

// No type registered in this file has a Check, so a field that a scene leaves out keeps the value
// its component was constructed with. The factory lambdas below are where many of those starting
// values are chosen.
void RegisterFramework(Engine::ComponentRegistry& r) {
    r.Register<Common::Switch>("Switch").Field(
        "isOn", [](Common::Switch& s, const Engine::FieldReader& f) { s.SetIsOn(f.Read<bool>()); });

    // The factory supplies constructor arguments that the file cannot give: no state yet and an
    // empty list. The empty list matters, since AddEntities appends to whatever is there.
    auto entities = r.Register<Toggles::EntitiesActivityToggle>("EntitiesActivityToggle", [](Engine::GameObject& o) {
        return o.AddComponent<Toggles::EntitiesActivityToggle>(nullptr, std::vector<Toggles::EntityData>{});
    });
    // This comes first, and fields bind in written order, so the toggle receives its state while
    // its list of entities is still empty.
    ToggleFields(entities);
    entities
        .Field("entities",
               [](Toggles::EntitiesActivityToggle& t, const Engine::FieldReader& f) { AddEntities(t, f, false); })
        .Field("reverseEntities",
               [](Toggles::EntitiesActivityToggle& t, const Engine::FieldReader& f) { AddEntities(t, f, true); });

    // Both colours start as white, so a file that gives only colorOn switches between that colour
    // and white.
    auto colors = r.Register<Toggles::GraphicColorToggle>("GraphicColorToggle", [](Engine::GameObject& o) {
        return o.AddComponent<Toggles::GraphicColorToggle>(nullptr, Engine::Color::White(), Engine::Color::White());
    });
    ToggleFields(colors);
    colors.Field("colorOn", &Toggles::GraphicColorToggle::SetColorOn)
        .Field("colorOff", &Toggles::GraphicColorToggle::SetColorOff);

    // Both the state and the button start as null and are filled in by the fields, the state
    // first.
    auto activity = r.Register<Toggles::ButtonActivityToggle>("ButtonActivityToggle", [](Engine::GameObject& o) {
        return o.AddComponent<Toggles::ButtonActivityToggle>(nullptr, nullptr);
    });
    ToggleFields(activity);
    activity.Field("button", &Toggles::ButtonActivityToggle::SetButton);

    // The text's key is handed over through SetValue, while the formatted kind below has a SetKey
    // of its own. Files write "key" for both.
    r.Register<LocalizedTmp>("LocalizedTmp").Field("key", [](LocalizedTmp& t, const Engine::FieldReader& f) {
        t.SetValue(f.Read<std::string>());
    });
    r.Register<FormattedLocalizedTmp>("FormattedLocalizedTmp")
        .Field("key",
               [](FormattedLocalizedTmp& t, const Engine::FieldReader& f) { t.SetKey(f.Read<std::string>(), false); });

    // The bar starts without a fill image and with animation off, so a file has to ask for
    // animation explicitly.
    r.Register<Kelbo::Progress::ImageFillProgressBar>(
         "ImageFillProgressBar",
         [](Engine::GameObject& o) { return o.AddComponent<Kelbo::Progress::ImageFillProgressBar>(nullptr, false); })
        .Field("fill", &Kelbo::Progress::ImageFillProgressBar::SetFill)
        .Field("isAnimation", &Kelbo::Progress::ImageFillProgressBar::SetIsAnimation);

    // The handle that Register returns goes straight into BuyButtonFields, which supplies all the
    // fields this button has; nothing is chained afterwards.
    BuyButtonFields(
        r.Register<Kelbo::Purchased::ConditionDoubleBuyButton>("ConditionDoubleBuyButton", [](Engine::GameObject& o) {
            return o.AddComponent<Kelbo::Purchased::ConditionDoubleBuyButton>(nullptr, nullptr);
        }));

    // A tab item starts switched off. Which tab is on at first is therefore up to the isOn fields
    // in the file, and nothing here keeps two items from both being on.
    r.Register<Kelbo::UI::Tabs::SwitchableTabItem>(
         "SwitchableTabItem",
         [](Engine::GameObject& o) { return o.AddComponent<Kelbo::UI::Tabs::SwitchableTabItem>(nullptr, false); })
        .Field("button", &Kelbo::UI::Tabs::SwitchableTabItem::SetButton)
        .Field("isOn",
               [](Kelbo::UI::Tabs::SwitchableTabItem& t, const Engine::FieldReader& f) { t.SetIsOn(f.Read<bool>()); });
    // The tabs start as an empty list, and the field replaces it as a whole with the items the
    // file refers to.
    r.Register<Kelbo::UI::Tabs::SwitchableTabs>("SwitchableTabs", [](Engine::GameObject& o) {
         return o.AddComponent<Kelbo::UI::Tabs::SwitchableTabs>(std::vector<Kelbo::UI::Tabs::SwitchableTabItem*>{});
     }).Field("tabs", &Kelbo::UI::Tabs::SwitchableTabs::SetTabs);

    // The texts of the player's language: one per scene, first in its file so the texts after it find it.
    r.Register<Kelbo::Localization::Localization>("Localization", [](Engine::GameObject& o) {
        // One Localization entry in a file puts two components on the object. The determinant has
        // to be added first because the Localization constructor takes it, and a file has no entry
        // of its own for it.
        auto* determinant = o.AddComponent<Kelbo::Localization::MobileLanguageDeterminant>();
        return o.AddComponent<Kelbo::Localization::Localization>(determinant);
    });
}

void RegisterRoomScreens(Engine::ComponentRegistry& r) {
    using namespace Game::UI::Windows::Rooms;
    using Game::Improved::Data::ImprovedBonusType;
    // These names are what a file may write for a bonus type; RoomProfitDisplay reads its
    // BonusType members through them. The table must be registered before such a file loads, and a
    // new enumerator needs a line here before files can use it.
    r.RegisterEnum<ImprovedBonusType>({{"Null", ImprovedBonusType::Null},
                                       {"Energy", ImprovedBonusType::Energy},
                                       {"ProfitByPeriod", ImprovedBonusType::ProfitByPeriod},
                                       {"ServiceProfit", ImprovedBonusType::ServiceProfit},
                                       {"ServiceTime", ImprovedBonusType::ServiceTime},
                                       {"ProfitBonus", ImprovedBonusType::ProfitBonus},
                                       {"Flow", ImprovedBonusType::Flow}});

    // The two upgrade buttons differ in type but take the same keys, so a file can change from one
    // to the other by changing the type name alone.
    UpgradeButtonFields(r.Register<Game::UI::Buttons::ImprovedUpgradeButton>("ImprovedUpgradeButton"));
    UpgradeButtonFields(r.Register<Game::UI::Buttons::PressedImprovedUpgradeButton>("PressedImprovedUpgradeButton"));
    BuyButtonFields(r.Register<Game::UI::Buttons::ConditionBuyButton>("ConditionBuyButton"));

    r.Register<MetricDisplay>("MetricDisplay")
        .Field("icon", &MetricDisplay::SetIcon)
        .Field("headDisplay", &MetricDisplay::SetHeadDisplay)
        .Field("metricValueDisplay", &MetricDisplay::SetMetricValueDisplay)
        .Field("metricConfig", [](MetricDisplay& d, const Engine::FieldReader& f) {
            // A resource path; the asset is read once per row when the file loads.
            try {
                // The Read stands inside the try along with Load, so an exception from either that
                // derives from std::exception is reported as a fault of this field, with its own
                // text. That ties a wrong or unreadable path to the row that names it.
                d.SetMetricConfig(Game::Improved::Data::ImprovedMetricConfig::Load(f.Read<std::string>()));
            } catch (const std::exception& e) {
                f.Fail(e.what());
            }
        });
    r.Register<RoomEnergyCostsDisplay>("RoomEnergyCostsDisplay")
        .Field("energyCostsDisplay", &RoomEnergyCostsDisplay::SetEnergyCostsDisplay);
    // The metrics display refers to a RoomEnergyCostsDisplay and to progress displays that are
    // components in their own right; this type just holds the links between them.
    r.Register<RoomMetricsDisplay>("RoomMetricsDisplay")
        .Field("roomMetricsDisplays", &RoomMetricsDisplay::SetRoomMetricsDisplays)
        .Field("roomEnergyCostsDisplay", &RoomMetricsDisplay::SetRoomEnergyCostsDisplay)
        .Field("improvedProgressPrestigeDisplay", &RoomMetricsDisplay::SetImprovedProgressPrestigeDisplay)
        .Field("improvedProgressDisplay", &RoomMetricsDisplay::SetImprovedProgressDisplay);
    r.Register<FlowDisplay>("FlowDisplay").Field("flowDisplay", &FlowDisplay::SetFlowDisplay);
    r.Register<RoomProfitDisplay>("RoomProfitDisplay")
        .Field("icon", &RoomProfitDisplay::SetIcon)
        .Field("headDisplay", &RoomProfitDisplay::SetHeadDisplay)
        .Field("profitDisplay", &RoomProfitDisplay::SetProfitDisplay)
        .Field("bonusDataCollection", [](RoomProfitDisplay& d, const Engine::FieldReader& f) {
            // The list is unpacked by hand since its entries are objects, not references or plain
            // values. An empty array passes this test and yields an empty collection.
            if (!f.Value().is_array()) f.Fail("expected a list of {BonusType, Icon, HeadName, ProfitName}");
            std::vector<BonusData> data;
            for (std::size_t i = 0; i < f.Value().size(); ++i) {
                const Engine::FieldReader item = f.Item(i);
                // The braces fill BonusData by position: type, icon, head name, profit name. The
                // last three are all strings, so swapping two of them would still compile and show
                // the wrong text. The member keys start with a capital, unlike the field names
                // elsewhere in this file.
                data.push_back({item.Member("BonusType").Read<ImprovedBonusType>(),
                                item.Member("Icon").Read<std::string>(), item.Member("HeadName").Read<std::string>(),
                                item.Member("ProfitName").Read<std::string>()});
            }
            // The collection is handed over once, after the loop, so the display does not see a
            // half-read list.
            d.SetBonusDataCollection(std::move(data));
        });
    // Two switches are bound separately, prestigeCorrectSwitch and purchaseSwitch, so a row can
    // show its prestige condition apart from whether it has been bought.
    r.Register<BonusImprovedItem>("BonusImprovedItem")
        .Field("icon", &BonusImprovedItem::SetIcon)
        .Field("nameDisplay", &BonusImprovedItem::SetNameDisplay)
        .Field("bonusDisplay", &BonusImprovedItem::SetBonusDisplay)
        .Field("prestigeDisplay", &BonusImprovedItem::SetPrestigeDisplay)
        .Field("prestigeCorrectSwitch", &BonusImprovedItem::SetPrestigeCorrectSwitch)
        .Field("purchaseSwitch", &BonusImprovedItem::SetPurchaseSwitch)
        .Field("buyButton", &BonusImprovedItem::SetBuyButton);
    // improvedItemTemplate and parentItems go together, a pattern that returns in the store
    // screens below: the template is a reference like any other, and the parent is a separate
    // field, so the file decides both.
    r.Register<BonusContentTab>("BonusContentTab")
        .Field("emptySwitch", &BonusContentTab::SetEmptySwitch)
        .Field("improvedItemTemplate", &BonusContentTab::SetImprovedItemTemplate)
        .Field("parentItems", &BonusContentTab::SetParentItems);
}

// The fields every window takes: the buttons that close it.
template <class T>
Engine::ComponentType<T> WindowFields(Engine::ComponentType<T> t) {
    // T needs a SetCloseButtons that takes a vector of buttons. The field replaces the whole list,
    // so all the close buttons of a window belong in one array.
    t.Field("closeButtons",
            [](T& w, const Engine::FieldReader& f) { w.SetCloseButtons(f.Read<std::vector<Engine::Button*>>()); });
    // Handing the handle back lets the window types below wrap their Register call in this
    // function and go on chaining their own fields.
    return t;
}

void RegisterRoomWindow(Engine::ComponentRegistry& r) {
    using namespace Game::UI::Windows::Rooms;
    // Three switches are bound for separate facts about an item, unblocked, available and
    // selected, so any combination of them can be expressed.
    r.Register<RoomContentItem>("RoomContentItem")
        .Field("icon", &RoomContentItem::SetIcon)
        .Field("levelDisplay", &RoomContentItem::SetLevelDisplay)
        .Field("unblockSwitch", &RoomContentItem::SetUnblockSwitch)
        .Field("availableSwitch", &RoomContentItem::SetAvailableSwitch)
        .Field("toggle", &RoomContentItem::SetToggle)
        .Field("selectedSwitch", &RoomContentItem::SetSelectedSwitch);
    // Both the toggle group and the parent of the items are given here, next to the contentItem
    // reference, because the items themselves have no field for the group.
    r.Register<RoomContentDisplay>("RoomContentDisplay")
        .Field("contentItem", &RoomContentDisplay::SetContentItem)
        .Field("parentItems", &RoomContentDisplay::SetParentItems)
        .Field("toggleGroup", &RoomContentDisplay::SetToggleGroup);
    r.Register<ImprovedEnergyCostsDisplay>("ImprovedEnergyCostsDisplay")
        .Field("energyCostsDisplay", &ImprovedEnergyCostsDisplay::SetEnergyCostsDisplay);
    r.Register<ImprovementStateDisplay>("ImprovementStateDisplay")
        .Field("energyCostsDisplay", &ImprovementStateDisplay::SetEnergyCostsDisplay)
        .Field("header", &ImprovementStateDisplay::SetHeader)
        .Field("icon", &ImprovementStateDisplay::SetIcon)
        .Field("bonusDisplay", &ImprovementStateDisplay::SetBonusDisplay)
        .Field("metricConfig", [](ImprovementStateDisplay& d, const Engine::FieldReader& f) {
            try {
                // The same handling as for MetricDisplay: whatever std::exception the path or the
                // asset raises becomes a fault of this row's metricConfig. An exception of another
                // type would pass through unchanged.
                d.SetMetricConfig(Game::Improved::Data::ImprovedMetricConfig::Load(f.Read<std::string>()));
            } catch (const std::exception& e) {
                f.Fail(e.what());
            }
        });
    r.Register<RoomSelectedContentDisplay>("RoomSelectedContentDisplay")
        .Field("name", &RoomSelectedContentDisplay::SetName)
        .Field("description", &RoomSelectedContentDisplay::SetDescription)
        .Field("stateDisplay", &RoomSelectedContentDisplay::SetStateDisplay)
        .Field("maxLevelSwitch", &RoomSelectedContentDisplay::SetMaxLevelSwitch)
        .Field("levelDisplay", &RoomSelectedContentDisplay::SetLevelDisplay)
        .Field("upgradeButton", [](RoomSelectedContentDisplay& d, const Engine::FieldReader& f) {
            // The reference is read as ImprovedUpgradeButton, a type that RegisterRoomScreens
            // registers, so that function has to have run before a file with this display loads.
            d.SetUpgradeButton(f.Read<Game::UI::Buttons::ImprovedUpgradeButton*>());
        });
    // The key is metrictsDisplay, spelled just so, although the setter is SetMetricsDisplay. Files
    // have to use the key as it stands here.
    r.Register<RoomContentTab>("RoomContentTab")
        .Field("metrictsDisplay", &RoomContentTab::SetMetricsDisplay)
        .Field("selectedContentDisplay", &RoomContentTab::SetSelectedContentDisplay)
        .Field("contentDisplay", &RoomContentTab::SetContentDisplay);
    // WindowFields wraps the registration, so closeButtons binds before the fields chained here.
    // The window refers to its two tabs separately from switchableTabs, which does the switching.
    WindowFields(r.Register<RoomWindow>("RoomWindow"))
        .Field("nameRoomDisplay", &RoomWindow::SetNameRoomDisplay)
        .Field("switchableTabs", &RoomWindow::SetSwitchableTabs)
        .Field("contentTab", &RoomWindow::SetContentTab)
        .Field("bonusContentTab", &RoomWindow::SetBonusContentTab);
}

void RegisterRoomOpeningWindow(Engine::ComponentRegistry& r) {
    using namespace Game::UI::Windows::Rooms;
    // The button and the price text both start as null. The price goes in through SetPriceText
    // here, while the buy buttons use SetPriceTmp for the same key.
    r.Register<Kelbo::Purchased::ReduceTimeButton>(
         "ReduceTimeButton",
         [](Engine::GameObject& o) { return o.AddComponent<Kelbo::Purchased::ReduceTimeButton>(nullptr, nullptr); })
        .Field("button", &Kelbo::Purchased::ReduceTimeButton::SetButton)
        .Field("priceText", &Kelbo::Purchased::ReduceTimeButton::SetPriceText);
    // Room and utility panels have a selectButton beside the text; the prestige panel further down
    // has the text alone, so a selectButton written there has no field to go to.
    r.Register<RoomRequiredPanel>("RoomRequiredPanel")
        .Field("requiredDisplay", &RoomRequiredPanel::SetRequiredDisplay)
        .Field("selectButton", &RoomRequiredPanel::SetSelectButton);
    r.Register<UtilityServiceRequiredPanel>("UtilityServiceRequiredPanel")
        .Field("requiredDisplay", &UtilityServiceRequiredPanel::SetRequiredDisplay)
        .Field("selectButton", &UtilityServiceRequiredPanel::SetSelectButton);
    r.Register<PrestigeRequiredPanel>("PrestigeRequiredPanel")
        .Field("requiredDisplay", &PrestigeRequiredPanel::SetRequiredDisplay);
    // currentWindow is an explicit reference, here and in BuildRoomRequiredDisplay, so the file
    // must point it at the window the display belongs to; it is not looked up from the parents.
    r.Register<UtilitiesRequiredDisplay>("UtilitiesRequiredDisplay")
        .Field("currentWindow", &UtilitiesRequiredDisplay::SetCurrentWindow)
        .Field("energyRequiredPanel", &UtilitiesRequiredDisplay::SetEnergyRequiredPanel);
    r.Register<BuildRoomRequiredDisplay>("BuildRoomRequiredDisplay")
        .Field("currentWindow", &BuildRoomRequiredDisplay::SetCurrentWindow)
        .Field("energyRequiredPanel", &BuildRoomRequiredDisplay::SetEnergyRequiredPanel)
        .Field("roomRequiredPanel", &BuildRoomRequiredDisplay::SetRoomRequiredPanel)
        .Field("prestigeRequiredPanel", &BuildRoomRequiredDisplay::SetPrestigeRequiredPanel);
    // timerDisplay and timerTimeDisplay are two different fields, and openTimeDisplay is a third,
    // so a file that fills one has not filled the others. The spelling reduceTimeMinutsAds is the
    // key that files must write.
    WindowFields(r.Register<RoomOpeningWindow>("RoomOpeningWindow"))
        .Field("head", &RoomOpeningWindow::SetHead)
        .Field("descriptionDisplay", &RoomOpeningWindow::SetDescriptionDisplay)
        .Field("roomRequiredDisplay", &RoomOpeningWindow::SetRoomRequiredDisplay)
        .Field("timerDisplay", &RoomOpeningWindow::SetTimerDisplay)
        .Field("timerTimeDisplay", &RoomOpeningWindow::SetTimerTimeDisplay)
        .Field("openTimeDisplay", &RoomOpeningWindow::SetOpenTimeDisplay)
        .Field("buildAvailableSwitch", &RoomOpeningWindow::SetBuildAvailableSwitch)
        .Field("buildingSwitch", &RoomOpeningWindow::SetBuildingSwitch)
        .Field("buyButton", &RoomOpeningWindow::SetBuyButton)
        .Field("adsButtonsState", &RoomOpeningWindow::SetAdsButtonsState)
        .Field("reduceTimeButton", &RoomOpeningWindow::SetReduceTimeButton)
        .Field("reduceTimeMinutsAds", &RoomOpeningWindow::SetReduceTimeMinutsAds);
}

void RegisterWindowParts(Engine::ComponentRegistry& r) {
    // The watch-ad button: one panel per look (an ad, a coupon, free once ads are removed).
    using Kelbo::Ads::UI::AdsButtonsState;
    auto looks = [](AdsButtonsState& a, const Engine::FieldReader& f, Engine::GameObject* AdsButtonsState::Looks::*m) {
        // Each field carries one member of Looks, so the current set is copied, one member is
        // changed through the member pointer, and the set is put back. If adsPanel is A and
        // couponsPanel is C, the second call begins with A already in place and stores both.
        // Starting from an empty Looks would erase the panels bound before.
        AdsButtonsState::Looks l = a.CurrentLooks();
        l.*m = f.Read<Engine::GameObject*>();
        a.SetLooks(l);
    };
    // The texts of the three looks that show what an ad gives (SetDescription).
    auto description = [](AdsButtonsState& a, const Engine::FieldReader& f,
                          Kelbo::Localization::Localized::Localized* AdsButtonsState::Looks::*m) {
        // The same copy, change and store as for the panels. Both helpers work on one shared
        // Looks, so the texts keep the panels that were bound earlier.
        AdsButtonsState::Looks l = a.CurrentLooks();
        l.*m = f.Read<Kelbo::Localization::Localized::Localized*>();
        a.SetLooks(l);
    };
    // A Looks{} with nothing filled in is the starting point that the six fields below build on
    // one at a time, and watchButton starts as null. The lambdas capture the helpers by value
    // because they run when a file loads, after this function has returned; a captured reference
    // would dangle by then.
    r.Register<AdsButtonsState>(
         "AdsButtonsState",
         [](Engine::GameObject& o) { return o.AddComponent<AdsButtonsState>(AdsButtonsState::Looks{}, nullptr); })
        .Field("watchButton", &AdsButtonsState::SetWatchButton)
        .Field("adsPanel", [looks](AdsButtonsState& a,
                                   const Engine::FieldReader& f) { looks(a, f, &AdsButtonsState::Looks::adsPanel); })
        .Field("couponsPanel",
               [looks](AdsButtonsState& a, const Engine::FieldReader& f) {
                   looks(a, f, &AdsButtonsState::Looks::couponsPanel);
               })
        .Field("freeAdsPanel",
               [looks](AdsButtonsState& a, const Engine::FieldReader& f) {
                   looks(a, f, &AdsButtonsState::Looks::freeAdsPanel);
               })
        .Field("adsDescription",
               [description](AdsButtonsState& a, const Engine::FieldReader& f) {
                   description(a, f, &AdsButtonsState::Looks::adsDescription);
               })
        .Field("couponsDescription",
               [description](AdsButtonsState& a, const Engine::FieldReader& f) {
                   description(a, f, &AdsButtonsState::Looks::couponsDescription);
               })
        .Field("freeAdsDescription", [description](AdsButtonsState& a, const Engine::FieldReader& f) {
            description(a, f, &AdsButtonsState::Looks::freeAdsDescription);
        });
    // It takes the same two keys as BuyButtonFields, bound straight to the setters of IntBuyButton
    // in the opposite order.
    r.Register<Kelbo::Purchased::IntBuyButton>(
         "IntBuyButton",
         [](Engine::GameObject& o) { return o.AddComponent<Kelbo::Purchased::IntBuyButton>(nullptr, nullptr); })
        .Field("button", &Kelbo::Purchased::IntBuyButton::SetButton)
        .Field("priceText", &Kelbo::Purchased::IntBuyButton::SetPriceTmp);
}

void RegisterOfferScreens(Engine::ComponentRegistry& r) {
    using namespace Game::UI;
    using namespace Game::UI::Windows;
    // The offers are read as OfferMaker pointers into a vector, so the kinds of offer may differ.
    // The list replaces the earlier one as a whole.
    r.Register<Game::Purchasing::Offers::Common::StartingOfferCreator>("StartingOfferCreator")
        .Field("queueOffers",
               [](Game::Purchasing::Offers::Common::StartingOfferCreator& c, const Engine::FieldReader& f) {
                   c.SetQueueOffers(f.Read<std::vector<Game::Purchasing::Offers::Common::OfferMaker*>>());
               });
    // currentTime, maximumTime and progressBar are bound one by one and nothing ties them together
    // here; the file must point all of them at the parts of this window.
    WindowFields(r.Register<OfflineEarningsWindow>("OfflineEarningsWindow"))
        .Field("moneyDisplay", &OfflineEarningsWindow::SetMoneyDisplay)
        .Field("currentTime", &OfflineEarningsWindow::SetCurrentTime)
        .Field("maximumTime", &OfflineEarningsWindow::SetMaximumTime)
        .Field("progressBar", &OfflineEarningsWindow::SetProgressBar)
        .Field("adsWatching", &OfflineEarningsWindow::SetAdsWatching)
        .Field("buyButton", &OfflineEarningsWindow::SetBuyButton)
        .Field("price", &OfflineEarningsWindow::SetPrice);
    r.Register<OfflineEarningsOffer>("OfflineEarningsOffer")
        .Field("offlineEarningsWindow", &OfflineEarningsOffer::SetOfflineEarningsWindow);
    // The reward amounts and the url are data in the scene file, not constants in the code, so
    // changing them takes no rebuild. gemsCount and gemsDisplay are separate: one is the amount,
    // the other the place that shows it.
    WindowFields(r.Register<RateGameWindow>("RateGameWindow"))
        .Field("rateGameButton", &RateGameWindow::SetRateGameButton)
        .Field("gemsDisplay", &RateGameWindow::SetGemsDisplay)
        .Field("bonusMoneyDisplay", &RateGameWindow::SetBonusMoneyDisplay)
        .Field("gemsCount", &RateGameWindow::SetGemsCount)
        .Field("bonusMoneySecondsCount", &RateGameWindow::SetBonusMoneySecondsCount)
        .Field("url", &RateGameWindow::SetUrl);
    // The observer and the window are separate components: the observer carries the targetRooms
    // and a reference to the window, so it can sit on another object.
    r.Register<RateGameObserver>("RateGameObserver")
        .Field("rateGameWindow", &RateGameObserver::SetRateGameWindow)
        .Field("targetRooms", &RateGameObserver::SetTargetRooms);
}

void RegisterStoreScreens(Engine::ComponentRegistry& r) {
    using namespace Game::Purchasing::UI;
    using Kelbo::InAppPurchasing::PurchaseButton;
    // The listener has no fields, so its bare name in a file is all it takes to put it in the
    // scene.
    r.Register<Kelbo::InAppPurchasing::KelboIAPListener>("KelboIAPListener");
    r.Register<PurchaseButton>("PurchaseButton")
        .Field("productId", &PurchaseButton::SetProductId)
        .Field("priceDisplay", [](PurchaseButton& b, const Engine::FieldReader& f) {
            // The price text has to be a FormattedLocalizedTmp, which RegisterFramework registers;
            // a plain LocalizedTmp is a type of its own here.
            b.SetPriceDisplay(f.Read<Kelbo::Localization::Localized::FormattedLocalizedTmp*>());
        });
    // It takes a button but no productId, in contrast to PurchaseButton, as there is no price or
    // product to name.
    r.Register<Kelbo::Purchased::FreePurchaseButton>("FreePurchaseButton", [](Engine::GameObject& o) {
         return o.AddComponent<Kelbo::Purchased::FreePurchaseButton>(nullptr);
     }).Field("button", &Kelbo::Purchased::FreePurchaseButton::SetButton);
    using Kelbo::Time::TimeFormat;
    using Kelbo::Time::Timer::UI::TimerTimeDisplay;
    // The names a file may write for timeFormatType. The table has to be in the registry before a
    // TimerTimeDisplay with that field loads.
    r.RegisterEnum<TimeFormat>({{"OnlyMinutes", TimeFormat::OnlyMinutes},
                                {"TwoValuesWithText", TimeFormat::TwoValuesWithText},
                                {"UpToTwoValuesWithText", TimeFormat::UpToTwoValuesWithText},
                                {"MinutesWithText", TimeFormat::MinutesWithText}});
    r.Register<Kelbo::Time::Timer::UI::TimerDisplay>("TimerDisplay");
    r.Register<TimerTimeDisplay>("TimerTimeDisplay",
                                 [](Engine::GameObject& o) {
                                     // TwoValuesWithText is the format a display keeps when the
                                     // file leaves timeFormatType out; the timer and its text
                                     // start as null and need their fields.
                                     return o.AddComponent<TimerTimeDisplay>(nullptr, nullptr,
                                                                             TimeFormat::TwoValuesWithText);
                                 })
        .Field("timerDisplay", &TimerTimeDisplay::SetTimerDisplay)
        .Field("timerRenderer", &TimerTimeDisplay::SetTimerRenderer)
        .Field("timeFormatType", &TimerTimeDisplay::SetTimeFormatType);
    using Kelbo::UI::Movable::MovableSideUIAxisX;
    // MoveType is nested in its class but goes through the same kind of table; files write just
    // Left or Right.
    r.RegisterEnum<MovableSideUIAxisX::MoveType>(
        {{"Left", MovableSideUIAxisX::MoveType::Left}, {"Right", MovableSideUIAxisX::MoveType::Right}});
    r.Register<MovableSideUIAxisX>("MovableSideUIAxisX",
                                   [](Engine::GameObject& o) {
                                       // Without a sideUI field the component moves the rect of
                                       // the object it sits on, to the right and with alwaysActive
                                       // on. Each of these three can be overridden below. moveTime
                                       // is not a constructor argument, so its starting value
                                       // comes from the class itself.
                                       return o.AddComponent<MovableSideUIAxisX>(
                                           Engine::RectOf(&o), MovableSideUIAxisX::MoveType::Right, true);
                                   })
        .Field("sideUI", &MovableSideUIAxisX::SetSideUI)
        .Field("moveType", &MovableSideUIAxisX::SetMoveType)
        .Field("alwaysActive", &MovableSideUIAxisX::SetAlwaysActive)
        .Field("moveTime", &MovableSideUIAxisX::SetMoveTime);

    // This item has two ways to be opened wired in, adsWatching and keyPurchaseButton, with a
    // switch for keys and another for ads. pauseTimerDisplay is a further reference, so the file
    // has to supply all of these parts for the item to be complete.
    r.Register<FreeChestItem>("FreeChestItem")
        .Field("icon", &FreeChestItem::SetIcon)
        .Field("name", &FreeChestItem::SetName)
        .Field("hasKeysSwitch", &FreeChestItem::SetHasKeysSwitch)
        .Field("adsAvailableSwitch", &FreeChestItem::SetAdsAvailableSwitch)
        .Field("pauseTimerDisplay", &FreeChestItem::SetPauseTimerDisplay)
        .Field("adsWatching", &FreeChestItem::SetAdsWatching)
        .Field("keyPurchaseButton", &FreeChestItem::SetKeyPurchaseButton);
    r.Register<ChestOfferItem>("ChestOfferItem")
        .Field("icon", &ChestOfferItem::SetIcon)
        .Field("rewardDisplay", &ChestOfferItem::SetRewardDisplay)
        .Field("purchaseButton", &ChestOfferItem::SetPurchaseButton);
    r.Register<SingleOfferItem>("SingleOfferItem")
        .Field("icon", &SingleOfferItem::SetIcon)
        .Field("rewardDisplay", &SingleOfferItem::SetRewardDisplay)
        .Field("purchaseButton", &SingleOfferItem::SetPurchaseButton);
    r.Register<DisableAdsOfferItem>("DisableAdsOfferItem")
        .Field("purchaseButton", &DisableAdsOfferItem::SetPurchaseButton);
    // The profit text has the key airportProfitDisplay here but profitDisplay on ManagerItem
    // below. A row copied from one to the other needs that key renamed, though the remaining
    // displays share their names.
    r.Register<ManagerOfferItem>("ManagerOfferItem")
        .Field("nameDisplay", &ManagerOfferItem::SetNameDisplay)
        .Field("icon", &ManagerOfferItem::SetIcon)
        .Field("purchaseButton", &ManagerOfferItem::SetPurchaseButton)
        .Field("airportProfitDisplay", &ManagerOfferItem::SetAirportProfitDisplay)
        .Field("offlineEarningsDisplay", &ManagerOfferItem::SetOfflineEarningsDisplay)
        .Field("specialBonusDisplay", &ManagerOfferItem::SetSpecialBonusDisplay);
    r.Register<FreeChestKeysChecker>("FreeChestKeysChecker").Field("market", &FreeChestKeysChecker::SetMarket);
    // The chest set is the one set that refers to a ready-made item, freeChestItem, besides the
    // template for its other rows.
    r.Register<ChestOfferSetItem>("ChestOfferSetItem")
        .Field("headDisplay", &ChestOfferSetItem::SetHeadDisplay)
        .Field("freeChestItem", &ChestOfferSetItem::SetFreeChestItem)
        .Field("chestOfferItemTemplate", &ChestOfferSetItem::SetChestOfferItemTemplate)
        .Field("parentItems", &ChestOfferSetItem::SetParentItems);
    r.Register<SingleOfferSetItem>("SingleOfferSetItem")
        .Field("headDisplay", &SingleOfferSetItem::SetHeadDisplay)
        .Field("singleOfferItemTemplate", &SingleOfferSetItem::SetSingleOfferItemTemplate)
        .Field("parentItems", &SingleOfferSetItem::SetParentItems);
    // This set and the manager set below take a rectContent where the chest and single sets take a
    // headDisplay, so the layouts are not interchangeable in a file.
    r.Register<SpecialOfferSetItem>("SpecialOfferSetItem")
        .Field("rectContent", &SpecialOfferSetItem::SetRectContent)
        .Field("disableAdsOfferItemTemplate", &SpecialOfferSetItem::SetDisableAdsOfferItemTemplate)
        .Field("parentItems", &SpecialOfferSetItem::SetParentItems);
    r.Register<ManagerOfferSetItem>("ManagerOfferSetItem")
        .Field("rectContent", &ManagerOfferSetItem::SetRectContent)
        .Field("managerOfferItemTemplate", &ManagerOfferSetItem::SetManagerOfferItemTemplate)
        .Field("parentItems", &ManagerOfferSetItem::SetParentItems);
    // The window refers to its sets by separate fields instead of one list, so adding a new kind
    // of set means a new field here and a new setter on the window.
    WindowFields(r.Register<InGameStoreWindow>("InGameStoreWindow"))
        .Field("parentItems", &InGameStoreWindow::SetParentItems)
        .Field("chestOfferSetItem", &InGameStoreWindow::SetChestOfferSetItem)
        .Field("specialOfferSetItem", &InGameStoreWindow::SetSpecialOfferSetItem)
        .Field("gemsOfferSetItem", &InGameStoreWindow::SetGemsOfferSetItem)
        .Field("managerOfferSetItem", &InGameStoreWindow::SetManagerOfferSetItem);

    // icon, frame and background are three separate fields, so an item can vary its surround
    // without touching the picture. blueprintsPanel is bound apart from blueprintsCountDisplay,
    // the text for the count.
    r.Register<ChestRewardItem>("ChestRewardItem")
        .Field("icon", &ChestRewardItem::SetIcon)
        .Field("nameDisplay", &ChestRewardItem::SetNameDisplay)
        .Field("blueprintsCountDisplay", &ChestRewardItem::SetBlueprintsCountDisplay)
        .Field("frame", &ChestRewardItem::SetFrame)
        .Field("background", &ChestRewardItem::SetBackground)
        .Field("blueprintsPanel", &ChestRewardItem::SetBlueprintsPanel);
    r.Register<RewardCompensationItem>("RewardCompensationItem")
        .Field("gemsCountDisplay", &RewardCompensationItem::SetGemsCountDisplay);
    // Three templates share one parentItems, so rewards, reputation and compensation all line up
    // under the same parent.
    WindowFields(r.Register<ChestRewardWindow>("ChestRewardWindow"))
        .Field("chestRewardItemTemplate", &ChestRewardWindow::SetChestRewardItemTemplate)
        .Field("reputationItemTemplate", &ChestRewardWindow::SetReputationItemTemplate)
        .Field("compensationItemTemplate", &ChestRewardWindow::SetCompensationItemTemplate)
        .Field("parentItems", &ChestRewardWindow::SetParentItems)
        .Field("continuePanel", &ChestRewardWindow::SetContinuePanel);
    WindowFields(r.Register<NotEnoughGemsWindow>("NotEnoughGemsWindow"))
        .Field("icon", &NotEnoughGemsWindow::SetIcon)
        .Field("rewardDisplay", &NotEnoughGemsWindow::SetRewardDisplay)
        .Field("purchaseButton", &NotEnoughGemsWindow::SetPurchaseButton);
    // The selector is a component apart from the window and reaches it through this reference, so
    // the two may sit on different objects.
    r.Register<NotEnoughGemsSelector>("NotEnoughGemsSelector")
        .Field("notEnoughGemsWindow", &NotEnoughGemsSelector::SetNotEnoughGemsWindow);

    r.Register<ManagerItem>("ManagerItem")
        .Field("nameDisplay", &ManagerItem::SetNameDisplay)
        .Field("icon", &ManagerItem::SetIcon)
        .Field("purchasedSwitch", &ManagerItem::SetPurchasedSwitch)
        .Field("purchaseButton", &ManagerItem::SetPurchaseButton)
        .Field("profitDisplay", &ManagerItem::SetProfitDisplay)
        .Field("offlineEarningsDisplay", &ManagerItem::SetOfflineEarningsDisplay)
        .Field("specialBonusDisplay", &ManagerItem::SetSpecialBonusDisplay);
    // ManagersDisplay holds the rows and ManagersMetricsDisplay the totals; the window below ties
    // them together and has no row fields of its own.
    r.Register<ManagersDisplay>("ManagersDisplay")
        .Field("managerItemTemplate", &ManagersDisplay::SetManagerItemTemplate)
        .Field("parentItems", &ManagersDisplay::SetParentItems);
    r.Register<ManagersMetricsDisplay>("ManagersMetricsDisplay")
        .Field("profitDisplay", &ManagersMetricsDisplay::SetProfitDisplay)
        .Field("offlineEarningsDisplay", &ManagersMetricsDisplay::SetOfflineEarningsDisplay);
    WindowFields(r.Register<ManagersWindow>("ManagersWindow"))
        .Field("metricsDisplay", &ManagersWindow::SetMetricsDisplay)
        .Field("managersDisplay", &ManagersWindow::SetManagersDisplay);
}

void RegisterBonusScreens(Engine::ComponentRegistry& r) {
    using namespace Game::UI::Windows;
    WindowFields(r.Register<MoneyBonusWindow>("MoneyBonusWindow"))
        .Field("moneyBonusDisplay", &MoneyBonusWindow::SetMoneyBonusDisplay)
        .Field("adsWatching", &MoneyBonusWindow::SetAdsWatching);
    // The checker links a MoneyBonusWindow, a movable side and a button, so its scene entry is
    // where the offer and the window it leads to are joined.
    r.Register<MoneyBonusOfferChecker>("MoneyBonusOfferChecker")
        .Field("moneyBonusWindow", &MoneyBonusOfferChecker::SetMoneyBonusWindow)
        .Field("movableSide", &MoneyBonusOfferChecker::SetMovableSide)
        .Field("openBonusButton", &MoneyBonusOfferChecker::SetOpenBonusButton);
    // The switch has the key activelySwitch on the window but activeSwitch on the display below;
    // files must keep the two spellings apart.
    WindowFields(r.Register<TemporaryMoneyBonusWindow>("TemporaryMoneyBonusWindow"))
        .Field("bonusDisplay", &TemporaryMoneyBonusWindow::SetBonusDisplay)
        .Field("timerDisplay", &TemporaryMoneyBonusWindow::SetTimerDisplay)
        .Field("activelySwitch", &TemporaryMoneyBonusWindow::SetActivelySwitch)
        .Field("adsWatching", &TemporaryMoneyBonusWindow::SetAdsWatching);
    // The display has its own timerDisplay and an openButton, plus a reference to the window, so
    // the two share no widgets and each has to be wired separately.
    r.Register<TemporaryMoneyBonusDisplay>("TemporaryMoneyBonusDisplay")
        .Field("activeSwitch", &TemporaryMoneyBonusDisplay::SetActiveSwitch)
        .Field("timerDisplay", &TemporaryMoneyBonusDisplay::SetTimerDisplay)
        .Field("openButton", &TemporaryMoneyBonusDisplay::SetOpenButton)
        .Field("window", &TemporaryMoneyBonusDisplay::SetWindow);
}

void RegisterDialog(Engine::ComponentRegistry& r) {
    using namespace Game::Tutorial::Dialog;
    r.Register<TextDialog>("TextDialog").Field("textDisplay", &TextDialog::SetTextDisplay);
    r.Register<BigDialogAnimation>("BigDialogAnimation")
        .Field("dialogPanel", &BigDialogAnimation::SetDialogPanel)
        .Field("canvasGroup", &BigDialogAnimation::SetCanvasGroup);
    // The big dialog is put together from parts: the text and the animation are components of
    // their own, registered just above, and this entry joins them with the next button.
    r.Register<BigDialog>("BigDialog")
        .Field("textDialog", &BigDialog::SetTextDialog)
        .Field("animation", &BigDialog::SetAnimation)
        .Field("nextButton", &BigDialog::SetNextButton);
}

// Walks depth first, an object before its children. For a root R with children A and C, where A
// has a child B, the order is R, A, B, C, and within one object the order of AllComponents.
// Callers that initialise in this order depend on it, so moving the recursion above the loop would
// change what starts first.
void Collect(Engine::GameObject& object, std::vector<Engine::Component*>& found) {
    // The cast only tests whether the component also implements the interface. What is stored is
    // the plain Component pointer, still owned by its object, so the result must not outlive the
    // objects it came from.
    for (const auto& c : object.AllComponents())
        if (dynamic_cast<Kelbo::Initialization::IThreadInitiation*>(c.get())) found.push_back(c.get());
    // Each child is dereferenced without a test, which relies on Children() holding no null,
    // unlike the roots that the caller filters. The recursion goes as deep as the object tree.
    for (Engine::GameObject* child : object.Children()) Collect(*child, found);
}

}  // namespace

// All of these have to run before a screen file loads, because types refer to each other across
// the functions: the upgradeButton in RegisterRoomWindow needs a type from RegisterRoomScreens,
// and the priceDisplay in RegisterStoreScreens needs one from RegisterFramework. A new group of
// screens needs its call added here, or its names stay unknown to the files.
void RegisterScreenComponents(Engine::ComponentRegistry& registry) {
    RegisterFramework(registry);
    RegisterRoomScreens(registry);
    RegisterDialog(registry);
    RegisterHudComponents(registry);
    RegisterWindowParts(registry);
    RegisterRoomWindow(registry);
    RegisterRoomOpeningWindow(registry);
    RegisterDeptPointsScreens(registry);
    RegisterOfferScreens(registry);
    RegisterStoreScreens(registry);
    RegisterBonusScreens(registry);
    ScreenPreview::RegisterType(registry);
}

std::vector<Engine::Component*> ThreadInitiationComponents(const std::vector<Engine::GameObject*>& roots) {
    std::vector<Engine::Component*> found;
    // Null roots are skipped. Roots are walked in the given order and nothing is filtered for
    // duplicates, so if the list held both an object and its child, the child's components would
    // appear twice; callers should pass only separate trees.
    for (Engine::GameObject* root : roots)
        if (root) Collect(*root, found);
    return found;
}

}  // namespace Game::Scenes
