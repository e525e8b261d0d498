// One figure of the room window's metrics block: the metric's icon, heading and value in its pattern.
#pragma once

#include <string>

#include "Game/Core/World/Rooms/Metrics/RoomMetric.h"
#include "Game/Improved/Data/ImprovedMetricConfig.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"

namespace Game::UI::Windows::Rooms {

class MetricDisplay : public Engine::Component {
public:
    // Scene data.
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetHeadDisplay(Kelbo::Localization::Localized::LocalizedTmp* head) { _headDisplay = head; }
    void SetMetricValueDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* value) {
        _metricValueDisplay = value;
    }
    // Needed before Set, which looks up the metric's type in it. A config given later does not
    // alter a row already bound until the next Set.
    void SetMetricConfig(Game::Improved::Data::ImprovedMetricConfig config) { _metricConfig = std::move(config); }

    // The metric must outlive the binding.
    void Set(Game::Core::World::Rooms::Metrics::RoomMetric* metric);
    // Switches the whole object; the value subscription follows through OnEnable and OnDisable.
    void SetActive(bool isActive) { gameObject().SetActive(isActive); }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Reads both the metric's type and the rounding in _metricData, so Set fills the two before it
    // subscribes.
    void OnValueChanged(double value);

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Kelbo::Localization::Localized::LocalizedTmp> _headDisplay;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _metricValueDisplay;
    Game::Improved::Data::ImprovedMetricConfig _metricConfig;
    // Not owned, and null until the first Set; OnEnable then does nothing.
    Game::Core::World::Rooms::Metrics::RoomMetric* _metric = nullptr;
    // The config entry of the current metric, kept so that a value change can be formatted without
    // another lookup.
    Game::Improved::Data::ImprovedMetricData _metricData;
    // Held only while the row is enabled; Set also drops it before switching metrics.
    Engine::ScopedConnection<double> _valueChanged;
};

}  // namespace Game::UI::Windows::Rooms
