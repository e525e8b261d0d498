// Keep-alive marker: when created, its scene object (with its whole tree) survives the loading of other scenes.
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::Common {

class DontDestroyOnLoad : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Kelbo::Common
