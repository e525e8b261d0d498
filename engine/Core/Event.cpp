// Token source for lambda handlers.
#include "engine/Core/Event.h"

#include <atomic>
#include <cstdio>

#include "engine/Core/Object.h"
#include "engine/System/Log.h"

namespace Engine {

// Supplies the non-template parts of events: unique handler ids, and the life-token helpers with
// which debug raises detect freed receivers.
std::uint64_t NextEventToken() {
    // Pre-increment makes the first token 1, leaving 0 to mean no token.
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

void ReportFreedReceiver(const void* receiver) {
    char text[32];
    // Prints only the address, since the receiver's memory is already gone.
    std::snprintf(text, sizeof text, "%p", receiver);
    Log::Error(std::string("an event was raised to a destroyed object that never unsubscribed (") + text + ")");
}

std::shared_ptr<const LifeToken> LifeOf(const Object* object) { return object->Life(); }

bool IsFreed(const LifeToken& token) { return token.freed; }

}  // namespace Engine
