// Filling the metric rows and following the room's progress.
#include "Game/UI/Windows/Rooms/RoomMetricsDisplay.h"

#include "Kelbo/Localization/NumberText.h"

namespace Game::UI::Windows::Rooms {

// Spreads a room's metrics over a fixed list of rows, hands its energy costs to a nested display,
// and shows upgrade progress as a bar and a text. Set binds all three; only the progress link
// belongs to this class, made in OnEnable and dropped in OnDisable.
void RoomMetricsDisplay::SetRoomMetricsDisplays(const std::vector<MetricDisplay*>& rows) {
    _roomMetricsDisplays.clear();
    for (MetricDisplay* row : rows) _roomMetricsDisplays.emplace_back(row);
}

void RoomMetricsDisplay::Set(Game::Core::World::Rooms::RoomState& room) {
    // Rows and metrics walked together: extra rows are hidden, extra metrics are not shown.
    std::size_t i = 0;
    for (Game::Core::World::Rooms::Metrics::RoomMetric* metric : room.Metrics()) {
        if (i >= _roomMetricsDisplays.size()) break;
        if (MetricDisplay* row = _roomMetricsDisplays[i].Get()) {
            row->Set(metric);
            row->SetActive(true);
        }
        // Counted even when the row reference is empty, so a missing row uses up its metric
        // instead of shifting the later ones.
        ++i;
    }
    // Starts where the metrics ended: with 3 metrics and 5 rows, rows 3 and 4 are hidden.
    for (; i < _roomMetricsDisplays.size(); ++i)
        if (MetricDisplay* row = _roomMetricsDisplays[i].Get()) row->SetActive(false);
    if (RoomEnergyCostsDisplay* energy = _roomEnergyCostsDisplay.Get()) energy->Set(&room.EnergyCosts());
    _progressChanged.Reset();
    _improvedProgress = &room.ImprovedProgress();
    if (IsActiveAndEnabled()) OnEnable();
}

void RoomMetricsDisplay::OnEnable() {
    if (!_improvedProgress) return;
    OnProgressChanged(_improvedProgress->Value());
    _progressChanged = _improvedProgress->ValueChanged().Connect(this, &RoomMetricsDisplay::OnProgressChanged);
}

void RoomMetricsDisplay::OnDisable() {
    _progressChanged.Reset();
}

void RoomMetricsDisplay::OnProgressChanged(double value) {
    if (Kelbo::Progress::ProgressBar* bar = _improvedProgressDisplay.Get()) bar->SetValue(static_cast<float>(value));
    // The value passed in drives only the bar; the text reads its own current and maximum pair
    // from the bound progress.
    const auto [current, maximum] = _improvedProgress->GetValues();
    if (auto* text = _improvedProgressPrestigeDisplay.Get())
        text->SetValue(Kelbo::Localization::NumberText::ToText(current) + "/" +
                       Kelbo::Localization::NumberText::ToText(maximum));
}

}  // namespace Game::UI::Windows::Rooms
