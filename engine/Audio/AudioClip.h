// A sound asset by name with its length; lengths come from a small registry, unknown clips get a default.
#pragma once

#include <string>

namespace Engine {

struct AudioClip {
    static constexpr float DefaultLength = 1.0f;

    std::string name;
    float length = 0;  // seconds

    // No clip: an empty name.
    bool IsEmpty() const { return name.empty(); }

    // The named clip with its registered length (DefaultLength when none was registered).
    static AudioClip Named(const std::string& name);
    // Registers the length of a clip; a length of 0 or less removes the entry.
    static void SetLength(const std::string& name, float seconds);
    static void ClearLengths();
};

}  // namespace Engine
