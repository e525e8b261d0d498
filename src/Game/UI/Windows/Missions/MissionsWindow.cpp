// Missions window rows and the missions marker.
#include "Game/UI/Windows/Missions/MissionsWindow.h"

#include <stdexcept>
#include <string>

#include "Game/Core/World/WorldState.h"
#include "engine/System/Log.h"

namespace Game::UI::Windows::Missions {
namespace {

// Null, with a warning, before the game state is built.
Game::Core::World::Missions::MissionCollection* WorldMissions(const char* who) {
    if (auto* world = Game::Core::World::WorldState::Instance()) return &world->Missions();
    Engine::Log::Warning(who, ": no game state to show");
    return nullptr;
}

// A text that is not set is skipped, so a row can do without it; SetSwitch below treats switches
// the same way.
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->SetText(value);
}

void SetSwitch(const Engine::Ref<Kelbo::Switches::Common::Switch>& s, bool isOn) {
    if (auto* sw = s.Get()) sw->SetIsOn(isOn);
}

}  // namespace

void RewardLook::Show(Game::Purchasing::Data::RewardType type, int count) const {
    if (auto* icon = Icon.Get()) icon->SetSprite(Config.Get(type).MiniIcon);
    if (auto* text = Count.Get()) text->SetText(std::to_string(count));
}

// Daily row.

void DailyMissionItem::Init(Game::Core::World::Missions::DailyMission& mission) {
    // Besides dropping the old mission's signals, this clears the guard in Attach. Otherwise
    // Attach would find _completed connected and return, leaving the row on the old mission.
    Detach();
    _mission = &mission;
    _reward.Show(mission.Config().RewardType, mission.Config().RewardCount);
    SetText(_description, mission.GetDescription());
    // The click is tied to the row's life, not to its being enabled: it is dropped in OnDestroy,
    // while Detach leaves it alone.
    if (auto* button = _collectButton.Get()) _click = button->onClick.Connect(this, &DailyMissionItem::OnCollect);
    // A row that is enabled already gets no OnEnable for the new mission, so it attaches now; a
    // disabled row waits for OnEnable.
    if (IsActiveAndEnabled()) Attach();
}

void DailyMissionItem::OnEnable() {
    Attach();
}
void DailyMissionItem::OnDisable() {
    Detach();
}
void DailyMissionItem::OnDestroy() {
    Detach();
    _click.Reset();
}

void DailyMissionItem::Attach() {
    // _completed stands for all three connections, since they are made and dropped together. Init
    // and OnEnable can therefore both get here without connecting twice.
    if (!_mission || _completed.Connected()) return;
    // The mission may have moved on while the row was detached, so the whole state is read before
    // the signals are followed.
    RefreshCompleted();
    RefreshProgress();
    RefreshCollected();
    _collected = _mission->Collected.Connect(this, &DailyMissionItem::RefreshCollected);
    _completed = _mission->Completed.Connect(this, &DailyMissionItem::RefreshCompleted);
    _progressChanged = _mission->ProgressChanged.Connect([this](double, double) { RefreshProgress(); });
}

void DailyMissionItem::Detach() {
    _collected.Reset();
    _completed.Reset();
    _progressChanged.Reset();
}

void DailyMissionItem::RefreshCollected() {
    // An empty mission sets the switch just as a collected one does.
    SetSwitch(_collectedSwitch, _mission->IsEmpty() || _mission->IsCollected());
}
void DailyMissionItem::RefreshCompleted() {
    SetSwitch(_completeSwitch, _mission->IsCompleted());
}
void DailyMissionItem::RefreshProgress() {
    SetText(_progressDisplay, _mission->ProgressToString());
}

void DailyMissionItem::OnCollect() {
    // The row changes nothing itself here; its switch moves when the mission raises Collected.
    if (_mission) _mission->Collect();
}

// Each call adds rows to those already made and removes none, so it is meant to run once; the
// window's _isInitialized keeps it so.
void DailyMissionsDisplay::Init(Game::Core::World::Missions::DailyMissions& dailyMissions) {
    for (auto [key, mission] : dailyMissions.Pairs()) {
        Engine::GameObject* row = _itemTemplate.Instantiate(_parentItems.Get());
        auto* item = row->GetComponent<DailyMissionItem>();
        if (!item)
            throw std::logic_error("the daily mission row template '" + _itemTemplate.Name() +
                                   "' has no DailyMissionItem");
        // Numbered, so each row has a path of its own.
        row->SetName(_itemTemplate.Name() + std::to_string(_items.size()));
        item->Init(*mission);
        _items.emplace_back(item);
    }
}

// Story row.

void MissionItem::Init(Game::Core::World::Missions::Mission& mission) {
    // Clears the _changed guard as well, so that Attach binds the new mission instead of returning
    // early.
    Detach();
    _mission = &mission;
    if (auto* button = _collectButton.Get()) _click = button->onClick.Connect(this, &MissionItem::OnCollect);
    if (IsActiveAndEnabled()) Attach();
}

void MissionItem::OnEnable() {
    Attach();
}
void MissionItem::OnDisable() {
    Detach();
}
void MissionItem::OnDestroy() {
    Detach();
    _click.Reset();
}

void MissionItem::Attach() {
    // Here _changed is the connection that stands for all three.
    if (!_mission || _changed.Connected()) return;
    Refresh();
    // Changed redraws the whole row, description and reward included, because the slot can come to
    // hold another mission. The other two signals each refresh one part.
    _changed = _mission->Changed.Connect(this, &MissionItem::Refresh);
    _completed = _mission->Completed().Connect(this, &MissionItem::RefreshCompleted);
    _progressChanged = _mission->ProgressChanged.Connect([this](double, double) { RefreshProgress(); });
}

void MissionItem::Detach() {
    _changed.Reset();
    _completed.Reset();
    _progressChanged.Reset();
}

void MissionItem::Refresh() {
    RefreshCompleted();
    RefreshProgress();
    SetText(_description, _mission->GetDescription());
    // An emptied slot keeps its last config; a slot never given one has none to show.
    if (const auto* config = _mission->Config()) _reward.Show(config->RewardType, config->RewardCount);
}

void MissionItem::RefreshCompleted() {
    SetSwitch(_completeSwitch, _mission->IsCompleted());
}
void MissionItem::RefreshProgress() {
    SetText(_progressDisplay, _mission->ProgressToString());
}

void MissionItem::OnCollect() {
    // As in the daily row, the click only asks the mission to collect; the display follows from
    // the mission's signals.
    if (_mission) _mission->Collect();
}

// Story group.

void MissionGroupDisplay::Init(Game::Core::World::Missions::MissionGroup& group) {
    _completed.Reset();
    _missionGroup = &group;
    // Runs before the row is bound and before IsCompleted is read, so both see the state it
    // leaves. Repeating it moves the group on, so callers must start a group once.
    group.SetMission();
    if (auto* item = _missionItem.Get()) {
        // Hidden before its first enabling, so a group finished at start-up never shows an empty row.
        if (group.IsCompleted()) item->gameObject().SetActive(false);
        item->Init(group.Mission());
    }
    // Kept until OnDestroy, not OnDisable, so the switch is still updated if the group finishes
    // while its display is disabled.
    _completed = group.Completed().Connect(this, &MissionGroupDisplay::OnCompleted);
    // A group finished before the connection was made sends no signal here, so the switch is also
    // set directly.
    SetSwitch(_availableMissionState, group.IsCompleted());
}

void MissionGroupDisplay::OnDestroy() {
    _completed.Reset();
}

void MissionGroupDisplay::OnCompleted() {
    SetSwitch(_availableMissionState, _missionGroup->IsCompleted());
}

// Window.

void MissionsWindow::SetMissionGroups(std::vector<MissionGroupDisplay*> groups) {
    _missionGroups.clear();
    for (MissionGroupDisplay* g : groups) _missionGroups.emplace_back(g);
}

void MissionsWindow::Init() {
    if (auto* missions = WorldMissions("the missions window")) Init(*missions);
}

void MissionsWindow::Init(Game::Core::World::Missions::MissionCollection& missions) {
    // A second start of the groups would skip each one's current mission.
    if (_isInitialized) return;
    // Set before the checks below, so after one of them throws, a further call returns at once and
    // does not start any group a second time.
    _isInitialized = true;
    // Displays and groups are paired by position, so the counts must agree before any group is
    // started.
    if (static_cast<int>(_missionGroups.size()) != missions.Count())
        throw std::logic_error("the missions window shows " + std::to_string(_missionGroups.size()) +
                               " story groups, the game has " + std::to_string(missions.Count()));
    if (auto* daily = _dailyMissionsDisplay.Get()) daily->Init(missions.DailyMissions());
    for (std::size_t i = 0; i < _missionGroups.size(); ++i) {
        // The display list counts from 0 and the groups from 1: display 0 takes group 1, display 1
        // takes group 2.
        Game::Core::World::Missions::MissionGroup* group = missions.GetItem(static_cast<int>(i) + 1);
        if (!group) throw std::logic_error("the game has no story group " + std::to_string(i + 1));
        if (auto* display = _missionGroups[i].Get()) display->Init(*group);
    }
}

// Marker.

void MissionCompletedChecker::Init() {
    if (auto* missions = WorldMissions("the missions marker")) Init(*missions);
}

void MissionCompletedChecker::Init(Game::Core::World::Missions::MissionCollection& missions) {
    // Dropping the old connections lets Init be repeated, for the same missions or others, without
    // Check running several times per signal.
    _connections.clear();
    _missions = &missions;
    for (auto& group : missions) {
        // Bound to the Mission object the group holds at this moment, so it relies on the group
        // reusing that object; Changed then reports when its contents are replaced.
        _connections.emplace_back(group.Mission().Completed().Connect(this, &MissionCompletedChecker::Check));
        _connections.emplace_back(group.Mission().Changed.Connect(this, &MissionCompletedChecker::Check));
    }
    for (auto& daily : missions.DailyMissions()) {
        _connections.emplace_back(daily.Completed.Connect(this, &MissionCompletedChecker::Check));
        _connections.emplace_back(daily.Collected.Connect(this, &MissionCompletedChecker::Check));
    }
    // The signals report later changes only, so a reward already waiting at this point needs a
    // check of its own.
    Check();
}

// Works the answer out afresh from all missions and keeps no running count, so repeated signals or
// their order do not matter. A story mission counts while it is completed. A daily one must also
// be uncollected: if the only completed daily mission has been collected and no story mission is
// completed, the marker goes off.
void MissionCompletedChecker::Check() {
    if (!_missions) return;
    bool collectable = false;
    for (const auto& group : *_missions)
        if (group.Mission().IsCompleted()) collectable = true;
    for (const auto& daily : _missions->DailyMissions())
        if (daily.IsCompleted() && !daily.IsCollected()) collectable = true;
    if (auto* marker = _market.Get()) marker->SetActive(collectable);
}

}  // namespace Game::UI::Windows::Missions
