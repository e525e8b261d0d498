// Field names are the lowerCamel forms of the scene fields; fields bind in the order written here.
#include "Game/Scenes/ScreenComponents.h"

#include <string>

#include "Game/Improved/Data/ImprovedBonusType.h"
#include "Game/Improved/Data/ImprovedMetricConfig.h"
#include "Game/Scenes/HudComponents.h"
#include "Game/Scenes/ScreenPreview.h"
#include "Game/Tutorial/Dialog/BigDialog.h"
#include "Game/Tutorial/Dialog/BigDialogAnimation.h"
#include "Game/Tutorial/Dialog/TextDialog.h"
#include "Game/UI/Buttons/ConditionBuyButton.h"
#include "Game/UI/Buttons/ImprovedUpgradeButton.h"
#include "Game/UI/Buttons/PressedImprovedUpgradeButton.h"
#include "Game/UI/Windows/Rooms/BonusContentTab.h"
#include "Game/UI/Windows/Rooms/BonusImprovedItem.h"
#include "Game/UI/Windows/Rooms/FlowDisplay.h"
#include "Game/UI/Windows/Rooms/MetricDisplay.h"
#include "Game/UI/Windows/Rooms/RoomEnergyCostsDisplay.h"
#include "Game/UI/Windows/Rooms/RoomMetricsDisplay.h"
#include "Game/UI/Windows/Rooms/RoomProfitDisplay.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "Kelbo/Localization/MobileLanguageDeterminant.h"
#include "Kelbo/Progress/ImageFillProgressBar.h"
#include "Kelbo/Purchased/ConditionDoubleBuyButton.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "Kelbo/Switches/Toggles/ButtonActivityToggle.h"
#include "Kelbo/Switches/Toggles/EntitiesActivityToggle.h"
#include "Kelbo/Switches/Toggles/GraphicColorToggle.h"
#include "Kelbo/UI/Tabs/SwitchableTabItem.h"
#include "Kelbo/UI/Tabs/SwitchableTabs.h"

namespace Game::Scenes {
namespace {

using namespace Kelbo::Switches;
using Kelbo::Localization::Localized::FormattedLocalizedTmp;
using Kelbo::Localization::Localized::LocalizedTmp;

// Which objects an entities toggle shows: "entities" while the state is on, "reverseEntities" while it is off.
void AddEntities(Toggles::EntitiesActivityToggle& toggle, const Engine::FieldReader& f, bool isReverse) {
    std::vector<Toggles::EntityData> entities = toggle.Entities();
    for (Engine::GameObject* o : f.Read<std::vector<Engine::GameObject*>>()) entities.push_back({o, isReverse});
    toggle.SetEntities(std::move(entities));
}

template <class T>
void ToggleFields(Engine::ComponentType<T> t) {
    t.Field("state", [](T& c, const Engine::FieldReader& r) {
         c.SetState(r.Read<Common::State*>());
     }).Field("isReverse", [](T& c, const Engine::FieldReader& r) { c.SetIsReverse(r.Read<bool>()); });
}

template <class T>
void BuyButtonFields(Engine::ComponentType<T> t) {
    t.Field("priceText", [](T& c, const Engine::FieldReader& r) {
         c.SetPriceTmp(r.Read<Engine::Text*>());
     }).Field("button", [](T& c, const Engine::FieldReader& r) { c.SetButton(r.Read<Engine::Button*>()); });
}

template <class T>
void UpgradeButtonFields(Engine::ComponentType<T> t) {
    t.Field("button", [](T& c, const Engine::FieldReader& r) {
         c.SetButton(r.Read<Engine::Button*>());
     }).Field("priceDisplay", &T::SetPriceDisplay);
}

void RegisterFramework(Engine::ComponentRegistry& r) {
    r.Register<Common::Switch>("Switch").Field(
        "isOn", [](Common::Switch& s, const Engine::FieldReader& f) { s.SetIsOn(f.Read<bool>()); });

    auto entities = r.Register<Toggles::EntitiesActivityToggle>("EntitiesActivityToggle", [](Engine::GameObject& o) {
        return o.AddComponent<Toggles::EntitiesActivityToggle>(nullptr, std::vector<Toggles::EntityData>{});
    });
    ToggleFields(entities);
    entities
        .Field("entities",
               [](Toggles::EntitiesActivityToggle& t, const Engine::FieldReader& f) { AddEntities(t, f, false); })
        .Field("reverseEntities",
               [](Toggles::EntitiesActivityToggle& t, const Engine::FieldReader& f) { AddEntities(t, f, true); });

    auto colors = r.Register<Toggles::GraphicColorToggle>("GraphicColorToggle", [](Engine::GameObject& o) {
        return o.AddComponent<Toggles::GraphicColorToggle>(nullptr, Engine::Color::White(), Engine::Color::White());
    });
    ToggleFields(colors);
    colors.Field("colorOn", &Toggles::GraphicColorToggle::SetColorOn)
        .Field("colorOff", &Toggles::GraphicColorToggle::SetColorOff);

    auto activity = r.Register<Toggles::ButtonActivityToggle>("ButtonActivityToggle", [](Engine::GameObject& o) {
        return o.AddComponent<Toggles::ButtonActivityToggle>(nullptr, nullptr);
    });
    ToggleFields(activity);
    activity.Field("button", &Toggles::ButtonActivityToggle::SetButton);

    r.Register<LocalizedTmp>("LocalizedTmp").Field("key", [](LocalizedTmp& t, const Engine::FieldReader& f) {
        t.SetValue(f.Read<std::string>());
    });
    r.Register<FormattedLocalizedTmp>("FormattedLocalizedTmp")
        .Field("key",
               [](FormattedLocalizedTmp& t, const Engine::FieldReader& f) { t.SetKey(f.Read<std::string>(), false); });

    r.Register<Kelbo::Progress::ImageFillProgressBar>(
         "ImageFillProgressBar",
         [](Engine::GameObject& o) { return o.AddComponent<Kelbo::Progress::ImageFillProgressBar>(nullptr, false); })
        .Field("fill", &Kelbo::Progress::ImageFillProgressBar::SetFill)
        .Field("isAnimation", &Kelbo::Progress::ImageFillProgressBar::SetIsAnimation);

    BuyButtonFields(
        r.Register<Kelbo::Purchased::ConditionDoubleBuyButton>("ConditionDoubleBuyButton", [](Engine::GameObject& o) {
            return o.AddComponent<Kelbo::Purchased::ConditionDoubleBuyButton>(nullptr, nullptr);
        }));

    r.Register<Kelbo::UI::Tabs::SwitchableTabItem>(
         "SwitchableTabItem",
         [](Engine::GameObject& o) { return o.AddComponent<Kelbo::UI::Tabs::SwitchableTabItem>(nullptr, false); })
        .Field("button", &Kelbo::UI::Tabs::SwitchableTabItem::SetButton)
        .Field("isOn",
               [](Kelbo::UI::Tabs::SwitchableTabItem& t, const Engine::FieldReader& f) { t.SetIsOn(f.Read<bool>()); });
    r.Register<Kelbo::UI::Tabs::SwitchableTabs>("SwitchableTabs", [](Engine::GameObject& o) {
         return o.AddComponent<Kelbo::UI::Tabs::SwitchableTabs>(std::vector<Kelbo::UI::Tabs::SwitchableTabItem*>{});
     }).Field("tabs", &Kelbo::UI::Tabs::SwitchableTabs::SetTabs);

    // The texts of the player's language: one per scene, first in its file so the texts after it find it.
    r.Register<Kelbo::Localization::Localization>("Localization", [](Engine::GameObject& o) {
        auto* determinant = o.AddComponent<Kelbo::Localization::MobileLanguageDeterminant>();
        return o.AddComponent<Kelbo::Localization::Localization>(determinant);
    });
}

void RegisterRoomScreens(Engine::ComponentRegistry& r) {
    using namespace Game::UI::Windows::Rooms;
    using Game::Improved::Data::ImprovedBonusType;
    r.RegisterEnum<ImprovedBonusType>({{"Null", ImprovedBonusType::Null},
                                       {"Energy", ImprovedBonusType::Energy},
                                       {"ProfitByPeriod", ImprovedBonusType::ProfitByPeriod},
                                       {"ServiceProfit", ImprovedBonusType::ServiceProfit},
                                       {"ServiceTime", ImprovedBonusType::ServiceTime},
                                       {"ProfitBonus", ImprovedBonusType::ProfitBonus},
                                       {"Flow", ImprovedBonusType::Flow}});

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
                d.SetMetricConfig(Game::Improved::Data::ImprovedMetricConfig::Load(f.Read<std::string>()));
            } catch (const std::exception& e) {
                f.Fail(e.what());
            }
        });
    r.Register<RoomEnergyCostsDisplay>("RoomEnergyCostsDisplay")
        .Field("energyCostsDisplay", &RoomEnergyCostsDisplay::SetEnergyCostsDisplay);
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
            if (!f.Value().is_array()) f.Fail("expected a list of {BonusType, Icon, HeadName, ProfitName}");
            std::vector<BonusData> data;
            for (std::size_t i = 0; i < f.Value().size(); ++i) {
                const Engine::FieldReader item = f.Item(i);
                data.push_back({item.Member("BonusType").Read<ImprovedBonusType>(),
                                item.Member("Icon").Read<std::string>(), item.Member("HeadName").Read<std::string>(),
                                item.Member("ProfitName").Read<std::string>()});
            }
            d.SetBonusDataCollection(std::move(data));
        });
    r.Register<BonusImprovedItem>("BonusImprovedItem")
        .Field("icon", &BonusImprovedItem::SetIcon)
        .Field("nameDisplay", &BonusImprovedItem::SetNameDisplay)
        .Field("bonusDisplay", &BonusImprovedItem::SetBonusDisplay)
        .Field("prestigeDisplay", &BonusImprovedItem::SetPrestigeDisplay)
        .Field("prestigeCorrectSwitch", &BonusImprovedItem::SetPrestigeCorrectSwitch)
        .Field("purchaseSwitch", &BonusImprovedItem::SetPurchaseSwitch)
        .Field("buyButton", &BonusImprovedItem::SetBuyButton);
    r.Register<BonusContentTab>("BonusContentTab")
        .Field("emptySwitch", &BonusContentTab::SetEmptySwitch)
        .Field("improvedItemTemplate", &BonusContentTab::SetImprovedItemTemplate)
        .Field("parentItems", &BonusContentTab::SetParentItems);
}

void RegisterDialog(Engine::ComponentRegistry& r) {
    using namespace Game::Tutorial::Dialog;
    r.Register<TextDialog>("TextDialog").Field("textDisplay", &TextDialog::SetTextDisplay);
    r.Register<BigDialogAnimation>("BigDialogAnimation")
        .Field("dialogPanel", &BigDialogAnimation::SetDialogPanel)
        .Field("canvasGroup", &BigDialogAnimation::SetCanvasGroup);
    r.Register<BigDialog>("BigDialog")
        .Field("textDialog", &BigDialog::SetTextDialog)
        .Field("animation", &BigDialog::SetAnimation)
        .Field("nextButton", &BigDialog::SetNextButton);
}

void Collect(Engine::GameObject& object, std::vector<Engine::Component*>& found) {
    for (const auto& c : object.AllComponents())
        if (dynamic_cast<Kelbo::Initialization::IThreadInitiation*>(c.get())) found.push_back(c.get());
    for (Engine::GameObject* child : object.Children()) Collect(*child, found);
}

}  // namespace

void RegisterScreenComponents(Engine::ComponentRegistry& registry) {
    RegisterFramework(registry);
    RegisterRoomScreens(registry);
    RegisterDialog(registry);
    RegisterHudComponents(registry);
    ScreenPreview::RegisterType(registry);
}

std::vector<Engine::Component*> ThreadInitiationComponents(const std::vector<Engine::GameObject*>& roots) {
    std::vector<Engine::Component*> found;
    for (Engine::GameObject* root : roots)
        if (root) Collect(*root, found);
    return found;
}

}  // namespace Game::Scenes
