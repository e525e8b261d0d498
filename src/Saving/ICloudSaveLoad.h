// The cloud copy of the save as the save flow sees it: one plain-JSON text, loaded and saved with a state.
#pragma once

#include <string>

#include "Saving/SaveLoadState.h"
#include "engine/Core/Event.h"

namespace Kelbo::Saving {

class ICloudSaveLoad {
public:
    virtual ~ICloudSaveLoad() = default;

    virtual Engine::Sink<SaveLoadState>& Saved() = 0;
    // Raised once per Load; the text is empty unless the state is Success.
    virtual Engine::Sink<SaveLoadState, std::string>& Loaded() = 0;

    // Whether the player is signed in, so the copy can be reached.
    virtual void SetState(bool isActive) = 0;
    virtual void Load() = 0;
    virtual void Save(const std::string& data) = 0;
};

}  // namespace Kelbo::Saving
