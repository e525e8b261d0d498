// World bar.
#include "Kelbo/Progress/BoxProgressBar.h"

#include <algorithm>

namespace Kelbo::Progress {

void BoxProgressBar::SetFill(Engine::BoxShape* fill) {
    _fill = fill;
    // Clearing the flag makes the next Show measure the new box instead of scaling it by the old
    // one's size.
    _hasFull = false;
    _shown = 1;
}

void BoxProgressBar::SetValue(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    Show(_isReverse ? 1 - clamped : clamped);
}

void BoxProgressBar::ResetValue(float value) {
    Show(std::clamp(value, 0.0f, 1.0f));
}

void BoxProgressBar::Show(float value) {
    _shown = value;
    Engine::BoxShape* fill = _fill.Get();
    if (!fill) return;
    if (!_hasFull) {
        _fullSize = fill->Size();
        _fullCenter = fill->Center();
        _hasFull = true;
    }
    Engine::Vector3 size = _fullSize;
    size.x = _fullSize.x * value;
    Engine::Vector3 center = _fullCenter;
    // Shifting the centre by half the lost length keeps the left end still: length 4 at centre 0
    // with value 0.25 becomes length 1 at centre -1.5, so the left end stays at -2.
    center.x = _fullCenter.x - (_fullSize.x - size.x) / 2;
    fill->SetSize(size);
    fill->SetCenter(center);
}

}  // namespace Kelbo::Progress
