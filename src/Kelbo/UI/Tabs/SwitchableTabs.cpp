// Tab group switching.
#include "Kelbo/UI/Tabs/SwitchableTabs.h"

#include <stdexcept>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"

namespace Kelbo::UI::Tabs {

// Keeps one tab of the group on. While the group is enabled, a tab's Switched event leads straight
// to SwitchTo, whereas SetActiveTab first records the choice in _activeTab; both ways end with the
// group's own Switched being raised.
SwitchableTabs::SwitchableTabs(const std::vector<SwitchableTabItem*>& tabs) {
    for (SwitchableTabItem* tab : tabs) _tabs.emplace_back(tab);
}

void SwitchableTabs::SetActiveTab(SwitchableTabItem* item) {
    _activeTab = item;
    SwitchTo(item);
}

void SwitchableTabs::SetActiveTab(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _tabs.size())
        throw std::out_of_range("tab index " + std::to_string(index) + " outside the " + std::to_string(_tabs.size()) +
                                " tabs");
    SetActiveTab(_tabs[static_cast<std::size_t>(index)].Get());
}

void SwitchableTabs::SwitchTo(SwitchableTabItem* item) {
    // Every tab is set, not just the old and new one, so no record of the previous tab is needed.
    for (auto& tab : _tabs)
        if (tab) tab->SetState(tab.Get() == item);
    Switched.Raise(item);
}

void SwitchableTabs::OnEnable() {
    for (auto& tab : _tabs)
        if (tab) tab->Switched.Add(this, &SwitchableTabs::SwitchTo);
    if (_tabs.empty()) {
        Engine::Log::Warning("tab group '", gameObject().Name(), "' has no tabs");
        return;
    }
    // A tab chosen by code before enabling is kept, and Switched is not raised for it again.
    if (!_activeTab) {
        _activeTab = _tabs.front();
        SwitchTo(_activeTab.Get());
    }
}

void SwitchableTabs::OnDisable() {
    for (auto& tab : _tabs)
        if (tab) tab->Switched.Remove(this, &SwitchableTabs::SwitchTo);
    _activeTab = nullptr;
    for (auto& tab : _tabs)
        if (tab) tab->SetState(false);
    // The empty check matters because index 0 of an empty list would throw. Listeners hear of the
    // return to the first tab here, at disabling, and not at the next enabling.
    if (!_tabs.empty()) SetActiveTab(0);
}

}  // namespace Kelbo::UI::Tabs
