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

    // Creates a new, empty temporary file beside target and returns its descriptor (-1 with error set on
    // failure). The name is "<target>.<pid>.<n>.tmp" with the first n from 0 that does not exist yet; it is
    // created with O_EXCL | O_NOFOLLOW, so two writers never share one and a link planted there is never followed.
    static int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary,
                               std::string& error);
    // The name CreateTemporary tries at attempt n for this process, n below MaxTemporaryAttempts.
    static std::filesystem::path TemporaryName(const std::filesystem::path& target, int attempt);
    // The same for another process (by its id).
    static std::filesystem::path TemporaryName(const std::filesystem::path& target, int attempt, long process);
    // Removes the temporary files beside target that writers which are no longer running left behind (killed
    // in the middle of a write). The first temporary file of a target in each process does this first.
    static void RemoveStaleTemporaries(const std::filesystem::path& target);
    // Enough for every writer of one process racing on one file; more means something keeps planting names.
    static constexpr int MaxTemporaryAttempts = 64;
    // Copies source to a new file target (never replacing one); false with error set on failure.
    static bool CopyNew(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error);
};

}  // namespace Engine
