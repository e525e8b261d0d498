// Whole-file reads and crash-safe writes (temporary file, flush to disk, rename over the target).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class AtomicFile {
public:
    // Replaces path with content; on failure the old file is untouched and error says why.
    static bool Write(const std::filesystem::path& path, std::string_view content, std::string& error);
    // False when the file is missing or cannot be read.
    static bool Read(const std::filesystem::path& path, std::string& content);
};

}  // namespace Engine
