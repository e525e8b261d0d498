// The achievements window (open achievements with a receive button, then the received ones) and the red dot
// that shows while an achievement's reward waits.
#pragma once

#include <vector>

#include "Game/Core/World/Achievements/AchievementState.h"
#include "Game/Core/World/Achievements/AchievementStateCollection.h"
#include "Game/Data/RewardsConfig.h"
#include "Game/UI/Windows/Missions/MissionsWindow.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Scenes/SceneTemplate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Game::UI::Windows::Achievements {

using Game::Core::World::Achievements::AchievementState;

// One open achievement.
class AchievementItem : public Engine::Component {
public:
    // (this row, its achievement), raised when the reward was received; the row then goes.
    Engine::Event<AchievementItem*, AchievementState*> Received;

    // The icon, the count text and the config go into _reward, which Init draws from once, so they
    // have to be set before Init.
    void SetRewardIcon(Engine::Image* i) { _reward.Icon = i; }
    void SetRewardDisplay(Engine::Text* t) { _reward.Count = t; }
    void SetDescriptionDisplay(Engine::Text* t) { _descriptionDisplay = t; }
    void SetProgressDisplay(Engine::Text* t) { _progressDisplay = t; }
    // Shows whether the achievement is completed; it follows the Completed event while the row is
    // attached.
    void SetCompleteSwitch(Kelbo::Switches::Common::Switch* s) { _completeSwitch = s; }
    // Init connects the click, so a button set after Init stays without a handler.
    void SetReceiveButton(Engine::Button* b) { _receiveButton = b; }
    void SetRewardsConfig(Game::Data::RewardsConfig c) { _reward.Config = std::move(c); }

    // Binds the row to an achievement and keeps a pointer to it, so the achievement must outlive
    // the row. The reward is drawn here, the other texts when the row attaches.
    void Init(AchievementState& achievement);
    // The button's handler. Asks the achievement for its reward; the row itself leaves when
    // RewardReceived is raised, not on the press.
    void Receive();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Draws the current state and subscribes to the achievement. Does nothing without a state,
    // when already attached or once the row is leaving.
    void Attach();
    // Drops the three achievement subscriptions but keeps _click, which lasts until the row leaves
    // or is destroyed.
    void Detach();
    // Ends the row's life: detaches, tells the listeners of Received, then destroys the game
    // object.
    void OnRewardReceived();
    void RefreshProgress();
    void RefreshCompleted();

    Missions::RewardLook _reward;
    Engine::Ref<Engine::Text> _descriptionDisplay;
    Engine::Ref<Engine::Text> _progressDisplay;
    Engine::Ref<Kelbo::Switches::Common::Switch> _completeSwitch;
    Engine::Ref<Engine::Button> _receiveButton;
    // Not owned; null until Init.
    AchievementState* _state = nullptr;
    // Goes from false to true once, when the reward is received, and is not set back.
    bool _isGone = false;
    Engine::ScopedConnection<> _progressChanged;
    Engine::ScopedConnection<AchievementState*> _completed;
    // Doubles as the sign that the row is attached, see Attach.
    Engine::ScopedConnection<> _rewardReceived;
    Engine::ScopedConnection<> _click;
};

// One received achievement.
class AchievementReceiveItem : public Engine::Component {
public:
    void SetDescriptionDisplay(Engine::Text* t) { _descriptionDisplay = t; }

    // Keeps a pointer to the achievement for OnEnable, so the achievement must outlive the row.
    void Init(AchievementState& achievement);
    // Sets the text again, so a language chosen meanwhile shows.
    void OnEnable() override;

private:
    Engine::Ref<Engine::Text> _descriptionDisplay;
    AchievementState* _state = nullptr;
};

// Builds its rows once in Init and then moves an achievement from the open list to the received
// one as its reward comes in. Changes to the lists are followed by a layout rebuild in the next
// frame.
class AchievementsWindow : public Kelbo::UI::Windows::Window, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetAchievementTemplate(Engine::SceneTemplate t) { _achievementTemplate = std::move(t); }
    void SetAchievementReceiveTemplate(Engine::SceneTemplate t) { _achievementReceiveTemplate = std::move(t); }
    // The common parent whose layout is rebuilt; the two setters below give the parents that the
    // rows are created under.
    void SetParentItems(Engine::GameObject* o) { _parentItems = o; }
    void SetAchievementParentItems(Engine::GameObject* o) { _achievementParentItems = o; }
    void SetAchievementReceiveParentItems(Engine::GameObject* o) { _achievementReceiveParentItems = o; }

    // A row for every achievement of the world, group by group: received ones in the received list, the others
    // in the open list.
    void Init() override;
    // Adds rows without removing earlier ones, so it is meant to run once, after the templates and
    // parents are set.
    void Init(Game::Core::World::Achievements::AchievementStateCollection& achievements);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void AddOpen(AchievementState& achievement);
    void AddReceived(AchievementState& achievement);
    // Swaps the leaving open row for a received row, which is appended last in its list.
    void OnReceived(AchievementItem* row, AchievementState* achievement);
    void RebuildLayout();
    Engine::Routine RebuildNextFrame();

    Engine::SceneTemplate _achievementTemplate;
    Engine::SceneTemplate _achievementReceiveTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Engine::GameObject> _achievementParentItems;
    Engine::Ref<Engine::GameObject> _achievementReceiveParentItems;
    // The number for the next row's name, shared by both lists and not reduced when a row leaves.
    int _rows = 0;
    // The waiting rebuild, if there is one; stopped when a newer request comes or the window is
    // disabled.
    Engine::RoutineHandle _rebuild;
    // The open rows, each with the connection to its Received event. The rows belong to the scene;
    // an entry is erased when its row reports the reward.
    std::vector<std::pair<AchievementItem*, Engine::ScopedConnection<AchievementItem*, AchievementState*>>> _open;
};

// Shows its marker exactly while some achievement is completed and its reward not received.
class AchievementCompletedChecker : public Engine::Component, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetMarker(Engine::GameObject* marker) { _marker = marker; }

    void Init() override;
    // May be called again, as it replaces the earlier subscriptions. The collection must outlive
    // the checker, which keeps a pointer to it.
    void Init(Game::Core::World::Achievements::AchievementStateCollection& achievements);
    // Without a collection, that is before Init, the marker is left as it is.
    void Check();

private:
    Engine::Ref<Engine::GameObject> _marker;
    Game::Core::World::Achievements::AchievementStateCollection* _achievements = nullptr;
    // The RewardReceived connections. Completed carries an argument, which makes its connections
    // another type, so they have a list of their own.
    std::vector<Engine::ScopedConnection<>> _connections;
    std::vector<Engine::ScopedConnection<AchievementState*>> _completedConnections;
};

}  // namespace Game::UI::Windows::Achievements
