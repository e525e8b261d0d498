// No cloud: loads answer AuthenticationError at once, saves and sign-in changes are ignored.
#include "Saving/EmptyCloudSaveLoad.h"

namespace Kelbo::Saving {

void EmptyCloudSaveLoad::SetState(bool) {}

void EmptyCloudSaveLoad::Load() { _loaded.Raise(SaveLoadState::AuthenticationError, std::string()); }

void EmptyCloudSaveLoad::Save(const std::string&) {}

}  // namespace Kelbo::Saving
