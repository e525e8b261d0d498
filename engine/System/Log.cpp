// Logger implementation: a mutex, stderr, an optional file and an optional test sink.
#include "engine/System/Log.h"

#include <fstream>
#include <iostream>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    LogLevel consoleLevel = LogLevel::Info;
    std::function<void(LogLevel, const std::string&)> sink;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Tag(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    LogState& s = State();
    std::function<void(LogLevel, const std::string&)> sink;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        sink = s.sink;
    }
    if (sink) sink(level, message);  // outside the lock, so a sink may log
    std::lock_guard<std::mutex> lock(s.mutex);
    if (level >= s.consoleLevel) std::cerr << "[" << Tag(level) << "] " << message << '\n';
    if (s.file.is_open()) {
        s.file << "[" << Tag(level) << "] " << message << '\n';
        s.file.flush();
    }
}

void Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.consoleLevel = level;
}

void Log::SetSink(std::function<void(LogLevel, const std::string&)> sink) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = std::move(sink);
}

}  // namespace Engine
