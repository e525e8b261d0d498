// Achievement goal: a room is open. Completed at once for a room that is open when the goal is built.
#pragma once

#include <string>

#include "Game/Core/World/Achievements/Data/AchievementConfig.h"
#include "Game/Core/World/Achievements/Goals/IGoal.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedValue.h"
#include "Kelbo/Localization/Localized/LocalizedValue.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Rooms {
class RoomState;
class RoomStateCollection;
}  // namespace Game::Core::World::Rooms

namespace Game::Core::World::Achievements::Goals {

class PurchaseRoomGoal : public IGoal {
public:
    // The room is AchievementTarget of `rooms` (none: the goal never completes).
    PurchaseRoomGoal(const Data::AchievementConfig& config, Rooms::RoomStateCollection& rooms);
    PurchaseRoomGoal(const PurchaseRoomGoal&) = delete;
    PurchaseRoomGoal& operator=(const PurchaseRoomGoal&) = delete;

    // Never raised: the goal has no steps between open and not.
    Engine::Sink<>& ProgressChanged() override { return _progressChanged; }
    Engine::Sink<>& Completed() override { return _completed; }
    bool IsCompleted() const override { return _isCompleted; }
    int TargetProgress() const override { return _targetProgress; }
    // The description pattern with the room's name in the current language as {0}.
    std::string GetDescription() override;
    // "1/1" once completed, else "0/1".
    std::string ProgressToString() const override { return _isCompleted ? "1/1" : "0/1"; }

private:
    void OnOpenChanged(bool isOpen);

    Engine::Event<> _progressChanged;
    Engine::Event<> _completed;
    bool _isCompleted = false;
    int _targetProgress = 0;
    Rooms::RoomState* _roomState = nullptr;
    Data::AchievementConfig _config;
    Kelbo::Localization::Localized::FormattedLocalizedValue _keyValue;
    Kelbo::Localization::Localized::LocalizedValue _roomKeyValue;
    Engine::ScopedConnection<bool> _openChanged;  // held until the room opens
};

}  // namespace Game::Core::World::Achievements::Goals
