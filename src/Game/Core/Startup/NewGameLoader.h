// Stands in for the save loader of the preload scene until saves are read: starts every run as a new game by
// handing GameInfo an all-zero record.
#pragma once

#include "engine/Core/Component.h"

namespace Game::Core::Startup {

class NewGameLoader : public Engine::Component {
public:
    // On the first frame, as the save loader answers after its waits: GameInfo.Init with an all-zero record.
    // A bad configuration asset stops the start with its Engine::ResourceError.
    void Start() override;
};

}  // namespace Game::Core::Startup
