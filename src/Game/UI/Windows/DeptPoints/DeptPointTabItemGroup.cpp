/*
 * Finds departure point tabs by id and turns tab switches into events that carry an id. Naming a
 * tab and making one active both go through the linear search in ItemOf and report a missing id as
 * false. A switch travels from the tab strip through OnSwitched to Selected, and that link exists
 * only between OnEnable and OnDisable.
 */
#include "Game/UI/Windows/DeptPoints/DeptPointTabItemGroup.h"

namespace Game::UI::Windows::DeptPoints {

void DeptPointTabItem::SetName(const std::string& name) {
    if (auto* display = _nameDisplay.Get()) display->SetValue(name);
}

void DeptPointTabItemGroup::SetItems(const std::vector<DeptPointTabItem*>& items) {
    _items.clear();
    for (DeptPointTabItem* item : items) _items.emplace_back(item);
}

// Empty refs are skipped; if two tabs share an id, the first in list order is returned.
DeptPointTabItem* DeptPointTabItemGroup::ItemOf(int id) const {
    for (const auto& item : _items)
        if (item && item->Id() == id) return item.Get();
    return nullptr;
}

bool DeptPointTabItemGroup::SetDeptPoint(const Game::Core::World::Departure::DeptPointState& point) {
    DeptPointTabItem* item = ItemOf(point.Id());
    if (!item) return false;
    item->SetName(point.Config().Name);
    return true;
}

bool DeptPointTabItemGroup::SetActiveTabId(int id) {
    DeptPointTabItem* item = ItemOf(id);
    if (!item || !_switchableTabs) return false;
    _switchableTabs->SetActiveTab(item);
    return true;
}

int DeptPointTabItemGroup::GetActiveTabId() const {
    // An active tab that is not a DeptPointTabItem fails the cast, and the search then falls
    // through to the first live item.
    if (auto* tabs = _switchableTabs.Get())
        if (auto* active = dynamic_cast<DeptPointTabItem*>(tabs->GetActiveTab())) return active->Id();
    for (const auto& item : _items)
        if (item) return item->Id();
    return 0;
}

void DeptPointTabItemGroup::OnEnable() {
    if (auto* tabs = _switchableTabs.Get())
        _switched = tabs->Switched.Connect(this, &DeptPointTabItemGroup::OnSwitched);
}

void DeptPointTabItemGroup::OnDisable() {
    _switched.Reset();
}

void DeptPointTabItemGroup::OnSwitched(Kelbo::UI::Tabs::SwitchableTabItem* tab) {
    // The tabs go back to their first one as the window closes: that is no pick of the player's.
    if (!IsActiveAndEnabled()) return;
    if (auto* item = dynamic_cast<DeptPointTabItem*>(tab)) Selected.Raise(item->Id());
}

}  // namespace Game::UI::Windows::DeptPoints
