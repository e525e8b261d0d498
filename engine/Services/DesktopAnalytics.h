// Desktop stand-in for analytics: every event is appended to "analytics.jsonl" in the data folder as one line
// {"name":..,"parameter":..,"value":..,"time":"<ISO-8601 UTC>"}. A failing write is logged once, never thrown.
#pragma once

#include <filesystem>
#include <fstream>

#include "engine/Services/IAnalytics.h"

namespace Engine {

class DesktopAnalytics : public IAnalytics {
public:
    DesktopAnalytics();
    explicit DesktopAnalytics(std::filesystem::path file);

    void LogEvent(const std::string& name, const std::string& parameter, int value) override;

    const std::filesystem::path& File() const { return file_; }
    static std::filesystem::path DefaultFile();

private:
    std::filesystem::path file_;
    std::ofstream out_;
    bool warned_ = false;
};

}  // namespace Engine
