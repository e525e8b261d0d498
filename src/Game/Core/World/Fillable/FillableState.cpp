// The fill level of one vending machine or rubbish bin.
#include "Game/Core/World/Fillable/FillableState.h"

namespace Game::Core::World::Fillable {

FillableState::FillableState(int id, int level, const Data::FillableConfig& config)
    : _id(id), _progress(level, config.Volume), _config(&config) {}

void FillableState::Clear(bool isSilent) {
    const int units = _progress.Current();
    _progress.Reset();
    if (!isSilent) Cleared.Raise(units);
}

Data::FillableStateData FillableState::GetStateData() const {
    Data::FillableStateData data;
    data.Id = _id;
    data.Progress = _progress.Current();
    return data;
}

}  // namespace Game::Core::World::Fillable
