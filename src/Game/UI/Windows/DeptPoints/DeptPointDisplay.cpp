// One departure point's page: buying a closed point, or its routes.
#include "Game/UI/Windows/DeptPoints/DeptPointDisplay.h"

#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"

namespace Game::UI::Windows::DeptPoints {

// Fills the page of a departure point and switches it between the sale card and the routes. The
// card's Init ties the buy button and the prestige panel to one shared condition, which
// SetDeptPoint then aims at the chosen point. A purchase opens the point; its OpenChanged event
// reaches the page, which turns the switch.
void ClosedDeptPointDisplay::Init() {
    if (auto* world = Game::Core::World::WorldState::Instance())
        Init(*world);
    else
        Engine::Log::Warning("the closed departure point display: no game state to show");
}

void ClosedDeptPointDisplay::Init(Game::Core::World::WorldState& world) {
    if (_prestigeCondition) return;
    // The target of 0 is a placeholder until SetDeptPoint gives the point's RequiredPrestige, so
    // Init has to come before it.
    _prestigeCondition = std::make_unique<Kelbo::Purchased::TargetIntValueCondition>(&world.Business().Prestige(), 0);
    if (auto* button = _openButton.Get()) {
        button->SetCurrency(&world.Currency().Money());
        button->SetCondition(_prestigeCondition.get());
    }
    if (auto* panel = _prestigeRequiredPanel.Get()) panel->Init(_prestigeCondition.get());
}

void ClosedDeptPointDisplay::SetDeptPoint(DeptPointState& point) {
    _deptPointState = &point;
    const auto& config = point.Config();
    if (auto* description = _description.Get()) description->SetValue(config.Description);
    if (_prestigeCondition) _prestigeCondition->SetTarget(config.RequiredPrestige);
    if (auto* button = _openButton.Get()) button->SetPrice(config.OpenPrice);
}

void ClosedDeptPointDisplay::OnEnable() {
    if (auto* panel = _prestigeRequiredPanel.Get()) panel->SetActive(true);
    if (auto* button = _openButton.Get())
        _purchased = button->Purchased().Connect(this, &ClosedDeptPointDisplay::OnPurchased);
}

void ClosedDeptPointDisplay::OnDisable() {
    if (auto* panel = _prestigeRequiredPanel.Get()) panel->SetActive(false);
    _purchased.Reset();
}

void ClosedDeptPointDisplay::OnPurchased() {
    // Opens the point shown at the moment of purchase, and skips one that is open already.
    if (_deptPointState && !_deptPointState->IsOpen()) _deptPointState->Open();
}

void DeptPointDisplay::SetDeptPoint(DeptPointState& point) {
    _deptPointState = &point;
    // Turning the page off drops the subscription to the previous point through OnDisable; turning
    // it on subscribes to the new one.
    gameObject().SetActive(false);
    if (auto* routes = _routesDisplay.Get()) routes->SetRoutes(point.Routes());
    if (auto* closed = _closedDeptPointDisplay.Get()) closed->SetDeptPoint(point);
    gameObject().SetActive(true);
}

void DeptPointDisplay::OnEnable() {
    if (!_deptPointState) return;
    // Sets the switch from the current state, as changes made while the page was off were not
    // heard.
    OnOpenChanged(_deptPointState, _deptPointState->IsOpen());
    _openChanged = _deptPointState->OpenChanged.Connect(this, &DeptPointDisplay::OnOpenChanged);
}

void DeptPointDisplay::OnDisable() {
    _openChanged.Reset();
}

void DeptPointDisplay::OnOpenChanged(DeptPointState*, bool isOpen) {
    if (auto* look = _openSwitch.Get()) look->SetState(isOpen);
}

}  // namespace Game::UI::Windows::DeptPoints
