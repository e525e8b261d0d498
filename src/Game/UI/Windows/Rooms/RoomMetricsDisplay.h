// The metrics block of the room window: one row per metric of the room, its energy use, and its upgrade
// progress as a bar and a current/maximum text.
#pragma once

#include <vector>

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/UI/Windows/Rooms/MetricDisplay.h"
#include "Game/UI/Windows/Rooms/RoomEnergyCostsDisplay.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/Progress/ProgressBar.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::UI::Windows::Rooms {

class RoomMetricsDisplay : public Engine::Component {
public:
    // Scene data.
    void SetRoomMetricsDisplays(const std::vector<MetricDisplay*>& rows);
    void SetRoomEnergyCostsDisplay(RoomEnergyCostsDisplay* display) { _roomEnergyCostsDisplay = display; }
    void SetImprovedProgressPrestigeDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* display) {
        _improvedProgressPrestigeDisplay = display;
    }
    void SetImprovedProgressDisplay(Kelbo::Progress::ProgressBar* bar) { _improvedProgressDisplay = bar; }

    // The room must outlive the binding.
    void Set(Game::Core::World::Rooms::RoomState& room);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProgressChanged(double value);

    std::vector<Engine::Ref<MetricDisplay>> _roomMetricsDisplays;
    Engine::Ref<RoomEnergyCostsDisplay> _roomEnergyCostsDisplay;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _improvedProgressPrestigeDisplay;
    Engine::Ref<Kelbo::Progress::ProgressBar> _improvedProgressDisplay;
    Game::Core::World::Rooms::ImprovedProgress* _improvedProgress = nullptr;
    Engine::ScopedConnection<double> _progressChanged;
};

}  // namespace Game::UI::Windows::Rooms
