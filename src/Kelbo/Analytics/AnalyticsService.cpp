// Analytics events through the platform's analytics service.
#include "Kelbo/Analytics/AnalyticsService.h"

#include "engine/Services/IAnalytics.h"
#include "engine/Services/Services.h"

namespace Kelbo::Analytics {

void AnalyticsService::Track(const std::string& eventName) { Engine::Services::Analytics().LogEvent(eventName, eventName, 1); }

}  // namespace Kelbo::Analytics
