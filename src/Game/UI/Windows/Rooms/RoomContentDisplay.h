// The room window's item list: row 0 is the room's own improvement, then its service places, then its content
// items. Rows are made once from a template and reused; the list is filled over a few frames after opening.
#pragma once

#include <vector>

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/Selectable/RoomScreens.h"
#include "Game/UI/Windows/Rooms/RoomContentItem.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Scenes/SceneTemplate.h"
#include "engine/UI/ToggleGroup.h"

namespace Game::UI::Windows::Rooms {

class RoomContentDisplay : public Engine::Component, public Game::Selectable::IContentSelection {
public:
    Engine::Event<> Loaded;
    // The state of the row the player picked.
    Engine::Sink<Game::Improved::ImprovedState*>& Selected() override { return _selected; }

    // Scene data.
    void SetContentItem(Engine::SceneTemplate itemTemplate) { _contentItem = std::move(itemTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetToggleGroup(Engine::ToggleGroup* group) { _toggleGroup = group; }
    // Once: the rows compare their prices with the money (not owned), and as many rows are made as the largest
    // content count of the rooms. A template without a RoomContentItem fails naming it.
    void Init(Kelbo::Common::Currency::ICurrency<double>* money,
              const Game::Core::World::Rooms::RoomStateCollection& rooms);
    // Shows and selects the room's improvement at once; the other rows follow while the list is enabled.
    void Set(Game::Core::World::Rooms::RoomState& room);
    // Stops the fill and hides every row.
    void Disable();
    bool IsLoaded() const { return _isLoaded; }

    const std::vector<Engine::Ref<RoomContentItem>>& Items() const { return _items; }

    void OnEnable() override;

private:
    RoomContentItem* ItemAt(std::size_t index);
    void Place(std::size_t index, Game::Improved::ImprovedState& state);
    Engine::Routine Fill();
    void StartFill();

    Engine::Event<Game::Improved::ImprovedState*> _selected;
    Engine::SceneTemplate _contentItem;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Engine::ToggleGroup> _toggleGroup;
    Kelbo::Common::Currency::ICurrency<double>* _money = nullptr;
    Game::Core::World::Rooms::RoomState* _roomState = nullptr;
    std::vector<Engine::Ref<RoomContentItem>> _items;
    std::vector<Engine::ScopedConnection<Game::Improved::ImprovedState*>> _itemSelected;
    Engine::RoutineHandle _fill;
    bool _isLoaded = false;
};

}  // namespace Game::UI::Windows::Rooms
