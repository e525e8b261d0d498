// Time accessors over the current runtime.
#include "engine/Core/Time.h"

#include "engine/Core/Runtime.h"

namespace Engine {
namespace {
const TimeState& State() {
    // Static, so the returned reference stays valid. With no current runtime, every accessor reads
    // these defaults and returns zero.
    static const TimeState none{};
    Runtime* r = Runtime::Current();
    return r ? r->GetTime() : none;
}
}  // namespace

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::TimeSinceStart() { return State().time; }
double Time::RealtimeSinceStartup() { return State().realtime; }
std::int64_t Time::FrameCount() { return State().frameCount; }

}  // namespace Engine
