// Counter clamped to [0, target] that reports once when it fills and once when it is reset.
#include "Kelbo/Common/Progress/IntProgress.h"

#include <stdexcept>
#include <string>

#include "Kelbo/Common/WrappingMath.h"

namespace Kelbo::Common::Progress {

IntProgress::IntProgress(int current, int target) : _current(current), _target(target) { Add(0); }

void IntProgress::Add(int value) {
    if (_target < 0) throw std::invalid_argument("'0' cannot be greater than " + std::to_string(_target) + ".");
    const int sum = WrapAdd(_current, value);
    _current = sum < 0 ? 0 : (sum > _target ? _target : sum);
    if (_current == _target && !_isFull) {
        _isFull = true;
        Fulled.Raise(true);
    }
}

void IntProgress::Reset() {
    _current = 0;
    if (!_isFull) return;
    _isFull = false;
    Fulled.Raise(false);
}

}  // namespace Kelbo::Common::Progress
