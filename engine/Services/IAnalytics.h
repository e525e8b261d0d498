// Analytics service of the phone platform: named events with one integer parameter.
#pragma once

#include <string>

namespace Engine {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;
};

}  // namespace Engine
