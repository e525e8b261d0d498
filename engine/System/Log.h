// Logger: every line goes to stderr and, once a file is opened, to the log file in the data folder.
#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace Engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

class Log {
public:
    static void Write(LogLevel level, const std::string& message);
    // Each streams its arguments into one message: Log::Warning("room ", id, " missing").
    template <class... Parts>
    static void Info(const Parts&... parts) { Write(LogLevel::Info, Concat(parts...)); }
    template <class... Parts>
    static void Warning(const Parts&... parts) { Write(LogLevel::Warning, Concat(parts...)); }
    template <class... Parts>
    static void Error(const Parts&... parts) { Write(LogLevel::Error, Concat(parts...)); }

    template <class... Parts>
    static std::string Concat(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }

    // Appends to this file from now on (empty path closes it).
    static void OpenFile(const std::string& path);
    // Lines below this level are not printed to stderr (the file still gets everything).
    static void SetConsoleLevel(LogLevel level);
    // Tests capture lines here; an empty function removes the sink.
    static void SetSink(std::function<void(LogLevel, const std::string&)> sink);
};

}  // namespace Engine
