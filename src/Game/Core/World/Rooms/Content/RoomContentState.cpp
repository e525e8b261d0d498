// A room's content items and its profit.
#include "Game/Core/World/Rooms/Content/RoomContentState.h"

#include "Kelbo/Common/Values/Groups/MatchGroup/AdditionDoubleMatchGroup.h"

namespace Game::Core::World::Rooms::Content {

using Game::Improved::ImprovedState;
using Game::Improved::Data::ImprovedConfig;
using Game::Improved::Data::ImprovedStateData;
using Kelbo::Common::Values::Groups::DoubleValueGroup;
using Kelbo::Common::Values::Groups::MatchGroup::AdditionDoubleMatchGroup;

// Builds the profit from the inside out: the item bonuses go into a sum, and the profit combines
// that sum with a multiplying group that starts empty. Items follow the configs, so one without a
// saved record starts from a zero record, and a saved id that is no longer configured is dropped.
RoomContentState::RoomContentState(int visitorCount, const std::vector<ImprovedStateData>& saved,
                                   const std::vector<ImprovedConfig>& configs)
    : _visitorCount(visitorCount) {
    _sum = std::make_unique<DoubleValueGroup>(std::make_unique<AdditionDoubleMatchGroup>());
    for (const ImprovedConfig& config : configs) {
        ImprovedStateData record{config.Id, 0};
        for (const ImprovedStateData& s : saved) {
            if (s.Id == config.Id) {
                record = s;
                break;
            }
        }
        ImprovedState& item = AddItem(config.Id, std::make_unique<ImprovedState>(record, config));
        _sum->Add(&item.Bonus(), false);
    }
    // The items were added with false, and the sum is brought up to date once here, before the
    // profit is built on it.
    _sum->Recalculate();
    _multiplier = std::make_unique<Kelbo::Boosters::Groups::MultiplyBoosterGroup>();
    // The profit holds raw pointers to both parts, so they must be declared before it in the class
    // to be destroyed after it.
    _profit = std::make_unique<ProfitValue>(_sum.get(), _multiplier.get());
    // An empty room has no first item to read, so the type stays Null.
    if (Count() > 0) _profitType = begin()->Config().BonusType;
}

Data::RoomContentStateData RoomContentState::GetStateData() const {
    Data::RoomContentStateData data;
    data.VisitorCount = _visitorCount;
    for (const ImprovedState& item : *this) data.Content.push_back(item.GetStateData());
    return data;
}

}  // namespace Game::Core::World::Rooms::Content
