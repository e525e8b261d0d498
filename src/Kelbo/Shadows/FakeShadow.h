// Marks a picture that stands in for a shadow.
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::Shadows {

class FakeShadow : public Engine::Component {};

}  // namespace Kelbo::Shadows
