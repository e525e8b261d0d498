// Achievements window rows and the achievements marker.
#include "Game/UI/Windows/Achievements/AchievementsWindow.h"

#include <stdexcept>
#include <string>

#include "Game/Core/World/WorldState.h"
#include "engine/Core/Runtime.h"
#include "engine/System/Log.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RectTransform.h"

namespace Game::UI::Windows::Achievements {
namespace {

// Null, with a warning, before the game state is built.
Game::Core::World::Achievements::AchievementStateCollection* WorldAchievements(const char* who) {
    if (auto* world = Game::Core::World::WorldState::Instance()) return &world->Achievements();
    Engine::Log::Warning(who, ": no game state to show");
    return nullptr;
}

// Makes a row from the template under the parent and names it after the template and the number: a
// template "Row" with number 3 gives "Row3". An instance without the Row component throws, so
// callers use the result without a null check.
template <class Row>
Row* Build(const Engine::SceneTemplate& rowTemplate, Engine::GameObject* parent, int number, const char* what) {
    Engine::GameObject* object = rowTemplate.Instantiate(parent);
    auto* row = object->GetComponent<Row>();
    if (!row) throw std::logic_error("the " + std::string(what) + " template '" + rowTemplate.Name() + "' lacks it");
    object->SetName(rowTemplate.Name() + std::to_string(number));
    return row;
}

}  // namespace

// Open row.

void AchievementItem::Init(AchievementState& achievement) {
    // Drops any subscriptions to an earlier achievement. Without this, Attach would see
    // _rewardReceived connected and return, leaving the row on the old one.
    Detach();
    _state = &achievement;
    _reward.Show(achievement.Config().RewardType, achievement.Config().RewardCount);
    if (auto* button = _receiveButton.Get()) _click = button->onClick.Connect(this, &AchievementItem::Receive);
    // If the row was enabled before it had a state, Attach did nothing then, so it is called here.
    // An inactive row waits for its next OnEnable.
    if (IsActiveAndEnabled()) Attach();
}

void AchievementItem::Receive() {
    if (!_state || _isGone) return;
    // The reward may have been received while the row was detached and heard no event. The press
    // then just moves the row on, without asking for the reward again.
    if (_state->IsRewardReceived())
        OnRewardReceived();
    else
        _state->GetReward();
}

void AchievementItem::OnEnable() {
    Attach();
}
void AchievementItem::OnDisable() {
    Detach();
}
void AchievementItem::OnDestroy() {
    Detach();
    _click.Reset();
}

void AchievementItem::Attach() {
    // A connected _rewardReceived stands for "attached", so a second call, as from Init and then
    // OnEnable, neither subscribes twice nor redraws.
    if (!_state || _isGone || _rewardReceived.Connected()) return;
    if (auto* text = _descriptionDisplay.Get()) text->SetText(_state->Goal().GetDescription());
    // A detached row hears no changes, so the switch and the progress are read again before the
    // events take over.
    RefreshCompleted();
    RefreshProgress();
    _progressChanged = _state->ProgressChanged.Connect(this, &AchievementItem::RefreshProgress);
    // Completed passes the achievement, which the row already holds, so the lambda drops it.
    _completed = _state->Completed.Connect([this](AchievementState*) { RefreshCompleted(); });
    _rewardReceived = _state->RewardReceived.Connect(this, &AchievementItem::OnRewardReceived);
}

void AchievementItem::Detach() {
    _progressChanged.Reset();
    _completed.Reset();
    _rewardReceived.Reset();
}

void AchievementItem::OnRewardReceived() {
    // Set before anything else: the object lives on until the end of the frame, and the flag keeps
    // Receive and Attach from working on it again.
    _isGone = true;
    Detach();
    _click.Reset();
    // Raised while the row is still alive, as the listener gets its pointer and uses it to find
    // the matching entry.
    Received.Raise(this, _state);
    // Deferred to the end of the frame, so the click that got here finishes on a live row.
    Engine::Destroy(&gameObject());
}

// Uses _state unchecked. It is reached through Attach, which returns early without a state, or
// through a subscription made there.
void AchievementItem::RefreshProgress() {
    if (auto* text = _progressDisplay.Get()) text->SetText(_state->Goal().ProgressToString());
}

void AchievementItem::RefreshCompleted() {
    if (auto* s = _completeSwitch.Get()) s->SetIsOn(_state->IsCompleted());
}

// Received row.

void AchievementReceiveItem::Init(AchievementState& achievement) {
    _state = &achievement;
    if (auto* text = _descriptionDisplay.Get()) text->SetText(achievement.Goal().GetDescription());
}

// Before Init there is no achievement, and an enable at that stage leaves the text alone.
void AchievementReceiveItem::OnEnable() {
    if (_state) Init(*_state);
}

// Window.

void AchievementsWindow::Init() {
    if (auto* achievements = WorldAchievements("the achievements window")) Init(*achievements);
}

void AchievementsWindow::Init(Game::Core::World::Achievements::AchievementStateCollection& achievements) {
    for (auto& group : achievements)
        for (auto& achievement : group) {
            if (achievement.IsRewardReceived())
                AddReceived(achievement);
            else
                AddOpen(achievement);
        }
}

void AchievementsWindow::AddOpen(AchievementState& achievement) {
    // One counter numbers the rows of both lists. With the second of three achievements already
    // received, the rows get 0, 1 and 2; when the first is received later, its new row gets 3.
    auto* row =
        Build<AchievementItem>(_achievementTemplate, _achievementParentItems.Get(), _rows++, "open achievement row");
    row->Init(achievement);
    _open.emplace_back(row, row->Received.Connect(this, &AchievementsWindow::OnReceived));
}

void AchievementsWindow::AddReceived(AchievementState& achievement) {
    auto* row = Build<AchievementReceiveItem>(_achievementReceiveTemplate, _achievementReceiveParentItems.Get(),
                                              _rows++, "received achievement row");
    row->Init(achievement);
}

void AchievementsWindow::OnReceived(AchievementItem* row, AchievementState* achievement) {
    // Removes the entry of the leaving row, and with it the connection, so _open holds no pointer
    // to a row about to be destroyed.
    std::erase_if(_open, [row](const auto& entry) { return entry.first == row; });
    AddReceived(*achievement);
    RebuildLayout();
}

void AchievementsWindow::OnEnable() {
    RebuildLayout();
}

void AchievementsWindow::OnDisable() {
    // Routines outlive a deactivated object, so the waiting rebuild is stopped by hand.
    if (_rebuild.IsRunning()) StopRoutine(_rebuild);
}

void AchievementsWindow::OnDestroy() {
    // Disconnects from the open rows before the base class does its own teardown.
    _open.clear();
    Kelbo::UI::Windows::Window::OnDestroy();
}

void AchievementsWindow::RebuildLayout() {
    // Nothing is lost by skipping a hidden window, because OnEnable asks for a rebuild when it is
    // shown.
    if (!gameObject().ActiveInHierarchy()) return;
    // The newest request replaces a waiting one, so two rows received in the same frame lead to
    // one rebuild.
    if (_rebuild.IsRunning()) StopRoutine(_rebuild);
    _rebuild = StartRoutine(RebuildNextFrame());
}

Engine::Routine AchievementsWindow::RebuildNextFrame() {
    // A received row is destroyed at the end of the frame, so a rebuild right away would still
    // measure it.
    co_await Engine::NextFrame{};
    if (auto* parent = _parentItems.Get()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::RectOf(parent));
}

// Marker.

void AchievementCompletedChecker::Init() {
    if (auto* achievements = WorldAchievements("the achievements marker")) Init(*achievements);
}

void AchievementCompletedChecker::Init(Game::Core::World::Achievements::AchievementStateCollection& achievements) {
    // Old connections go first, so that a repeated Init does not leave Check subscribed twice to
    // an achievement.
    _connections.clear();
    _completedConnections.clear();
    _achievements = &achievements;
    for (auto& group : achievements)
        for (auto& achievement : group) {
            _completedConnections.emplace_back(achievement.Completed.Connect([this](AchievementState*) { Check(); }));
            _connections.emplace_back(achievement.RewardReceived.Connect(this, &AchievementCompletedChecker::Check));
        }
    // The events report later changes; this call covers rewards that are waiting already.
    Check();
}

// Scans the whole collection again instead of keeping a count. With two rewards waiting, receiving
// one leaves the marker on, and receiving the other turns it off.
void AchievementCompletedChecker::Check() {
    if (!_achievements) return;
    bool waiting = false;
    for (const auto& group : *_achievements)
        for (const auto& achievement : group)
            if (achievement.IsCompleted() && !achievement.IsRewardReceived()) waiting = true;
    if (auto* marker = _marker.Get()) marker->SetActive(waiting);
}

}  // namespace Game::UI::Windows::Achievements
