// The station-wide profit bonus, multiplied into every ticket price and the profit of rooms paid by period or service.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Game/Data/BonusType.h"
#include "Kelbo/Boosters/Common/IBooster.h"
#include "Kelbo/Boosters/Groups/MixedBoosterGroup.h"
#include "Kelbo/Common/Singleton.h"
#include "Kelbo/Common/Values/IValue.h"

namespace Game::Core::World::Departure {
class DeptPointStateCollection;
}
namespace Game::Core::World::Rooms {
class RoomStateCollection;
}

namespace Game::Core {

class GlobalBonuses : public Kelbo::Common::Singleton<GlobalBonuses> {
public:
    // Built once, last of the game state, over the business state's departure points and rooms; registers itself as
    // the instance. It must be destroyed before them: it takes its factor back out of their groups when it goes.
    GlobalBonuses(World::Departure::DeptPointStateCollection& deptPoints, World::Rooms::RoomStateCollection& rooms);
    ~GlobalBonuses();
    GlobalBonuses(const GlobalBonuses&) = delete;
    GlobalBonuses& operator=(const GlobalBonuses&) = delete;

    // (1 + the active members of the folding part) x (the product of the active members of the multiplying part).
    Kelbo::Common::Values::IValue<double>& ProfitBonus() { return *_profitBonus; }
    const Kelbo::Common::Values::IValue<double>& ProfitBonus() const { return *_profitBonus; }

    // A Profit booster joins the multiplying part; other types are ignored. Not owned: it must outlive this object,
    // which lets go of it when destroyed.
    void MultiplyBoosterDispatch(Kelbo::Boosters::Common::IBooster<>* booster, Game::Data::BonusType type);
    // The same for the folding part.
    void FoldingBoosterDispatch(Kelbo::Boosters::Common::IBooster<>* booster, Game::Data::BonusType type);

private:
    std::unique_ptr<Kelbo::Boosters::Groups::MixedBoosterGroup> _profitBonus;
    // The groups the factor was added to, so that it can leave them.
    std::vector<Kelbo::Boosters::Groups::IBoosterGroup*> _boosted;
    // What joined the factor's own parts, each with the part it joined, so that they stop calling it.
    std::vector<std::pair<Kelbo::Boosters::Groups::IBoosterGroup*, Kelbo::Boosters::Common::IBooster<>*>> _dispatched;
};

}  // namespace Game::Core
