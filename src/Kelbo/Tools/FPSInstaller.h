// Sets the application's target frame rate when created.
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::Tools {

class FPSInstaller : public Engine::Component {
public:
    // Scene data.
    void SetCountFPS(int countFPS) { _countFPS = countFPS; }

    void Awake() override;

private:
    int _countFPS = 0;
};

}  // namespace Kelbo::Tools
