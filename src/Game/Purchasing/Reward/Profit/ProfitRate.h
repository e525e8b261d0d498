// The station's money per world hour as the money bonus, offline earnings and daily targets count it.
#pragma once

namespace Game::Purchasing::Reward::Profit {

struct ProfitRateInputs {
    double RoomsProfitPerHour = 0.0;
    // Services per world hour of the tickets room: how many visitors the station lets in.
    double EntranceFlow = 0.0;
    // Passengers per world hour that the open routes carry, and the tickets they pay.
    double PassangersPerHour = 0.0;
    double DeptProfitPerHour = 0.0;
    // The temporary money factor already inside both profits, taken out again; 1 when none runs.
    double BonusFactor = 1.0;
};

// Rooms plus the departure income scaled by min(entrance flow / passengers, 1), divided by the bonus factor.
// With no passengers the departure term is skipped (there is no ticket income to scale), so 0 / 0 never arises;
// a rate that is still not finite, or below the floor, reads as the floor.
double ProfitRate(const ProfitRateInputs& inputs, double floor);

}  // namespace Game::Purchasing::Reward::Profit
