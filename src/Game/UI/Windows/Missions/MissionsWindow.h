// The missions window (one row per story group and today's daily missions, each with a collect button) and the
// red dot that shows while a mission can be collected.
#pragma once

#include <vector>

#include "Game/Core/World/Missions/DailyMission.h"
#include "Game/Core/World/Missions/DailyMissions.h"
#include "Game/Core/World/Missions/Mission.h"
#include "Game/Core/World/Missions/MissionCollection.h"
#include "Game/Core/World/Missions/MissionGroup.h"
#include "Game/Data/RewardsConfig.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Scenes/SceneTemplate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Game::UI::Windows::Missions {

// The look of a reward: its kind's icon and its count in plain digits.
struct RewardLook {
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Text> Count;
    Game::Data::RewardsConfig Config;

    void Show(Game::Purchasing::Data::RewardType type, int count) const;
};

// One of today's daily missions.
class DailyMissionItem : public Engine::Component {
public:
    void SetRewardIcon(Engine::Image* i) { _reward.Icon = i; }
    void SetRewardDisplay(Engine::Text* t) { _reward.Count = t; }
    void SetDescription(Engine::Text* t) { _description = t; }
    void SetProgressDisplay(Engine::Text* t) { _progressDisplay = t; }
    void SetCollectedSwitch(Kelbo::Switches::Common::Switch* s) { _collectedSwitch = s; }
    void SetCompleteSwitch(Kelbo::Switches::Common::Switch* s) { _completeSwitch = s; }
    void SetCollectButton(Engine::Button* b) { _collectButton = b; }
    void SetRewardsConfig(Game::Data::RewardsConfig c) { _reward.Config = std::move(c); }

    // Binds the mission; its description is set once, here.
    void Init(Game::Core::World::Missions::DailyMission& mission);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Attach();
    void Detach();
    void RefreshCollected();
    void RefreshCompleted();
    void RefreshProgress();
    void OnCollect();

    RewardLook _reward;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Text> _progressDisplay;
    Engine::Ref<Kelbo::Switches::Common::Switch> _collectedSwitch;
    Engine::Ref<Kelbo::Switches::Common::Switch> _completeSwitch;
    Engine::Ref<Engine::Button> _collectButton;
    Game::Core::World::Missions::DailyMission* _mission = nullptr;
    Engine::ScopedConnection<> _collected;
    Engine::ScopedConnection<> _completed;
    Engine::ScopedConnection<double, double> _progressChanged;
    Engine::ScopedConnection<> _click;
};

// The list of today's daily missions: one row per mission, in key order.
class DailyMissionsDisplay : public Engine::Component {
public:
    void SetItemTemplate(Engine::SceneTemplate t) { _itemTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }

    // A template without a DailyMissionItem fails naming it.
    void Init(Game::Core::World::Missions::DailyMissions& dailyMissions);
    const std::vector<Engine::Ref<DailyMissionItem>>& Items() const { return _items; }

private:
    Engine::SceneTemplate _itemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    std::vector<Engine::Ref<DailyMissionItem>> _items;
};

// The row of one story group's current mission.
class MissionItem : public Engine::Component {
public:
    void SetRewardIcon(Engine::Image* i) { _reward.Icon = i; }
    void SetRewardDisplay(Engine::Text* t) { _reward.Count = t; }
    void SetDescription(Engine::Text* t) { _description = t; }
    void SetProgressDisplay(Engine::Text* t) { _progressDisplay = t; }
    void SetCompleteSwitch(Kelbo::Switches::Common::Switch* s) { _completeSwitch = s; }
    void SetCollectButton(Engine::Button* b) { _collectButton = b; }
    void SetRewardsConfig(Game::Data::RewardsConfig c) { _reward.Config = std::move(c); }

    void Init(Game::Core::World::Missions::Mission& mission);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Attach();
    void Detach();
    void Refresh();
    void RefreshCompleted();
    void RefreshProgress();
    void OnCollect();

    RewardLook _reward;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Text> _progressDisplay;
    Engine::Ref<Kelbo::Switches::Common::Switch> _completeSwitch;
    Engine::Ref<Engine::Button> _collectButton;
    Game::Core::World::Missions::Mission* _mission = nullptr;
    Engine::ScopedConnection<> _changed;
    Engine::ScopedConnection<> _completed;
    Engine::ScopedConnection<double, double> _progressChanged;
    Engine::ScopedConnection<> _click;
};

// One story group: its current mission's row, or the group's finished look once it has no mission left.
class MissionGroupDisplay : public Engine::Component {
public:
    void SetAvailableMissionState(Kelbo::Switches::Common::Switch* s) { _availableMissionState = s; }
    void SetMissionItem(MissionItem* item) { _missionItem = item; }

    // Starts the group's first mission.
    void Init(Game::Core::World::Missions::MissionGroup& group);
    void OnDestroy() override;

private:
    void OnCompleted();

    Engine::Ref<Kelbo::Switches::Common::Switch> _availableMissionState;
    Engine::Ref<MissionItem> _missionItem;
    Game::Core::World::Missions::MissionGroup* _missionGroup = nullptr;
    Engine::ScopedConnection<> _completed;
};

// Initialised at every start, opened or not: it is what starts each story group's first mission.
class MissionsWindow : public Kelbo::UI::Windows::Window, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetDailyMissionsDisplay(DailyMissionsDisplay* d) { _dailyMissionsDisplay = d; }
    void SetMissionGroups(std::vector<MissionGroupDisplay*> groups);

    // Binds the world's missions. One group display per story group, element i showing group i + 1: a count
    // that differs fails with a message, since a group without a display would never start. Only the first call
    // counts.
    void Init() override;
    void Init(Game::Core::World::Missions::MissionCollection& missions);

private:
    Engine::Ref<DailyMissionsDisplay> _dailyMissionsDisplay;
    std::vector<Engine::Ref<MissionGroupDisplay>> _missionGroups;
    bool _isInitialized = false;
};

// Shows its marker exactly while a story mission is completed or a daily mission is completed and not collected.
class MissionCompletedChecker : public Engine::Component, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetMarket(Engine::GameObject* marker) { _market = marker; }

    void Init() override;
    void Init(Game::Core::World::Missions::MissionCollection& missions);
    void Check();

private:
    Engine::Ref<Engine::GameObject> _market;
    Game::Core::World::Missions::MissionCollection* _missions = nullptr;
    std::vector<Engine::ScopedConnection<>> _connections;
};

}  // namespace Game::UI::Windows::Missions
