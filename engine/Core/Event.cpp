// Token source for lambda handlers.
#include "engine/Core/Event.h"

namespace Engine {

std::uint64_t NextEventToken() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace Engine
