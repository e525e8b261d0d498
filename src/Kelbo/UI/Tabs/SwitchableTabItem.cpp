// Tab item click.
#include "Kelbo/UI/Tabs/SwitchableTabItem.h"

namespace Kelbo::UI::Tabs {

// Ties a tab to its button: a click turns the tab on by itself and then raises Switched, which an
// enabled SwitchableTabs group answers by turning its other tabs off.
void SwitchableTabItem::Awake() {
    if (Engine::Button* button = _button.Get()) button->onClick.Add(this, &SwitchableTabItem::SelectTab);
}

void SwitchableTabItem::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(this, &SwitchableTabItem::SelectTab);
}

void SwitchableTabItem::SelectTab() {
    SetState(true);
    Switched.Raise(this);
}

}  // namespace Kelbo::UI::Tabs
