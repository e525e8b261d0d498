// The page of one departure point: the card that sells a closed point, or the point's routes once it is open.
#pragma once

#include <memory>

#include "Game/Core/World/Departure/DeptPointState.h"
#include "Game/Core/World/WorldState.h"
#include "Game/UI/Buttons/ConditionBuyButton.h"
#include "Game/UI/Windows/DeptPoints/RoutesDisplay.h"
#include "Game/UI/Windows/Rooms/RequiredDisplays.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Purchased/TargetIntValueCondition.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"

namespace Game::UI::Windows::DeptPoints {

using Game::Core::World::Departure::DeptPointState;

// A closed point: its description, the prestige it still needs and its price.
class ClosedDeptPointDisplay : public Engine::Component, public Kelbo::Initialization::IThreadInitiation {
public:
    // Scene data. The icon is the scene's own picture.
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetDescription(Kelbo::Localization::Localized::Localized* d) { _description = d; }
    void SetPrestigeRequiredPanel(Game::UI::Windows::Rooms::PrestigeRequiredPanel* p) { _prestigeRequiredPanel = p; }
    void SetOpenButton(Game::UI::Buttons::ConditionBuyButton* b) { _openButton = b; }

    // Binds the business prestige and the money; with a warning and nothing more before the game state exists.
    void Init() override;
    // Only the first call counts. The world must outlive the display.
    void Init(Game::Core::World::WorldState& world);
    // The point must outlive the binding.
    void SetDeptPoint(DeptPointState& point);
    DeptPointState* DeptPoint() const { return _deptPointState; }
    const Kelbo::Purchased::TargetIntValueCondition* PrestigeCondition() const { return _prestigeCondition.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchased();

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _description;
    Engine::Ref<Game::UI::Windows::Rooms::PrestigeRequiredPanel> _prestigeRequiredPanel;
    Engine::Ref<Game::UI::Buttons::ConditionBuyButton> _openButton;
    DeptPointState* _deptPointState = nullptr;
    std::unique_ptr<Kelbo::Purchased::TargetIntValueCondition> _prestigeCondition;
    Engine::ScopedConnection<> _purchased;
};

class DeptPointDisplay : public Engine::Component {
public:
    // Scene data. The switch is on while the point is open.
    void SetClosedDeptPointDisplay(ClosedDeptPointDisplay* d) { _closedDeptPointDisplay = d; }
    void SetRoutesDisplay(RoutesDisplay* d) { _routesDisplay = d; }
    void SetOpenSwitch(Kelbo::Switches::Common::Switch* s) { _openSwitch = s; }

    // Fills the page while it is off, then turns it on so that every part reads the point afresh.
    void SetDeptPoint(DeptPointState& point);
    DeptPointState* DeptPoint() const { return _deptPointState; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnOpenChanged(DeptPointState* point, bool isOpen);

    Engine::Ref<ClosedDeptPointDisplay> _closedDeptPointDisplay;
    Engine::Ref<RoutesDisplay> _routesDisplay;
    Engine::Ref<Kelbo::Switches::Common::Switch> _openSwitch;
    DeptPointState* _deptPointState = nullptr;
    Engine::ScopedConnection<DeptPointState*, bool> _openChanged;
};

}  // namespace Game::UI::Windows::DeptPoints
