// Buying the building of a closed room, and shortening it once it runs.
#include "Game/UI/Windows/Rooms/RoomOpeningWindow.h"

#include <string>

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "Kelbo/Time/TimeConvertor.h"
#include "engine/System/Log.h"

namespace Game::UI::Windows::Rooms {

// Runs the purchase of a closed room and the shortening of its building time. Init builds the
// conditions once and groups them for the buy button; Open then points the conditions and displays
// at one room. Events are followed only while the window is enabled: a purchase starts building,
// ads and gems act on the room's open timer, and the room's opening closes the window. The
// condition defined first turns that timer's start and stop into a buy condition and also drives
// the building look.
void RoomNotBuildingCondition::Set(Game::Core::World::Rooms::RoomState* room) {
    _started.Reset();
    _stopped.Reset();
    _room = room;
    if (room) {
        _started = room->OpenTimer().Started().Connect([this] { Evaluate(); });
        _stopped = room->OpenTimer().Stopped().Connect([this] { Evaluate(); });
    }
    Evaluate();
}

void RoomNotBuildingCondition::Evaluate() {
    // With no room bound the condition holds, so it blocks nothing by itself.
    const bool isCorrect = !_room || !_room->OpenTimer().IsActive();
    // Listeners hear only real changes: moving from one idle room to another raises nothing, from
    // an idle room to a building one raises false.
    if (isCorrect == _isCorrect) return;
    // Stored before the event is raised, because ShowBuilding reads IsCorrect again instead of
    // using the value it is sent.
    _isCorrect = isCorrect;
    _correctChanged.Raise(isCorrect);
}

void RoomOpeningWindow::Init() {
    if (auto* world = Game::Core::World::WorldState::Instance())
        Init(*world);
    else
        Engine::Log::Warning("the room opening window: no game state to show");
}

void RoomOpeningWindow::Init(Game::Core::World::WorldState& world) {
    // A second call would replace the conditions that the button and the requirements display were
    // given as raw pointers.
    if (_isInitialized) return;
    _isInitialized = true;
    auto& business = world.Business();
    if (auto* button = _buyButton.Get()) button->SetCurrency(&world.Currency().Money());
    _prestigeCondition = std::make_unique<Kelbo::Purchased::TargetIntValueCondition>(&business.Prestige(), 0);
    _energyCostsCondition = std::make_unique<Game::Conditions::RoomOpenEnergyCostsCondition>(business.Energy());
    _openRoomCondition = std::make_unique<Game::Conditions::OpenRoomCondition>(business.Rooms());
    _groupConditions = std::make_unique<Kelbo::Common::Conditions::GroupConditions>();
    // The group gets raw pointers; the conditions themselves stay owned by the window's members,
    // which therefore have to live as long as the group is used.
    _groupConditions->Add(_energyCostsCondition.get())
        .Add(_openRoomCondition.get())
        .Add(_prestigeCondition.get())
        .Add(&_notBuildingCondition)
        .Check();
    if (auto* button = _buyButton.Get()) button->SetCondition(_groupConditions.get());
    if (auto* display = _roomRequiredDisplay.Get())
        display->Init(_energyCostsCondition.get(), _openRoomCondition.get(), _prestigeCondition.get());
    if (auto* button = _reduceTimeButton.Get()) button->Init(&world.Currency().Gems());
    if (auto* ads = _adsButtonsState.Get()) ads->SetDescription(std::to_string(_reduceTimeMinutsAds));
}

void RoomOpeningWindow::Open(Game::Core::World::Rooms::RoomState& room) {
    // The conditions used below are created only in Init, so opening earlier would dereference
    // null pointers.
    if (!_isInitialized) {
        Engine::Log::Error("the room opening window was opened before it was initialised");
        return;
    }
    _roomState = &room;
    const auto& config = room.Config();
    if (auto* head = _head.Get()) head->SetValue(config.Name);
    if (auto* description = _descriptionDisplay.Get()) description->SetValue(config.Description);
    if (auto* button = _buyButton.Get()) button->SetPrice(static_cast<double>(config.OpenPrice));
    // Only the energy and the not building conditions depend on the room; the other two were bound
    // to the whole business in Init.
    _energyCostsCondition->Set(&room);
    _notBuildingCondition.Set(&room);
    if (auto* display = _roomRequiredDisplay.Get()) display->SetRoom(room);
    if (auto* gems = _reduceTimeButton.Get()) gems->SetTimer(&room.OpenTimer());
    if (auto* timer = _timerDisplay.Get()) timer->Init(&room.OpenTimer());
    if (auto* time = _openTimeDisplay.Get())
        time->SetValue(Kelbo::Time::TimeConvertor::ToString(static_cast<double>(config.OpenTime),
                                                            Kelbo::Time::TimeFormat::UpToTwoValuesWithText));
    ShowBuilding();
    // A disabled window is left alone here, as OnEnable subscribes for it.
    if (IsActiveAndEnabled()) {
        // Open again on another room: follow the new one.
        Unsubscribe();
        Subscribe();
    }
    Window::Open();
}

void RoomOpeningWindow::OnEnable() {
    Subscribe();
}

void RoomOpeningWindow::OnDisable() {
    Unsubscribe();
}

void RoomOpeningWindow::Subscribe() {
    // The window can be enabled before Init or before the first Open, when there is nothing to
    // follow yet.
    if (!_roomState || !_isInitialized) return;
    // The current state is applied by hand first, since the connection reports only what happens
    // afterwards.
    if (auto* look = _buildAvailableSwitch.Get()) look->SetState(_openRoomCondition->IsCorrect());
    _buildAvailableChanged = _openRoomCondition->CorrectChanged().Connect([this](bool isCorrect) {
        if (auto* look = _buildAvailableSwitch.Get()) look->SetState(isCorrect);
    });
    _buildingChanged = _notBuildingCondition.CorrectChanged().Connect([this](bool) { ShowBuilding(); });
    if (auto* button = _buyButton.Get()) _purchased = button->Purchased().Connect(this, &RoomOpeningWindow::OnBought);
    _openChanged = _roomState->OpenChanged().Connect(this, &RoomOpeningWindow::OnRoomOpenChanged);
    if (auto* ads = _adsButtonsState.Get()) _adWatched = ads->Watched().Connect(this, &RoomOpeningWindow::OnAdWatched);
    if (auto* gems = _reduceTimeButton.Get())
        _gemsPaid = gems->Purchased().Connect(this, &RoomOpeningWindow::OnGemsPaid);
    // Catches up with building that began or ended while the window was disabled and not
    // listening.
    ShowBuilding();
}

void RoomOpeningWindow::Unsubscribe() {
    _buildAvailableChanged.Reset();
    _buildingChanged.Reset();
    _purchased.Reset();
    _openChanged.Reset();
    _adWatched.Reset();
    _gemsPaid.Reset();
}

void RoomOpeningWindow::ShowBuilding() {
    // The look is the inverse of the condition: building is on exactly when not building is false.
    if (auto* look = _buildingSwitch.Get()) look->SetState(!_notBuildingCondition.IsCorrect());
}

void RoomOpeningWindow::OnBought() {
    _roomState->Build();
}

void RoomOpeningWindow::OnRoomOpenChanged(bool isOpen) {
    if (isOpen) Close();
}

void RoomOpeningWindow::OnAdWatched(bool) {
    // The ad buttons show only while building; one watched as the building ended takes nothing off.
    auto& timer = _roomState->OpenTimer();
    // The setting is in minutes and the timer takes seconds: the default 30 takes off 30 * 60.0 =
    // 1800.
    if (timer.IsActive()) timer.Reduce(_reduceTimeMinutsAds * 60.0);
}

void RoomOpeningWindow::OnGemsPaid() {
    auto& timer = _roomState->OpenTimer();
    // Gems stop the timer outright, where an ad takes off a fixed amount. If the timer has already
    // ended, nothing happens.
    if (timer.IsActive()) timer.Stop();
}

}  // namespace Game::UI::Windows::Rooms
