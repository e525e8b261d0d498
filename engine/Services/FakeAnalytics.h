// Recording analytics for tests: the events in the order they were logged.
#pragma once

#include <string>
#include <vector>

#include "engine/Services/IAnalytics.h"

namespace Engine {

class FakeAnalytics : public IAnalytics {
public:
    struct Entry {
        std::string name;
        std::string parameter;
        int value = 0;
        bool operator==(const Entry&) const = default;
    };

    void LogEvent(const std::string& name, const std::string& parameter, int value) override {
        events_.push_back({name, parameter, value});
    }
    const std::vector<Entry>& Events() const { return events_; }
    void Clear() { events_.clear(); }

private:
    std::vector<Entry> events_;
};

}  // namespace Engine
