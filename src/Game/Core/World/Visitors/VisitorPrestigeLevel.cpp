// A level that follows another int value in steps of ten.
#include "Game/Core/World/Visitors/VisitorPrestigeLevel.h"

namespace Game::Core::World::Visitors {

VisitorPrestigeLevel::VisitorPrestigeLevel(Kelbo::Common::Values::IValue<int>& source)
    : _source(&source), _value(source.Value() / LevelPerLevel) {
    _source->ValueChanged().Add(this, &VisitorPrestigeLevel::OnSourceChanged);
}

VisitorPrestigeLevel::~VisitorPrestigeLevel() {
    // The source outlives this object, so a subscription left behind would call into a destroyed
    // level.
    _source->ValueChanged().Remove(this, &VisitorPrestigeLevel::OnSourceChanged);
}

void VisitorPrestigeLevel::OnSourceChanged(int value) {
    const int level = value / LevelPerLevel;
    // Moves within one step of ten stay silent: 12 to 19 keeps level 1, 19 to 20 raises 2.
    if (level == _value) return;
    _value = level;
    _valueChanged.Raise(_value);
}

}  // namespace Game::Core::World::Visitors
