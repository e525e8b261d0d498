// Starts the background music when created, unless it is already playing.
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::AudioSource {

class MusicLauncher : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Kelbo::AudioSource
