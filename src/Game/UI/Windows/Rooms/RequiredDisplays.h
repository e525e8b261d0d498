// What still blocks a purchase, one panel per requirement: a room that must be open first, the prestige
// asked for and the spare building energy. Each panel shows only while its requirement is not met; the room
// and energy panels lead the player to what resolves them.
#pragma once

#include "Game/Conditions/OpenRoomCondition.h"
#include "Game/Conditions/ResourceCostsCondition.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Purchased/TargetIntValueCondition.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Game::UI::Windows::Rooms {

// The room that must be open first, by name.
class RoomRequiredPanel : public Engine::Component {
public:
    Engine::Event<> Selected;

    void SetRequiredDisplay(Kelbo::Localization::Localized::Localized* display) { _requiredDisplay = display; }
    void SetSelectButton(Engine::Button* button) { _selectButton = button; }

    // The condition is not owned and must outlive the panel.
    void Init(Game::Conditions::OpenRoomCondition* condition);
    void SetActive(bool isActive);

    void OnDestroy() override;

private:
    void Apply(bool isCorrect);

    Engine::Ref<Kelbo::Localization::Localized::Localized> _requiredDisplay;
    Engine::Ref<Engine::Button> _selectButton;
    Game::Conditions::OpenRoomCondition* _openRoomCondition = nullptr;
    Engine::ScopedConnection<bool> _correctChanged;
    Engine::ScopedConnection<> _click;
};

// The spare energy a purchase needs.
class UtilityServiceRequiredPanel : public Engine::Component {
public:
    Engine::Event<> Selected;

    void SetRequiredDisplay(Kelbo::Localization::Localized::Localized* display) { _requiredDisplay = display; }
    void SetSelectButton(Engine::Button* button) { _selectButton = button; }

    void Init(Game::Conditions::ResourceCostsCondition* condition);
    void SetActive(bool isActive);

    void OnDestroy() override;

private:
    void OnCorrectChanged(bool isCorrect);
    void OnValueChanged(int value);

    Engine::Ref<Kelbo::Localization::Localized::Localized> _requiredDisplay;
    Engine::Ref<Engine::Button> _selectButton;
    Game::Conditions::ResourceCostsCondition* _resourceCostsCondition = nullptr;
    Engine::ScopedConnection<bool> _correctChanged;
    Engine::ScopedConnection<int> _valueChanged;
    Engine::ScopedConnection<> _click;
};

// The prestige the purchase asks for.
class PrestigeRequiredPanel : public Engine::Component {
public:
    void SetRequiredDisplay(Kelbo::Localization::Localized::Localized* display) { _requiredDisplay = display; }

    void Init(Kelbo::Purchased::TargetIntValueCondition* condition) { _prestigeCondition = condition; }
    void SetActive(bool isActive);

    void OnDestroy() override { _correctChanged.Reset(); }

private:
    void Apply(bool isCorrect);

    Engine::Ref<Kelbo::Localization::Localized::Localized> _requiredDisplay;
    Kelbo::Purchased::TargetIntValueCondition* _prestigeCondition = nullptr;
    Engine::ScopedConnection<bool> _correctChanged;
};

// The energy panel of a window; the room window has only this one.
class UtilitiesRequiredDisplay : public Engine::Component {
public:
    Engine::Event<Kelbo::UI::Windows::Window*> RequireEnergySelected;

    void SetCurrentWindow(Kelbo::UI::Windows::Window* window) { _currentWindow = window; }
    void SetEnergyRequiredPanel(UtilityServiceRequiredPanel* panel) { _energyRequiredPanel = panel; }

    virtual void Init(Game::Conditions::ResourceCostsCondition* energy);
    virtual void SetActive(bool isActive);

    void OnDestroy() override { _energySelected.Reset(); }

protected:
    Engine::Ref<Kelbo::UI::Windows::Window> _currentWindow;
    Engine::Ref<UtilityServiceRequiredPanel> _energyRequiredPanel;

private:
    Engine::ScopedConnection<> _energySelected;
};

// The room opening window's panels: the required room, the prestige and the energy.
class BuildRoomRequiredDisplay : public UtilitiesRequiredDisplay {
public:
    Engine::Event<Kelbo::UI::Windows::Window*, Game::Core::World::Rooms::RoomState*> RequireRoomSelected;

    void SetRoomRequiredPanel(RoomRequiredPanel* panel) { _roomRequiredPanel = panel; }
    void SetPrestigeRequiredPanel(PrestigeRequiredPanel* panel) { _prestigeRequiredPanel = panel; }

    // None is owned; all must outlive the display.
    void Init(Game::Conditions::ResourceCostsCondition* energy, Game::Conditions::OpenRoomCondition* room,
              Kelbo::Purchased::TargetIntValueCondition* prestige);
    void SetRoom(Game::Core::World::Rooms::RoomState& room);
    void SetActive(bool isActive) override;

    void OnDisable() override;
    void OnDestroy() override;

private:
    using UtilitiesRequiredDisplay::Init;

    Engine::Ref<RoomRequiredPanel> _roomRequiredPanel;
    Engine::Ref<PrestigeRequiredPanel> _prestigeRequiredPanel;
    Game::Core::World::Rooms::RoomState* _roomState = nullptr;
    Game::Conditions::OpenRoomCondition* _openRoomCondition = nullptr;
    Kelbo::Purchased::TargetIntValueCondition* _prestigeCondition = nullptr;
    Engine::ScopedConnection<> _roomSelected;
};

}  // namespace Game::UI::Windows::Rooms
