// How far a room's service places and content items are upgraded: 5 points per level over the possible points.
#pragma once

#include <utility>
#include <vector>

#include "Game/Improved/ImprovedState.h"
#include "Kelbo/Common/Values/IValue.h"
#include "Kelbo/Common/Values/IntValue.h"

namespace Game::Core::World::Rooms {

class ImprovedProgress : public virtual Kelbo::Common::Values::IValue<double> {
public:
    ImprovedProgress();
    ~ImprovedProgress() override;
    ImprovedProgress(const ImprovedProgress&) = delete;
    ImprovedProgress& operator=(const ImprovedProgress&) = delete;

    Engine::Sink<double>& ValueChanged() override { return _valueChanged; }
    // current / maximum; 0 when there is nothing to count.
    double Value() const override { return _value; }
    // 5 x the sum of the counted levels: the points the room's bonus purchases ask for.
    Kelbo::Common::Values::IntValue& Current() { return _current; }
    const Kelbo::Common::Values::IntValue& Current() const { return _current; }

    // The objects are not owned and must outlive the progress. Each returns this progress.
    ImprovedProgress& Add(const std::vector<Game::Improved::ImprovedState*>& objects);
    ImprovedProgress& Add(Game::Improved::ImprovedState* object);
    // (current, maximum).
    std::pair<double, double> GetValues() const;

private:
    static constexpr int _multiplier = 5;

    void OnLevelChanged(int level);
    void Recalculate();

    Engine::Event<double> _valueChanged;
    double _value = 0.0;
    Kelbo::Common::Values::IntValue _current{0};
    int _maximum = 0;
    std::vector<Game::Improved::ImprovedState*> _objects;
};

}  // namespace Game::Core::World::Rooms
