// Alpha toggle.
#include "Kelbo/Switches/Toggles/AlphaToggle.h"

#include "Kelbo/Common/Extensions/RectTransformExtensions.h"
#include "engine/Core/GameObject.h"

namespace Kelbo::Switches::Toggles {

void AlphaToggle::Awake() { Target(); }

// Looks the graphic up on first use and keeps it. While none is found, each call searches again,
// so Change does not depend on Awake having run first.
Engine::Graphic* AlphaToggle::Target() {
    if (!_graphic) _graphic = GetComponent<Engine::Graphic>();
    return _graphic.Get();
}

void AlphaToggle::Change(bool isOn) {
    if (Engine::Graphic* graphic = Target())
        Kelbo::Common::Extensions::RectTransformExtensions::SetAlpha(*graphic, isOn ? _alphaOn : _alphaOff);
}

}  // namespace Kelbo::Switches::Toggles
