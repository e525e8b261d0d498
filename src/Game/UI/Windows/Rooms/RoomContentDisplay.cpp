// Filling the room window's item list.
#include "Game/UI/Windows/Rooms/RoomContentDisplay.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Game::UI::Windows::Rooms {

void RoomContentDisplay::Init(Kelbo::Common::Currency::ICurrency<double>* money,
                              const Game::Core::World::Rooms::RoomStateCollection& rooms) {
    _money = money;
    int largest = 0;
    for (const auto& room : rooms) largest = std::max(largest, room.Content().Count());
    // Asking for the index just past the end adds exactly one row. Row 0 and the service places
    // are not counted in: if the largest content count is 7, a room with 2 service places needs 1
    // + 2 + 7 = 10 rows, and the last 3 are made on demand.
    for (int i = 0; i < largest; ++i) ItemAt(_items.size());
}

RoomContentItem* RoomContentDisplay::ItemAt(std::size_t index) {
    // Makes every row up to the index, so positions have no gaps; existing rows are reused.
    while (_items.size() <= index) {
        Engine::GameObject* row = _contentItem.Instantiate(_parentItems.Get());
        auto* item = row->GetComponent<RoomContentItem>();
        if (!item) throw std::logic_error("the room row template '" + _contentItem.Name() + "' has no RoomContentItem");
        // Numbered, so each row has a path of its own.
        row->SetName(_contentItem.Name() + std::to_string(_items.size()));
        row->SetActive(false);
        item->Init(_money, _toggleGroup.Get());
        _itemSelected.push_back(
            item->Selected.Connect([this](Game::Improved::ImprovedState* state) { _selected.Raise(state); }));
        _items.emplace_back(item);
    }
    return _items[index].Get();
}

void RoomContentDisplay::Place(std::size_t index, Game::Improved::ImprovedState& state) {
    RoomContentItem* row = ItemAt(index);
    // The state has to be in place before Enable, which reads its level and subscribes to it.
    row->Set(&state);
    row->Enable();
}

void RoomContentDisplay::Set(Game::Core::World::Rooms::RoomState& room) {
    // Set again while the list shows: the old room's rows go, and the new room's are filled in.
    if (IsActiveAndEnabled() && _roomState != &room) {
        // A fill still running would make StartFill refuse to start one for the new room.
        if (_fill.IsRunning()) StopRoutine(_fill);
        // Starts at 1 because row 0 is rebound to the new room's improvement just below.
        for (std::size_t i = 1; i < _items.size(); ++i)
            if (RoomContentItem* row = _items[i].Get(); row && row->gameObject().ActiveSelf()) row->Disable();
        _isLoaded = false;
    }
    _roomState = &room;
    Place(0, room.Improvement());
    Engine::Toggle* toggle = ItemAt(0)->Toggle();
    if (!toggle) return;
    // A toggle left on from the last room says nothing by itself, so the new room's selection is sent anew.
    if (toggle->IsOn())
        toggle->onValueChanged.Raise(true);
    else
        toggle->SetIsOn(true);
    // When the list is not enabled yet, OnEnable starts the fill instead.
    if (IsActiveAndEnabled()) StartFill();
}

void RoomContentDisplay::OnEnable() {
    StartFill();
}

void RoomContentDisplay::StartFill() {
    // Requests from Set and OnEnable can overlap; these checks let one fill run per load and none
    // before a room is set.
    if (!_isLoaded && _roomState && !_fill.IsRunning()) _fill = StartRoutine(Fill());
}

Engine::Routine RoomContentDisplay::Fill() {
    // Row 0 was already placed by Set. With 2 service places, those take rows 1 and 2 and the
    // content starts at row 3.
    std::size_t index = 1;
    co_await Engine::NextFrame{};
    for (auto& place : _roomState->Service()) Place(index++, place);
    co_await Engine::NextFrame{};
    for (auto& content : _roomState->Content()) {
        Place(index++, content);
        // The index already points at the next row here, so with content from row 3 the pauses
        // come after rows 5, 8 and 11, three rows a frame. With content from row 2 the first pause
        // comes after a single row.
        if (index % 3 == 0) co_await Engine::NextFrame{};
    }
    _isLoaded = true;
    Loaded.Raise();
}

void RoomContentDisplay::Disable() {
    if (_fill.IsRunning()) StopRoutine(_fill);
    for (auto& ref : _items)
        if (RoomContentItem* row = ref.Get(); row && row->gameObject().ActiveSelf()) {
            // Switched off so that the next Set finds row 0 off and turning it on announces the
            // new selection.
            if (Engine::Toggle* toggle = row->Toggle()) toggle->SetIsOn(false);
            row->Disable();
        }
    // Lets the next enabling fill the list again.
    _isLoaded = false;
}

}  // namespace Game::UI::Windows::Rooms
