// How much of an absence is paid and at what rate: the base values, the saved extras and the temporary bonuses.
#pragma once

#include <memory>

#include "Game/Core/Data/OfflineEarningsStateData.h"
#include "Kelbo/Boosters/Common/Booster.h"
#include "Kelbo/Boosters/Groups/FoldingBoosterGroup.h"

namespace Game::Core {

class OfflineEarnings {
public:
    explicit OfflineEarnings(const Data::OfflineEarningsStateData& stateData);
    ~OfflineEarnings();
    OfflineEarnings(const OfflineEarnings&) = delete;
    OfflineEarnings& operator=(const OfflineEarnings&) = delete;

    // Both read 0 plus the boosters added to them (the managers add their offline seconds to the time).
    Kelbo::Boosters::Groups::FoldingBoosterGroup& TempBonusMultiplier() { return *_tempBonusMultiplier; }
    Kelbo::Boosters::Groups::FoldingBoosterGroup& TempBonusTime() { return *_tempBonusTime; }

    // The saved extra + 0.5 + the temporary bonus.
    double Multiplier() const;
    // The temporary bonus + the saved extra + 3600: the seconds of absence that are paid.
    double Time() const;

    bool IsReceived() const { return _isReceived; }
    void Receive() { _isReceived = true; }

    // Only the saved extras; the base values and the temporary bonuses are rebuilt at every start.
    Data::OfflineEarningsStateData GetStateData() const { return {_bonusMultiplier, _bonusTime}; }

private:
    static constexpr float _baseMultiplier = 0.5f;
    static constexpr int _baseTime = 3600;

    double _bonusMultiplier = 0.0;
    int _bonusTime = 0;
    std::unique_ptr<Kelbo::Boosters::Common::Booster> _multiplierBase;
    std::unique_ptr<Kelbo::Boosters::Common::Booster> _timeBase;
    std::unique_ptr<Kelbo::Boosters::Groups::FoldingBoosterGroup> _tempBonusMultiplier;
    std::unique_ptr<Kelbo::Boosters::Groups::FoldingBoosterGroup> _tempBonusTime;
    bool _isReceived = false;
};

}  // namespace Game::Core
