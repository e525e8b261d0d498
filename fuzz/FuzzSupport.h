// Shared pieces of the fuzz targets: quiet logging, a scratch folder for the run, whole-file helpers.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <stdlib.h>

#include "engine/Core/Application.h"
#include "engine/System/Log.h"

namespace Fuzz {

// Warnings about refused input are the expected outcome of almost every run; STATION_FUZZ_VERBOSE shows them.
inline void QuietLog() {
    const char* verbose = std::getenv("STATION_FUZZ_VERBOSE");
    Engine::Log::SetConsoleLevel(verbose && *verbose ? Engine::LogLevel::Info : Engine::LogLevel::Error);
}

// A folder under the system temp folder for the whole run, removed at exit.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / ("station-fuzz-" + name + "-XXXXXX")).string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!::mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
        _path = buffer.data();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    // Empties the folder, keeping the folder itself.
    void Clear() const {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(_path, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
    }

private:
    std::filesystem::path _path;
};

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A failed invariant: abort, so libFuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(const std::string& what) {
    Engine::Log::Error("fuzz invariant failed: ", what);
    std::abort();
}

}  // namespace Fuzz
