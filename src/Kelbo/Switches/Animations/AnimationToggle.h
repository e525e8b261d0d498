// Marks the toggles that animate their property instead of setting it.
#pragma once

#include "Kelbo/Switches/Common/KelboToggle.h"

namespace Kelbo::Switches::Animations {

class AnimationToggle : public Common::KelboToggle {
public:
    using KelboToggle::KelboToggle;
};

}  // namespace Kelbo::Switches::Animations
