// Field names are the lowerCamel forms of the scene fields; fields bind in the order written here.
#include "Game/Scenes/HudComponents.h"

#include <string>

#include "Game/Data/RewardsConfig.h"
#include "Game/Scenes/WindowPreview.h"
#include "Game/UI/Display/CounterDisplays.h"
#include "Game/UI/Display/ProfitAccrualDisplay.h"
#include "Game/UI/Windows/Achievements/AchievementsWindow.h"
#include "Game/UI/Windows/Missions/MissionsWindow.h"
#include "Game/UI/Windows/Visitors/VisitorsWindow.h"
#include "Kelbo/Initialization/IInitiation.h"
#include "Kelbo/Purchased/IntUpgradeButton.h"
#include "Kelbo/Purchased/UpgradeButton.h"
#include "Kelbo/UI/Display/DoubleValueDisplay.h"
#include "Kelbo/UI/Display/IntValueDisplay.h"
#include "Kelbo/UI/Movable/MovableSideUIAxisX.h"
#include "Kelbo/UI/Windows/Animations/InstantWindowAnimation.h"
#include "Kelbo/UI/Windows/Window.h"
#include "Kelbo/UI/Windows/WindowOpener.h"
#include "engine/UI/RectTransform.h"

namespace Game::Scenes {
namespace {

using Kelbo::UI::Windows::Window;

// A resource path; the asset is read once per row when the file loads.
template <class T>
void RewardsConfigField(Engine::ComponentType<T> t) {
    // Shared by the item types that show rewards. T needs only a SetRewardsConfig that accepts
    // what Load returns. The handle comes in by value and is dropped afterwards, so this relies on
    // Field changing the registered type and not just the handle.
    t.Field("rewardsConfig", [](T& c, const Engine::FieldReader& f) {
        // Reading the path and loading the asset both sit inside the try, so a std::exception from
        // either one is reported as a fault of this field instead of leaving without its place in
        // the scene file.
        try {
            c.SetRewardsConfig(Game::Data::RewardsConfig::Load(f.Read<std::string>()));
        } catch (const std::exception& e) {
            f.Fail(e.what());
        }
    });
}

// Adds the close buttons that the windows here have in common and returns the typed handle, so a
// caller can go on chaining the setters of its own window class. Because it wraps the Register
// call, closeButtons binds before the window's other fields.
template <class T>
Engine::ComponentType<T> WindowFields(Engine::ComponentType<T> t) {
    return t.Field("closeButtons", [](T& w, const Engine::FieldReader& f) {
        w.SetCloseButtons(f.Read<std::vector<Engine::Button*>>());
    });
}

// Registers the general interface pieces. Where a constructor needs arguments, a factory lambda is
// passed as the second argument: it creates the component with null or empty placeholders, and the
// fields replace them during binding.
void RegisterFramework(Engine::ComponentRegistry& r) {
    using namespace Kelbo::UI;
    // Until the text field binds, the display holds a null text, so nothing may ask it to draw
    // between creation and binding.
    r.Register<Display::DoubleValueDisplay>(
         "DoubleValueDisplay",
         [](Engine::GameObject& o) { return o.AddComponent<Display::DoubleValueDisplay>(nullptr, 1); })
        .Field("text", &Display::DoubleValueDisplay::SetTmpValue)
        .Field("digits", &Display::DoubleValueDisplay::SetRountToUp);
    r.Register<Display::IntValueDisplay>("IntValueDisplay", [](Engine::GameObject& o) {
         return o.AddComponent<Display::IntValueDisplay>(nullptr);
     }).Field("text", &Display::IntValueDisplay::SetTmpValue);
    // Has no fields and no factory, so naming the type on an object is all a scene has to do.
    r.Register<Windows::Animations::InstantWindowAnimation>("InstantWindowAnimation");
    // The opener is created with an empty list, and the windows field later replaces the list as a
    // whole.
    r.Register<Windows::WindowOpener>("WindowOpener", [](Engine::GameObject& o) {
         return o.AddComponent<Windows::WindowOpener>(std::vector<Windows::WindowData>{});
     }).Field("windows", [](Windows::WindowOpener& opener, const Engine::FieldReader& f) {
        // The shape is tested first because the loop takes the value's size as the number of
        // entries and reads each by index.
        if (!f.Value().is_array()) f.Fail("expected a list of {window, openButton}");
        std::vector<Windows::WindowData> windows;
        for (std::size_t i = 0; i < f.Value().size(); ++i) {
            // A reader for the single entry lets a fault inside it be traced to its position in
            // the list.
            const Engine::FieldReader item = f.Item(i);
            // Members of a braced list are evaluated from left to right, so window is read before
            // openButton, and an entry with both wrong reports the window. Two entries in the file
            // give two pairs in the same order.
            windows.push_back(
                {item.Member("window").Read<Window*>(), item.Member("openButton").Read<Engine::Button*>()});
        }
        // The opener is touched only after every entry has been read, so it is not given a
        // half-filled list when a fault ends the loop early.
        opener.SetWindows(std::move(windows));
    });
    // Both constructor arguments are null at first; the button and the price display come from the
    // scene.
    r.Register<Kelbo::Purchased::UpgradeButton>(
         "UpgradeButton",
         [](Engine::GameObject& o) { return o.AddComponent<Kelbo::Purchased::UpgradeButton>(nullptr, nullptr); })
        .Field("button", &Kelbo::Purchased::UpgradeButton::SetButton)
        .Field("priceDisplay", &Kelbo::Purchased::UpgradeButton::SetPriceDisplay);
    // Built in the same way as UpgradeButton, with one more field that switches the rendering of
    // the current currency.
    r.Register<Kelbo::Purchased::IntUpgradeButton>(
         "IntUpgradeButton",
         [](Engine::GameObject& o) { return o.AddComponent<Kelbo::Purchased::IntUpgradeButton>(nullptr, nullptr); })
        .Field("button", &Kelbo::Purchased::IntUpgradeButton::SetButton)
        .Field("priceDisplay", &Kelbo::Purchased::IntUpgradeButton::SetPriceDisplay)
        .Field("isRenderCurrentCurrency", &Kelbo::Purchased::IntUpgradeButton::SetIsRenderCurrentCurrency);
}

// Registers the counters, which mostly bind the value displays that RegisterFramework makes
// available to scenes.
void RegisterCounters(Engine::ComponentRegistry& r) {
    using namespace Game::UI::Display;
    r.Register<GameCurrencyDisplay>("GameCurrencyDisplay")
        .Field("moneyDisplay", &GameCurrencyDisplay::SetMoneyDisplay)
        .Field("gemsDisplay", &GameCurrencyDisplay::SetGemsDisplay);
    r.Register<ReputationCurrencyDisplay>("ReputationCurrencyDisplay")
        .Field("doubleValueDisplay", &ReputationCurrencyDisplay::SetDoubleValueDisplay);
    r.Register<FreeChestKeysDisplay>("FreeChestKeysDisplay")
        .Field("keysDisplay", &FreeChestKeysDisplay::SetKeysDisplay);
    r.Register<PrestigeDisplay>("PrestigeDisplay")
        .Field("prestigeTextDisplay", &PrestigeDisplay::SetPrestigeTextDisplay);
    r.Register<BuildingEnergyDisplay>("BuildingEnergyDisplay")
        .Field("energyDisplay", &BuildingEnergyDisplay::SetEnergyDisplay);
    r.Register<WorldTimeDisplay>("WorldTimeDisplay").Field("timeDisplay", &WorldTimeDisplay::SetTimeDisplay);
    // The profitAccrual field may stay unset in the interface file, since the accrual belongs to
    // the world's file. JoinHourlyPopOuts fills it once both are in the scene.
    r.Register<ProfitAccrualDisplay>("ProfitAccrualDisplay")
        .Field("profitAccrual", &ProfitAccrualDisplay::SetProfitAccrual)
        .Field("movableSide", &ProfitAccrualDisplay::SetMovableSide)
        .Field("rewardDisplay", &ProfitAccrualDisplay::SetRewardDisplay)
        .Field("delay", &ProfitAccrualDisplay::SetDelay);
}

void RegisterMissions(Engine::ComponentRegistry& r) {
    using namespace Game::UI::Windows::Missions;
    // The handle is kept in a variable because RewardsConfigField is a free function and cannot be
    // part of the chain. It runs last, so rewardsConfig binds after the fields listed here.
    auto daily = r.Register<DailyMissionItem>("DailyMissionItem")
                     .Field("rewardIcon", &DailyMissionItem::SetRewardIcon)
                     .Field("rewardDisplay", &DailyMissionItem::SetRewardDisplay)
                     .Field("description", &DailyMissionItem::SetDescription)
                     .Field("progressDisplay", &DailyMissionItem::SetProgressDisplay)
                     .Field("collectedSwitch", &DailyMissionItem::SetCollectedSwitch)
                     .Field("completeSwitch", &DailyMissionItem::SetCompleteSwitch)
                     .Field("collectButton", &DailyMissionItem::SetCollectButton);
    RewardsConfigField(daily);
    r.Register<DailyMissionsDisplay>("DailyMissionsDisplay")
        .Field("itemTemplate", &DailyMissionsDisplay::SetItemTemplate)
        .Field("parentItems", &DailyMissionsDisplay::SetParentItems);
    // Shares its field names with DailyMissionItem except for collectedSwitch, which a scene may
    // set on the daily item alone.
    auto story = r.Register<MissionItem>("MissionItem")
                     .Field("rewardIcon", &MissionItem::SetRewardIcon)
                     .Field("rewardDisplay", &MissionItem::SetRewardDisplay)
                     .Field("description", &MissionItem::SetDescription)
                     .Field("progressDisplay", &MissionItem::SetProgressDisplay)
                     .Field("completeSwitch", &MissionItem::SetCompleteSwitch)
                     .Field("collectButton", &MissionItem::SetCollectButton);
    RewardsConfigField(story);
    r.Register<MissionGroupDisplay>("MissionGroupDisplay")
        .Field("availableMissionState", &MissionGroupDisplay::SetAvailableMissionState)
        .Field("missionItem", &MissionGroupDisplay::SetMissionItem);
    // Binding order here is closeButtons, then dailyMissionsDisplay, then missionGroups.
    WindowFields(r.Register<MissionsWindow>("MissionsWindow"))
        .Field("dailyMissionsDisplay", &MissionsWindow::SetDailyMissionsDisplay)
        .Field("missionGroups", &MissionsWindow::SetMissionGroups);
    // The scene key here is market, while AchievementCompletedChecker uses marker. Scene files
    // have to follow each spelling exactly.
    r.Register<MissionCompletedChecker>("MissionCompletedChecker").Field("market", &MissionCompletedChecker::SetMarket);
}

void RegisterAchievements(Engine::ComponentRegistry& r) {
    using namespace Game::UI::Windows::Achievements;
    // Held in a variable for the same reason as the mission items: the rewards config is added by
    // a separate call.
    auto open = r.Register<AchievementItem>("AchievementItem")
                    .Field("rewardIcon", &AchievementItem::SetRewardIcon)
                    .Field("rewardDisplay", &AchievementItem::SetRewardDisplay)
                    .Field("descriptionDisplay", &AchievementItem::SetDescriptionDisplay)
                    .Field("progressDisplay", &AchievementItem::SetProgressDisplay)
                    .Field("completeSwitch", &AchievementItem::SetCompleteSwitch)
                    .Field("receiveButton", &AchievementItem::SetReceiveButton);
    RewardsConfigField(open);
    // Binds a description and nothing else, so unlike AchievementItem it needs no rewards config.
    r.Register<AchievementReceiveItem>("AchievementReceiveItem")
        .Field("descriptionDisplay", &AchievementReceiveItem::SetDescriptionDisplay);
    // The window takes two row templates and three parents, so the references must be matched with
    // care: the two kinds of row have their own template and their own parent, besides the general
    // parentItems.
    WindowFields(r.Register<AchievementsWindow>("AchievementsWindow"))
        .Field("achievementTemplate", &AchievementsWindow::SetAchievementTemplate)
        .Field("achievementReceiveTemplate", &AchievementsWindow::SetAchievementReceiveTemplate)
        .Field("parentItems", &AchievementsWindow::SetParentItems)
        .Field("achievementParentItems", &AchievementsWindow::SetAchievementParentItems)
        .Field("achievementReceiveParentItems", &AchievementsWindow::SetAchievementReceiveParentItems);
    r.Register<AchievementCompletedChecker>("AchievementCompletedChecker")
        .Field("marker", &AchievementCompletedChecker::SetMarker);
}

void RegisterVisitors(Engine::ComponentRegistry& r) {
    using namespace Game::UI::Windows::Visitors;
    // StarsSwitch is a component of its own because both VisitorItem and VisitorDisplay refer to
    // one through their starsSwitch fields.
    r.Register<StarsSwitch>("StarsSwitch").Field("stars", &StarsSwitch::SetStars);
    r.Register<VisitorItem>("VisitorItem")
        .Field("icon", &VisitorItem::SetIcon)
        .Field("nameDisplay", &VisitorItem::SetNameDisplay)
        .Field("trustLevelDisplay", &VisitorItem::SetTrustLevelDisplay)
        .Field("starsSwitch", &VisitorItem::SetStarsSwitch)
        .Field("upgradeAvailableSwitch", &VisitorItem::SetUpgradeAvailableSwitch)
        .Field("selectButton", &VisitorItem::SetSelectButton);
    r.Register<VisitorDisplay>("VisitorDisplay")
        .Field("nameDisplay", &VisitorDisplay::SetNameDisplay)
        .Field("icon", &VisitorDisplay::SetIcon)
        .Field("levelDisplay", &VisitorDisplay::SetLevelDisplay)
        .Field("bonusDisplay", &VisitorDisplay::SetBonusDisplay)
        .Field("totalBonusDisplay", &VisitorDisplay::SetTotalBonusDisplay)
        .Field("starsSwitch", &VisitorDisplay::SetStarsSwitch)
        .Field("maxBlueprintLevelSwitch", &VisitorDisplay::SetMaxBlueprintLevelSwitch)
        .Field("blueprintUpgradeButton", &VisitorDisplay::SetBlueprintUpgradeButton);
    r.Register<TrustDisplay>("TrustDisplay")
        .Field("levelDisplay", &TrustDisplay::SetLevelDisplay)
        .Field("profitBonusDisplay", &TrustDisplay::SetProfitBonusDisplay)
        .Field("upgradeButton", &TrustDisplay::SetUpgradeButton);
    // VisitorWindow and VisitorsWindow differ by one letter in scene files. The second refers to
    // the first through its visitorWindow field, so mixing up the names changes which fields are
    // accepted.
    WindowFields(r.Register<VisitorWindow>("VisitorWindow"))
        .Field("visitorDisplay", &VisitorWindow::SetVisitorDisplay)
        .Field("trustDisplay", &VisitorWindow::SetTrustDisplay);
    WindowFields(r.Register<VisitorsWindow>("VisitorsWindow"))
        .Field("visitorWindow", &VisitorsWindow::SetVisitorWindow)
        .Field("visitorItemTemplate", &VisitorsWindow::SetVisitorItemTemplate)
        .Field("parentItems", &VisitorsWindow::SetParentItems);
}

// Walks an object and its descendants depth first, parents before children. For A with children B
// and C, where B has a child D, the order is A, B, D, C. The pointers added do not own anything
// and last only as long as their objects.
void Collect(Engine::GameObject& object, std::vector<Engine::Component*>& found) {
    // The cast asks at run time whether the component also implements the interface; what is
    // stored is still the Component pointer, so a caller has to cast again to use the interface.
    for (const auto& c : object.AllComponents())
        if (dynamic_cast<Kelbo::Initialization::IInitiation*>(c.get())) found.push_back(c.get());
    for (Engine::GameObject* child : object.Children()) Collect(*child, found);
}

}  // namespace

// The helpers share nothing but the registry, and each adds its own group of type names. A new HUD
// component belongs in the helper of its area.
void RegisterHudComponents(Engine::ComponentRegistry& registry) {
    RegisterFramework(registry);
    RegisterCounters(registry);
    RegisterMissions(registry);
    RegisterAchievements(registry);
    RegisterVisitors(registry);
    // WindowPreview registers itself through a static function, so its fields are kept with its
    // class and not here.
    WindowPreview::RegisterType(registry);
}

// Returns the components in the order of the roots and, within a root, in the order of Collect.
// Null roots are skipped and an empty list gives an empty result. Nothing removes duplicates, so
// an object passed both as a root and as a descendant of another root would be listed twice.
std::vector<Engine::Component*> InitiationComponents(const std::vector<Engine::GameObject*>& roots) {
    std::vector<Engine::Component*> found;
    for (Engine::GameObject* root : roots)
        if (root) Collect(*root, found);
    return found;
}

// Hands the accrual to the pop-outs under the roots that have none yet. One that already has an
// accrual keeps it, so a repeated call does not replace earlier links. BuildGameScene calls this
// with the interface roots once the world exists.
void JoinHourlyPopOuts(const std::vector<Engine::GameObject*>& roots, Game::Acruals::ProfitAccrual* accrual) {
    // Without an accrual there is nothing to link, and the displays stay open to a later call.
    if (!accrual) return;
    // A working copy serves as the stack of objects still to visit, which leaves the caller's list
    // unchanged and avoids recursion.
    std::vector<Engine::GameObject*> open(roots.begin(), roots.end());
    while (!open.empty()) {
        // Taking from the back visits the last root first: with roots A and B, and C under B, the
        // order is B, C, A. The order has no effect on the result, since every display gets the
        // same pointer.
        Engine::GameObject* object = open.back();
        open.pop_back();
        // Roots may contain null, and testing after the pop covers roots and children in one
        // place.
        if (!object) continue;
        // The null test comes first in the condition, so HasProfitAccrual is called only on a
        // display that was found.
        if (auto* display = object->GetComponent<Game::UI::Display::ProfitAccrualDisplay>();
            display && !display->HasProfitAccrual())
            display->SetProfitAccrual(accrual);
        // Children are queued whether or not this object had a display, so pop-outs nested at any
        // depth are reached.
        for (Engine::GameObject* child : object->Children()) open.push_back(child);
    }
}

}  // namespace Game::Scenes
