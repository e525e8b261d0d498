// A metric row follows its metric's value while shown.
#include "Game/UI/Windows/Rooms/MetricDisplay.h"

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Game::UI::Windows::Rooms {

using Game::Improved::Data::ImprovedBonusType;

void MetricDisplay::Set(Game::Core::World::Rooms::Metrics::RoomMetric* metric) {
    _valueChanged.Reset();
    _metric = metric;
    // A null metric leaves the icon, heading and last number as they were; with the subscription
    // gone, nothing updates them until another metric is set.
    if (!_metric) return;
    _metricData = _metricConfig.Get(_metric->MetricType());
    if (auto* head = _headDisplay.Get()) head->SetValue(_metricData.HeadName);
    if (auto* value = _metricValueDisplay.Get()) value->SetKey(_metricData.ProfitFormat, false);
    if (auto* icon = _icon.Get()) icon->SetSprite(_metricData.Icon);
    if (IsActiveAndEnabled()) OnEnable();
}

void MetricDisplay::OnEnable() {
    if (!_metric) return;
    // The event reports later changes only, so the current value is written by hand on each
    // enable, which also catches up on changes made while the row was hidden.
    OnValueChanged(_metric->Metric().Value());
    _valueChanged = _metric->Metric().ValueChanged().Connect(this, &MetricDisplay::OnValueChanged);
}

void MetricDisplay::OnDisable() {
    _valueChanged.Reset();
}

void MetricDisplay::OnValueChanged(double value) {
    // A profit bonus is scaled before formatting, so 0.25 is written as 25; the other metric types
    // pass through unchanged.
    if (_metric && _metric->MetricType() == ImprovedBonusType::ProfitBonus) value *= 100;
    if (auto* display = _metricValueDisplay.Get())
        display->SetValue(
            Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(value, _metricData.RoundUpTo));
}

}  // namespace Game::UI::Windows::Rooms
