// The fill level of one vending machine or rubbish bin; the scene fills it a unit at a time and empties it.
#pragma once

#include "Game/Core/World/Fillable/Data/FillableConfig.h"
#include "Game/Core/World/Fillable/Data/FillableStateData.h"
#include "Kelbo/Common/Progress/IntProgress.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Fillable {

class FillableState {
public:
    // The level is clamped to [0, Volume]. The configuration is shared, not owned, and must outlive the state.
    FillableState(int id, int level, const Data::FillableConfig& config);
    FillableState(const FillableState&) = delete;
    FillableState& operator=(const FillableState&) = delete;

    // Raised by a non-silent Clear with the units that were in it (also 0).
    Engine::Event<int> Cleared;

    int Id() const { return _id; }
    // From 0 to Volume; full at Volume.
    Kelbo::Common::Progress::IntProgress& Progress() { return _progress; }
    const Kelbo::Common::Progress::IntProgress& Progress() const { return _progress; }
    const Data::FillableConfig& Config() const { return *_config; }

    // Empties it; unless silent, raises Cleared with the level it had.
    void Clear(bool isSilent);
    Data::FillableStateData GetStateData() const;

private:
    int _id = 0;
    Kelbo::Common::Progress::IntProgress _progress;
    const Data::FillableConfig* _config = nullptr;
};

}  // namespace Game::Core::World::Fillable
