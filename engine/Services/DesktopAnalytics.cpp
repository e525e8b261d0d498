// Analytics as JSON Lines: one compact object per event, flushed at once so that a crash loses nothing.
#include "engine/Services/DesktopAnalytics.h"

#include <system_error>
#include <utility>

#include "engine/Core/Application.h"
#include "engine/Resources/Json.h"
#include "engine/Services/IsoTime.h"
#include "engine/System/Log.h"

namespace Engine {

DesktopAnalytics::DesktopAnalytics() : DesktopAnalytics(DefaultFile()) {}

DesktopAnalytics::DesktopAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path DesktopAnalytics::DefaultFile() {
    return std::filesystem::path(Application::PersistentDataPath()) / "analytics.jsonl";
}

void DesktopAnalytics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    if (!out_.is_open()) {
        std::error_code ec;
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
        out_.open(file_, std::ios::app | std::ios::binary);
    }
    Json line = Json::object();
    line["name"] = name;
    line["parameter"] = parameter;
    line["value"] = value;
    line["time"] = ToIsoUtc(WallClock::Now());
    // Event names are built from scene data: bad UTF-8 is replaced, never allowed to throw.
    out_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    out_.flush();
    if (!out_) {
        if (!warned_) Log::Warning("analytics: cannot write ", file_.string());
        warned_ = true;
        out_.close();
        out_.clear();
    }
}

}  // namespace Engine
