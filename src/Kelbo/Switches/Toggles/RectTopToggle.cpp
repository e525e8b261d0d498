// Top inset toggle.
#include "Kelbo/Switches/Toggles/RectTopToggle.h"

#include "Kelbo/Common/Extensions/RectTransformExtensions.h"

namespace Kelbo::Switches::Toggles {

void RectTopToggle::Change(bool isOn) {
    // Without a rectangle nothing happens; otherwise the mirrored value, reversal included,
    // selects the inset.
    if (Engine::RectTransform* rect = Target())
        Kelbo::Common::Extensions::RectTransformExtensions::SetTop(*rect, isOn ? _onTop : _offTop);
}

}  // namespace Kelbo::Switches::Toggles
