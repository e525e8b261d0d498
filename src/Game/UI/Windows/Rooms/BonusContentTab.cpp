// Rows of the bonus items tab.
#include "Game/UI/Windows/Rooms/BonusContentTab.h"

#include <stdexcept>
#include <string>

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"

namespace Game::UI::Windows::Rooms {

// Fills a list with bonus rows that are kept and rebound instead of destroyed. Init makes the
// first StartItems rows hidden, and Set later binds one to each item of the given room, calls
// CreateItem when they run out and hides the rest. Init must come before the first Set, as new
// rows take the money pointer it finds.
void BonusContentTab::Init() {
    if (!_money) {
        Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
        if (!info || !info->World()) throw std::logic_error("the bonus items tab needs the game state before Init");
        _money = &info->World()->Currency().Money();
    }
    for (int i = 0; i < StartItems; ++i) CreateItem();
}

BonusImprovedItem* BonusContentTab::CreateItem() {
    Engine::GameObject* row = _improvedItemTemplate.Instantiate(_parentItems.Get());
    auto* item = row->GetComponent<BonusImprovedItem>();
    if (!item)
        throw std::logic_error("the bonus row template '" + _improvedItemTemplate.Name() +
                               "' has no BonusImprovedItem");
    // Numbered, so each row has a path of its own.
    row->SetName(_improvedItemTemplate.Name() + std::to_string(_items.size()));
    // Hidden until Set binds an item, so spare rows do not show up blank.
    row->SetActive(false);
    item->Init(_money);
    _items.emplace_back(item);
    return item;
}

void BonusContentTab::Set(Game::Core::World::Rooms::BonusContent::BonusContentState& bonusContent,
                          Game::Core::World::Rooms::ImprovedProgress& progress) {
    if (auto* empty = _emptySwitch.Get()) empty->SetState(bonusContent.IsEmpty());
    std::size_t i = 0;
    for (auto& item : bonusContent) {
        // With 10 rows, a room of 12 items adds two; a following room of 3 uses rows 0 to 2 and
        // hides 3 to 11.
        BonusImprovedItem* row = i < _items.size() ? _items[i].Get() : CreateItem();
        if (row) row->Set(&item, &progress);
        ++i;
    }
    for (; i < _items.size(); ++i)
        if (BonusImprovedItem* row = _items[i].Get()) row->gameObject().SetActive(false);
}

}  // namespace Game::UI::Windows::Rooms
