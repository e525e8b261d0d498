// The cloud copy of a build without game services: every load answers that nobody is signed in.
#pragma once

#include <string>

#include "Saving/ICloudSaveLoad.h"

namespace Kelbo::Saving {

class EmptyCloudSaveLoad : public ICloudSaveLoad {
public:
    Engine::Sink<SaveLoadState>& Saved() override { return _saved; }
    Engine::Sink<SaveLoadState, std::string>& Loaded() override { return _loaded; }

    void SetState(bool isActive) override;
    void Load() override;
    void Save(const std::string& data) override;

private:
    Engine::Event<SaveLoadState> _saved;
    Engine::Event<SaveLoadState, std::string> _loaded;
};

}  // namespace Kelbo::Saving
