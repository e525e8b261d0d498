// Test helper: records an event without arguments as "Name()" in an EventRecorder's lines.
#pragma once

#include <string>

#include "Common/EventRecorder.h"
#include "engine/Core/Event.h"

namespace KelboTests {

inline void ListenNoArgs(EventRecorder& recorder, Engine::Sink<>& event, const std::string& name) {
    event.Add([&recorder, name] { recorder.lines.push_back(name + "()"); });
}

}  // namespace KelboTests
