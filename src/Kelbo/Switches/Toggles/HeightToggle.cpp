// Height toggle.
#include "Kelbo/Switches/Toggles/HeightToggle.h"

#include "Kelbo/Common/Extensions/RectTransformExtensions.h"

namespace Kelbo::Switches::Toggles {

void HeightToggle::Change(bool isOn) {
    // The value is already mirrored, so a reversed toggle gives _offHeight while its state is on.
    if (Engine::RectTransform* rect = Target())
        Kelbo::Common::Extensions::RectTransformExtensions::SetHeight(*rect, isOn ? _onHeight : _offHeight);
}

}  // namespace Kelbo::Switches::Toggles
