/*
 * Shows two running totals of a departure point collection as scientific-notation text. Init and
 * OnEnable both lead to Subscribe, so whichever comes last does the binding. OnDisable drops the
 * connections, and the next enabling reads the totals afresh.
 */
#include "Game/UI/Windows/DeptPoints/DeptPointsMetricts.h"

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Game::UI::Windows::DeptPoints {

using Kelbo::ScientificNotation::ScientificNotationExtension;

void DeptPointsMetricts::Init(Game::Core::World::Departure::DeptPointStateCollection& deptPoints) {
    _deptPoints = &deptPoints;
    if (IsActiveAndEnabled()) Subscribe();
}

void DeptPointsMetricts::OnEnable() {
    Subscribe();
}

void DeptPointsMetricts::OnDisable() {
    _flowChanged.Reset();
    _profitChanged.Reset();
}

void DeptPointsMetricts::Subscribe() {
    // Enabled before Init there is nothing to follow yet; Init subscribes in that case.
    if (!_deptPoints) return;
    auto& flow = _deptPoints->PassangersPerHour();
    auto& profit = _deptPoints->ProfitPerHour();
    // Changes made while the header was disabled did not reach it, so the current totals are shown
    // before new ones are followed.
    ShowFlow(flow.Value());
    ShowProfit(profit.Value());
    _flowChanged = flow.ValueChanged().Connect(this, &DeptPointsMetricts::ShowFlow);
    _profitChanged = profit.ValueChanged().Connect(this, &DeptPointsMetricts::ShowProfit);
}

void DeptPointsMetricts::ShowFlow(double passengers) {
    if (auto* display = _flowDisplay.Get()) display->SetValue(ScientificNotationExtension::ToScnString(passengers, 2));
}

void DeptPointsMetricts::ShowProfit(double profit) {
    if (auto* display = _profitDisplay.Get()) display->SetValue(ScientificNotationExtension::ToScnString(profit, 2));
}

}  // namespace Game::UI::Windows::DeptPoints
