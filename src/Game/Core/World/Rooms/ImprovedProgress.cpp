// How far a room is upgraded.
#include "Game/Core/World/Rooms/ImprovedProgress.h"

#include "Kelbo/Common/WrappingMath.h"

namespace Game::Core::World::Rooms {

using Game::Improved::ImprovedState;
using Kelbo::Common::WrapAdd;
using Kelbo::Common::WrapMul;

// Turns the levels of the added objects into points and a ratio. Add subscribes to each object's
// level and recomputes at once, and every later level change recomputes over the whole list. The
// destructor unsubscribes from the same list, so an object must stay alive until then.
ImprovedProgress::ImprovedProgress() = default;

ImprovedProgress::~ImprovedProgress() {
    for (ImprovedState* object : _objects)
        object->Upgradable().Level().ValueChanged().Remove(this, &ImprovedProgress::OnLevelChanged);
}

ImprovedProgress& ImprovedProgress::Add(const std::vector<ImprovedState*>& objects) {
    for (ImprovedState* object : objects) {
        object->Upgradable().Level().ValueChanged().Add(this, &ImprovedProgress::OnLevelChanged);
        _objects.push_back(object);
    }
    Recalculate();
    return *this;
}

ImprovedProgress& ImprovedProgress::Add(ImprovedState* object) { return Add(std::vector<ImprovedState*>{object}); }

std::pair<double, double> ImprovedProgress::GetValues() const {
    return {static_cast<double>(_current.Value()), static_cast<double>(_maximum)};
}

void ImprovedProgress::OnLevelChanged(int) { Recalculate(); }

void ImprovedProgress::Recalculate() {
    int levels = 0;
    int maximumLevels = 0;
    for (const ImprovedState* object : _objects) {
        levels = WrapAdd(levels, object->LevelValue());
        // Maximum levels are read afresh here, but only a level change or an Add leads here.
        maximumLevels = WrapAdd(maximumLevels, object->Upgradable().Level().MaxValue().Value());
    }
    // Levels 2 and 3 with maximums of 4 and 6 give 25 of 50 points, a ratio of 0.5. The maximum is
    // stored before the current points, so GetValues already pairs the two when _current changes.
    _maximum = WrapMul(maximumLevels, _multiplier);
    _current.Set(WrapMul(levels, _multiplier));
    // A room with nothing to count is not upgraded at all rather than 0 / 0.
    _value = _maximum != 0 ? static_cast<double>(_current.Value()) / static_cast<double>(_maximum) : 0.0;
    _valueChanged.Raise(_value);
}

}  // namespace Game::Core::World::Rooms
