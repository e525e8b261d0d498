// The data folder's lock file and flock.
#include "engine/Services/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

DataFolderLock::~DataFolderLock() {
    Release();
}

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    Release();
    const std::filesystem::path file = folder / FileName;
    // O_NOFOLLOW: a link planted at the name must not make us create or lock some other file.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int code = errno;
        ::close(fd);
        if (code == EWOULDBLOCK)
            error = "another instance of the game is already using the data folder " + folder.string();
        else
            error = "cannot lock the data folder " + folder.string() + ": " + std::strerror(code);
        return false;
    }
    _fd = fd;
    return true;
}

void DataFolderLock::Release() {
    if (_fd < 0) return;
    ::close(_fd);  // closing the only descriptor releases the lock
    _fd = -1;
}

}  // namespace Engine
