// One running game per data folder: an advisory lock on a file in the folder, held while this object lives.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// flock(2) on "<folder>/station.lock". The lock belongs to the open file, so it is released when the process
// ends however it ends, and a second holder in the same process is refused like another process would be.
class DataFolderLock {
public:
    static constexpr const char* FileName = "station.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock without waiting. False with error set when another holder has it (the message names the
    // folder) or the lock file cannot be opened.
    bool Acquire(const std::filesystem::path& folder, std::string& error);
    bool IsHeld() const { return _fd >= 0; }
    void Release();

private:
    int _fd = -1;
};

}  // namespace Engine
