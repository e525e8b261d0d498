// The one place that sends analytics: every event is a name with one integer parameter of the same name.
#pragma once

#include <string>

namespace Kelbo::Analytics {

class AnalyticsService {
public:
    // Sends eventName with the parameter eventName = 1.
    static void Track(const std::string& eventName);
};

}  // namespace Kelbo::Analytics
