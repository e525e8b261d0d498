// Reads the cipher settings from the environment over the shipped defaults.
#include "Saving/CipherSettings.h"

#include <cstdlib>

#include "engine/System/Log.h"

namespace Kelbo::Saving {

namespace {

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

CipherSettings CipherSettings::FromEnvironment() {
    CipherSettings settings;
    if (const char* value = NonEmptyEnv("STATION_SAVE_PASSWORD")) settings.password = value;
    if (const char* value = NonEmptyEnv("STATION_SAVE_SALT")) settings.SaltKey = value;
    if (const char* value = NonEmptyEnv("STATION_SAVE_IV")) {
        std::string iv = value;
        // The value itself stays out of the log.
        if (iv.size() == VIKeyLength)
            settings.VIKey = iv;
        else
            Engine::Log::Warning("STATION_SAVE_IV must be ", VIKeyLength, " bytes (it has ", iv.size(),
                              "); the save cipher keeps its default");
    }
    return settings;
}

}  // namespace Kelbo::Saving
