// A group of tabs of which exactly one is on. It always goes back to its first tab when disabled, so a screen
// reopens on its first tab.
#pragma once

#include <vector>

#include "Kelbo/UI/Tabs/SwitchableTabItem.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::UI::Tabs {

class SwitchableTabs : public Engine::Component {
public:
    Engine::Event<SwitchableTabItem*> Switched;

    // At least one tab; the first is the one shown when nothing else was chosen.
    explicit SwitchableTabs(const std::vector<SwitchableTabItem*>& tabs);

    // Scene data, given before the group is first enabled.
    void SetTabs(const std::vector<SwitchableTabItem*>& tabs) {
        _tabs.clear();
        for (SwitchableTabItem* tab : tabs) _tabs.emplace_back(tab);
    }

    // Chooses the tab (remembered as the active one), turns it on and the others off, raises Switched.
    void SetActiveTab(SwitchableTabItem* item);
    // The tab at that list index; an index outside the list throws std::out_of_range.
    void SetActiveTab(int index);
    // The tab last chosen by code; a click on a tab does not change it.
    SwitchableTabItem* GetActiveTab() const { return _activeTab.Get(); }

    const std::vector<Engine::Ref<SwitchableTabItem>>& Tabs() const { return _tabs; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void SwitchTo(SwitchableTabItem* item);

    std::vector<Engine::Ref<SwitchableTabItem>> _tabs;
    Engine::Ref<SwitchableTabItem> _activeTab;
};

}  // namespace Kelbo::UI::Tabs
