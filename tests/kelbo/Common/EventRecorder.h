// Test helper: records the events it listens to as "Name(arg,arg)" lines, in the order they are raised.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/Core/Event.h"

namespace KelboTests {

class EventRecorder {
public:
    template <class... Args>
    void Listen(Engine::Sink<Args...>& event, const std::string& name) {
        event.Add([this, name](Args... args) {
            std::ostringstream line;
            line << std::boolalpha << name << "(";
            const char* separator = "";
            ((line << separator << args, separator = ","), ...);
            line << ")";
            lines.push_back(line.str());
        });
    }

    // Returns what was recorded since the last call and starts afresh.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(lines);
        return taken;
    }

    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

}  // namespace KelboTests
