// Observable level held under a maximum; every write is announced, also when the cap holds it.
#include "Kelbo/Common/Upgrade/Level.h"

#include <algorithm>

#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo::Common::Upgrade {

Level::Level(int value, int maxValue) : _maxValue(maxValue) { Set(value); }

void Level::Set(int value) {
    _value = std::min(value, _maxValue.Value());
    _valueChanged.Raise(_value);
}

void Level::Upgrade(int value) { Set(WrapAdd(_value, value)); }

void Level::Worsen(int value) {
    _value = std::max(WrapSub(_value, value), 0);
    _valueChanged.Raise(_value);
}

bool Level::IsMax() const { return _value == _maxValue.Value(); }

}  // namespace Kelbo::Common::Upgrade
