// One tab of a tab group: a switch that its button turns on and reports.
#pragma once

#include "Kelbo/Switches/Common/Switch.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::UI::Tabs {

class SwitchableTabItem : public Kelbo::Switches::Common::Switch {
public:
    Engine::Event<SwitchableTabItem*> Switched;

    explicit SwitchableTabItem(Engine::Button* button, bool isOn = true) : Switch(isOn), _button(button) {}

    Engine::Button* Button() const { return _button.Get(); }
    // Scene data, given before the creation step.
    void SetButton(Engine::Button* button) { _button = button; }

    void Awake() override;
    void OnDestroy() override;

    // What a click does: on, then Switched(this).
    void SelectTab();

private:
    Engine::Ref<Engine::Button> _button;
};

}  // namespace Kelbo::UI::Tabs
