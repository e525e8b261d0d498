// One room of the station.
#include "Game/Core/World/Rooms/RoomState.h"

#include <vector>

namespace Game::Core::World::Rooms {

using Game::Improved::ImprovedState;

// Builds a room from its save record and configuration, wires its parts together and runs its
// opening. Build starts the timer; when it stops, the improvement gains a level, and the
// first-level handler reacts to that by marking the room open. SetOpenState takes the direct way
// and disconnects both handlers first. While the room is closed, the first-level handler must stay
// connected, or a finished timer would raise the level without opening the room.
RoomState::RoomState(const Data::RoomStateData& stateData, const Data::RoomConfig& config)
    : _config(config), _id(config.Id) {
    _improvedProgress = std::make_unique<Rooms::ImprovedProgress>();
    _metrics = std::make_unique<Metrics::RoomMetrics>();
    _improvement = std::make_unique<ImprovedState>(stateData.Improvement, config.Improvement);
    _service = std::make_unique<Service::ServiceState>(stateData.Service.Places, stateData.Service.Points,
                                                       config.ServicePlaces);
    _content = std::make_unique<Content::RoomContentState>(stateData.Content.VisitorCount, stateData.Content.Content,
                                                           config.Content);
    // The room's own improvement adds its bonus to the profit of the content.
    _content->Profit().BaseValue->Add(&_improvement->Bonus(), true);
    // Set before the energy costs are built, because their constructor reads IsOpen for its first
    // value.
    SetIsOpen(_improvement->LevelValue() > 0);
    _bonusContent =
        std::make_unique<BonusContent::BonusContentState>(stateData.BonusContent.Content, config.BonusContent);
    _energyCosts = std::make_unique<RoomEnergyCosts>(*this);

    std::vector<ImprovedState*> places;
    for (ImprovedState& place : *_service) places.push_back(&place);
    std::vector<ImprovedState*> items;
    for (ImprovedState& item : *_content) items.push_back(&item);
    // Only places and items count towards progress; the room's own improvement is left out.
    _improvedProgress->Add(places).Add(items);

    _metrics->Add(places).AddMetric(_content->ProfitType(), &_content->Profit());
    // The places were added without recomputing, so their sums are brought up to date here.
    _metrics->Recalculate();

    _content->Profit().BoosterGroup->Add(&_bonusContent->Bonus());

    if (!IsOpen()) ListenFirstLevel();

    _openTimer = std::make_unique<Kelbo::Time::Timer::TimeTimer>(stateData.OpenTimer);
    if (IsOpen()) {
        // No handler is connected yet, so stopping a leftover timer cannot raise the level of an
        // open room.
        _openTimer->Stop();
    } else {
        // The opening ended while the game was closed: it completes a moment after the heartbeat starts.
        if (stateData.OpenTimer.IsActive && !_openTimer->IsActive()) _openTimer->Add(1.0);
        if (_openTimer->IsActive()) ListenOpenTimer();
    }
}

RoomState::~RoomState() = default;

void RoomState::Build() {
    // A second call while building would add the whole building time again.
    if (IsOpen() || _openTimer->IsActive()) return;
    // Connected before time is added, since an OpenTime of 0 or less stops the timer at once and
    // the stop would go unheard.
    ListenOpenTimer();
    _openTimer->Add(static_cast<double>(_config.OpenTime));
}

void RoomState::SetOpenState(bool isOpen) {
    if (IsOpen() == isOpen) return;
    if (isOpen) {
        // Both handlers go first: otherwise stopping the timer would raise the level once and the
        // Upgrade below a second time, taking the room from 0 to 2.
        StopListeningOpenTimer();
        StopListeningFirstLevel();
        if (_openTimer->IsActive()) _openTimer->Stop();
        _improvement->Upgradable().Upgrade();
        SetIsOpen(true);
    } else {
        SetIsOpen(false);
        _improvement->Upgradable().SetLevel(0);
        // Connects both handlers again, so the room can be opened anew by a timer or by a level
        // gained directly.
        ListenOpenTimer();
        ListenFirstLevel();
    }
}

// Energy use, progress and metrics are not saved, as the constructor derives them again from the
// parts.
Data::RoomStateData RoomState::GetStateData() const {
    Data::RoomStateData data;
    data.Id = _id;
    data.Improvement = _improvement->GetStateData();
    data.Service = _service->GetStateData();
    data.Content = _content->GetStateData();
    data.BonusContent = _bonusContent->GetStateData();
    data.OpenTimer = _openTimer->GetData();
    return data;
}

void RoomState::OnImprovementFirstLevelChanged(int level) {
    if (level <= 0) return;
    // Only the step from closed to open matters, so later level gains no longer come here.
    StopListeningFirstLevel();
    SetIsOpen(true);
}

void RoomState::OnOpenTimerStopped() {
    StopListeningOpenTimer();
    // An opening that was already completed some other way must not raise the level a second time.
    if (IsOpen()) return;
    // Does not open the room itself: the new level reaches OnImprovementFirstLevelChanged, which
    // does.
    _improvement->Upgradable().Upgrade();
}

void RoomState::ListenFirstLevel() {
    if (_firstLevelChanged.Connected()) return;
    _firstLevelChanged =
        _improvement->Upgradable().Level().ValueChanged().Connect(this, &RoomState::OnImprovementFirstLevelChanged);
}

void RoomState::StopListeningFirstLevel() {
    _firstLevelChanged.Reset();
}

void RoomState::ListenOpenTimer() {
    // Keeps a single handler when Build follows a close that has already connected it.
    if (_openTimerStopped.Connected()) return;
    _openTimerStopped = _openTimer->Stopped().Connect(this, &RoomState::OnOpenTimerStopped);
}

void RoomState::StopListeningOpenTimer() {
    _openTimerStopped.Reset();
}

}  // namespace Game::Core::World::Rooms
