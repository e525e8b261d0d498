// The profit of a room's content, with the heading, icon and pattern of its profit type.
#pragma once

#include <string>
#include <vector>

#include "Game/Core/World/Rooms/Content/RoomContentState.h"
#include "Game/Improved/Data/ImprovedBonusType.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"

namespace Game::UI::Windows::Rooms {

// How one profit type is shown (scene data).
struct BonusData {
    Game::Improved::Data::ImprovedBonusType BonusType = Game::Improved::Data::ImprovedBonusType::Null;
    std::string Icon;        // sprite name
    std::string HeadName;    // localization key
    std::string ProfitName;  // localization key of the value's pattern
};

class RoomProfitDisplay : public Engine::Component {
public:
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetHeadDisplay(Kelbo::Localization::Localized::LocalizedTmp* head) { _headDisplay = head; }
    void SetProfitDisplay(Kelbo::Localization::Localized::FormattedLocalizedTmp* profit) { _profitDisplay = profit; }
    void SetBonusDataCollection(std::vector<BonusData> data) { _bonusDataCollection = std::move(data); }

    // The content must outlive the binding.
    void Set(Game::Core::World::Rooms::Content::RoomContentState* content);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(double value);

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Kelbo::Localization::Localized::LocalizedTmp> _headDisplay;
    Engine::Ref<Kelbo::Localization::Localized::FormattedLocalizedTmp> _profitDisplay;
    std::vector<BonusData> _bonusDataCollection;
    Game::Core::World::Rooms::Content::RoomContentState* _contentState = nullptr;
    Engine::ScopedConnection<double> _valueChanged;
};

}  // namespace Game::UI::Windows::Rooms
