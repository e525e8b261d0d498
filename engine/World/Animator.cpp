// Animator parameters.
#include "engine/World/Animator.h"

#include <cstdint>

namespace Engine {

// Folds each byte of the name into an unsigned 32-bit value that wraps on overflow; a lookup never
// inserts a key.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

bool Animator::GetBool(int id) const {
    auto it = bools_.find(id);
    return it != bools_.end() && it->second;
}

}  // namespace Engine
