// The departure points window's tabs: one per departure point, found by the point's id.
#pragma once

#include <string>
#include <vector>

#include "Game/Core/World/Departure/DeptPointState.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/UI/Tabs/SwitchableTabItem.h"
#include "Kelbo/UI/Tabs/SwitchableTabs.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::UI::Windows::DeptPoints {

class DeptPointTabItem : public Kelbo::UI::Tabs::SwitchableTabItem {
public:
    DeptPointTabItem() : SwitchableTabItem(nullptr, false) {}

    // Scene data: the departure point this tab shows, and its caption.
    void SetId(int id) { _id = id; }
    void SetNameDisplay(Kelbo::Localization::Localized::Localized* display) { _nameDisplay = display; }

    int Id() const { return _id; }
    // A localization key.
    void SetName(const std::string& name);

private:
    int _id = 0;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _nameDisplay;
};

class DeptPointTabItemGroup : public Engine::Component {
public:
    // The id of a tab the player picked; raised only while the group is enabled.
    Engine::Event<int> Selected;

    // Scene data.
    void SetSwitchableTabs(Kelbo::UI::Tabs::SwitchableTabs* tabs) { _switchableTabs = tabs; }
    void SetItems(const std::vector<DeptPointTabItem*>& items);
    const std::vector<Engine::Ref<DeptPointTabItem>>& Items() const { return _items; }

    // Names the point's tab; false when no tab has the point's id.
    bool SetDeptPoint(const Game::Core::World::Departure::DeptPointState& point);
    // False when no tab has the id.
    bool SetActiveTabId(int id);
    // The id of the tab last made active, or of the first tab before any was; 0 without tabs.
    int GetActiveTabId() const;
    DeptPointTabItem* ItemOf(int id) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSwitched(Kelbo::UI::Tabs::SwitchableTabItem* tab);

    Engine::Ref<Kelbo::UI::Tabs::SwitchableTabs> _switchableTabs;
    std::vector<Engine::Ref<DeptPointTabItem>> _items;
    Engine::ScopedConnection<Kelbo::UI::Tabs::SwitchableTabItem*> _switched;
};

}  // namespace Game::UI::Windows::DeptPoints
