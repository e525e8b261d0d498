// The departure points window: a tab per bus platform, the page of the point shown, and the header with all
// points' passengers and profit per hour. A tap on a platform opens it on that platform.
#pragma once

#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Selectable/RoomScreens.h"
#include "Game/UI/Windows/DeptPoints/DeptPointDisplay.h"
#include "Game/UI/Windows/DeptPoints/DeptPointTabItemGroup.h"
#include "Game/UI/Windows/DeptPoints/DeptPointsMetricts.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::UI::Windows::DeptPoints {

class DeptPointsWindow : public Kelbo::UI::Windows::Window,
                         public Kelbo::Initialization::IThreadInitiation,
                         public Game::Selectable::IDeptPointsScreen {
public:
    // Scene data.
    void SetDeptPointTabItemGroup(DeptPointTabItemGroup* group) { _deptPointTabItemGroup = group; }
    void SetDeptPointsMetricts(DeptPointsMetricts* metricts) { _deptPointsMetricts = metricts; }
    void SetDeptPointDisplay(DeptPointDisplay* display) { _deptPointDisplay = display; }

    // Names the tabs and binds the header; with a warning and nothing more before the game state exists.
    void Init() override;
    // Only the first call counts. A point without a tab of its id is reported by id. The world must outlive the
    // window.
    void Init(Game::Core::World::WorldState& world);
    bool IsInitialized() const { return _deptPoints != nullptr; }
    // The points the window shows (the game state's, from Init): names their tabs and binds the header. The
    // points must outlive the window.
    void SetDeptPoints(Game::Core::World::Departure::DeptPointStateCollection& deptPoints);

    // Opens on the first departure point.
    void Open() override;
    // Opens on the point; while open already, shows it at once.
    void Open(DeptPointState& point) override;
    // Raised with the point shown, each time the page shows one.
    Engine::Sink<DeptPointState*>& Selected() override { return _selected; }
    DeptPointState* GetActiveDeptPoint() const { return _activeDeptPoint; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDeptPoint(int id);

    Engine::Ref<DeptPointTabItemGroup> _deptPointTabItemGroup;
    Engine::Ref<DeptPointsMetricts> _deptPointsMetricts;
    Engine::Ref<DeptPointDisplay> _deptPointDisplay;
    Engine::Event<DeptPointState*> _selected;
    Game::Core::World::Departure::DeptPointStateCollection* _deptPoints = nullptr;
    DeptPointState* _activeDeptPoint = nullptr;
    Engine::ScopedConnection<int> _tabSelected;
};

}  // namespace Game::UI::Windows::DeptPoints
