// The bonus items tab of the room window: one row per bonus item of the room, made from the row template and
// reused for every room.
#pragma once

#include <vector>

#include "Game/Core/World/Rooms/BonusContent/BonusContentState.h"
#include "Game/Core/World/Rooms/ImprovedProgress.h"
#include "Game/UI/Windows/Rooms/BonusImprovedItem.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Scenes/SceneTemplate.h"

namespace Game::UI::Windows::Rooms {

class BonusContentTab : public Engine::Component {
public:
    static constexpr int StartItems = 10;

    // Scene data.
    void SetEmptySwitch(Kelbo::Switches::Common::Switch* s) { _emptySwitch = s; }
    void SetImprovedItemTemplate(Engine::SceneTemplate itemTemplate) {
        _improvedItemTemplate = std::move(itemTemplate);
    }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    // The money the rows pay with; the game's money when none is given before Init.
    void SetMoney(Kelbo::Common::Currency::ICurrency<double>* money) { _money = money; }

    // Makes the first rows. A template without a BonusImprovedItem fails naming it.
    void Init();
    void Set(Game::Core::World::Rooms::BonusContent::BonusContentState& bonusContent,
             Game::Core::World::Rooms::ImprovedProgress& progress);

    const std::vector<Engine::Ref<BonusImprovedItem>>& Items() const { return _items; }

private:
    BonusImprovedItem* CreateItem();

    Engine::Ref<Kelbo::Switches::Common::Switch> _emptySwitch;
    Engine::SceneTemplate _improvedItemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Kelbo::Common::Currency::ICurrency<double>* _money = nullptr;
    std::vector<Engine::Ref<BonusImprovedItem>> _items;
};

}  // namespace Game::UI::Windows::Rooms
