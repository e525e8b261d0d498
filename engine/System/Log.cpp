// Logger implementation: a mutex, stderr, an optional file and an optional test sink.
#include "engine/System/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    int file = -1;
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

// One entry is one line: line breaks and other control characters inside a message are written escaped, so that a
// message quoting a file or an error cannot split its entry or run into the next.
std::string Line(LogLevel level, const std::string& message) {
    std::string line = std::string("[") + Tag(level) + "] ";
    line.reserve(line.size() + message.size() + 1);
    static const char* hex = "0123456789abcdef";
    for (unsigned char c : message) {
        if (c == '\n') line += "\\n";
        else if (c == '\r') line += "\\r";
        else if (c == '\t') line += "\\t";
        else if (c < 0x20 || c == 0x7f) line += std::string("\\x") + hex[c >> 4] + hex[c & 15];
        else line += static_cast<char>(c);
    }
    line += '\n';
    return line;
}

// The whole line in one append, so that entries of two writers never mix within a line.
void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a full disk loses log lines, never the game
        done += static_cast<std::size_t>(n);
    }
}

// A file left with a torn last line (a crash, a full disk) gets its line ended before new entries are added.
void EndTornLine(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_size == 0) return;
    char last = '\n';
    if (::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n') WriteAll(fd, "\n");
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
    const std::string line = Line(level, message);
    if (level >= s.consoleLevel) std::cerr << line << std::flush;
    if (s.file >= 0) WriteAll(s.file, line);
}

void Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.file >= 0) ::close(s.file);
    s.file = -1;
    if (path.empty()) return;
    s.file = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (s.file >= 0) EndTornLine(s.file);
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
