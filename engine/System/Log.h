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
    static void Info(const std::string& message) { Write(LogLevel::Info, message); }
    static void Warning(const std::string& message) { Write(LogLevel::Warning, message); }
    static void Error(const std::string& message) { Write(LogLevel::Error, message); }

    // Streams its arguments into one message: Log::Warn("room ", id, " missing").
    template <class... Parts>
    static void Warn(const Parts&... parts) { Warning(Concat(parts...)); }
    template <class... Parts>
    static void Err(const Parts&... parts) { Error(Concat(parts...)); }
    template <class... Parts>
    static void Inf(const Parts&... parts) { Info(Concat(parts...)); }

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
