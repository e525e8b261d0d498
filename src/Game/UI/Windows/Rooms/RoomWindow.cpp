// Opening the room window on a room, and what its upgrades tab does with the selection.
#include "Game/UI/Windows/Rooms/RoomWindow.h"

#include "engine/System/Log.h"

namespace Game::UI::Windows::Rooms {

// Fills the room window and keeps its upgrades tab in step with the player's pick. Init hands the
// tab its currency, energy check and room list once; Open then pushes a room into whichever
// displays are assigned before the base window opens. A pick in the item list returns through the
// list's Selected event to OnSelected, which updates the energy condition and then the selected
// item display. That display got the condition group in Init, so both work on the same condition
// object.
void RoomContentTab::Init(Kelbo::Common::Currency::ICurrency<double>* money,
                          Game::Core::World::Utilities::BuildingEnergy& energy,
                          const Game::Core::World::Rooms::RoomStateCollection& rooms) {
    _energyCostsCondition = std::make_unique<Game::Conditions::ImprovedEnergyCostsCondition>(energy);
    _upgradeConditions = std::make_unique<Kelbo::Common::Conditions::GroupConditions>();
    _upgradeConditions->Add(_energyCostsCondition.get()).Check();
    if (auto* display = _contentDisplay.Get()) {
        display->Init(money, rooms);
        _selected = display->Selected().Connect(this, &RoomContentTab::OnSelected);
    }
    if (auto* selected = _selectedContentDisplay.Get()) selected->Init(money, _upgradeConditions.get());
}

void RoomContentTab::Set(Game::Core::World::Rooms::RoomState& room) {
    if (auto* metrics = _metricsDisplay.Get()) metrics->Set(room);
    if (auto* display = _contentDisplay.Get()) display->Set(room);
}

void RoomContentTab::Disable() {
    if (auto* selected = _selectedContentDisplay.Get()) selected->Disable();
    if (auto* display = _contentDisplay.Get()) display->Disable();
}

void RoomContentTab::OnDestroy() {
    // Ends the selection callbacks into this tab before it goes away.
    _selected.Reset();
}

void RoomContentTab::OnSelected(Game::Improved::ImprovedState* state) {
    // The energy check first, so the button's look is right from the first frame it shows the object.
    if (_energyCostsCondition) _energyCostsCondition->Set(state);
    if (auto* selected = _selectedContentDisplay.Get()) selected->Set(state);
}

void RoomWindow::Init() {
    if (auto* world = Game::Core::World::WorldState::Instance())
        Init(*world);
    else
        Engine::Log::Warning("the room window: no game state to show");
}

void RoomWindow::Init(Game::Core::World::WorldState& world) {
    // Only the call that reaches a world sets the flag, so the parameterless Init can be tried
    // again after its warning.
    if (_isInitialized) return;
    _isInitialized = true;
    auto& business = world.Business();
    if (auto* tab = _contentTab.Get()) tab->Init(&world.Currency().Money(), business.Energy(), business.Rooms());
    if (auto* bonus = _bonusContentTab.Get()) {
        bonus->SetMoney(&world.Currency().Money());
        bonus->Init();
    }
}

void RoomWindow::Open(Game::Core::World::Rooms::RoomState& room) {
    _roomState = &room;
    // Goes back to the first tab, whichever one the previous room was left on.
    if (auto* tabs = _switchableTabs.Get()) tabs->SetActiveTab(0);
    if (auto* title = _nameRoomDisplay.Get()) title->SetValue(room.Improvement().Config().Name);
    if (auto* tab = _contentTab.Get()) tab->Set(room);
    if (auto* bonus = _bonusContentTab.Get()) bonus->Set(room.BonusContent(), room.ImprovedProgress());
    // Opening comes last, so the tabs already hold this room when the window appears.
    Window::Open();
}

void RoomWindow::SwitchTab(int index) {
    if (auto* tabs = _switchableTabs.Get()) tabs->SetActiveTab(index);
}

void RoomWindow::OnDisable() {
    if (auto* tab = _contentTab.Get()) tab->Disable();
}

}  // namespace Game::UI::Windows::Rooms
