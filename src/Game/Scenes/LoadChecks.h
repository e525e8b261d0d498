// Small rules the scene registrations check once a load has bound every field.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Scenes/ComponentRegistry.h"

namespace Game::Scenes::LoadChecks {

using Fault = std::optional<Engine::ComponentFault>;

inline Fault Missing(const char* field, const void* value, const char* what) {
    if (value) return std::nullopt;
    return Engine::ComponentFault{field, std::string("needs ") + what};
}

// A list that is walked: it must hold something, and nothing missing.
template <class T>
Fault NoneMissing(const char* field, const std::vector<T*>& items, const char* what) {
    if (items.empty()) return Engine::ComponentFault{field, std::string("needs at least one ") + what};
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!items[i])
            return Engine::ComponentFault{std::string(field) + "[" + std::to_string(i) + "]", "is no reference"};
    return std::nullopt;
}

// The first fault of several, in order.
template <class... Faults>
Fault First(Faults... faults) {
    Fault found;
    ((found = found ? found : faults), ...);
    return found;
}

}  // namespace Game::Scenes::LoadChecks
