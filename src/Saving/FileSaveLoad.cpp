// Save files on POSIX storage: whole reads, temp-file-fsync-rename writes, moving a bad file aside.
#include "Saving/FileSaveLoad.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Saving/FileWorker.h"
#include "engine/Core/Application.h"
#include "engine/Services/AtomicFile.h"
#include "engine/System/Log.h"
#include "engine/System/MainThread.h"

namespace Kelbo::Saving {

namespace {

// One write at a time in this process, so replacements land in the order they were asked for.
std::mutex& WriteMutex() {
    // One lock for the whole process, whatever folder an instance works in. Write and KeepAs each
    // hold it throughout, and it is not recursive, so neither may call the other.
    static std::mutex mutex;
    return mutex;
}

std::string ErrnoText(int error) { return std::strerror(error); }

// Owns one open descriptor and closes it on every early return. A negative number stands for a
// failed open and is not closed; copying is deleted because two owners would close the same number
// twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    // Closes now and reports the error, which for a written file may be the first sign of a failed write.
    int Close() {
        int result = ::close(_fd);
        // Cleared even when close failed: the destructor would otherwise close the number again,
        // and by then another thread may have been given it for a file of its own.
        _fd = -1;
        return result;
    }

private:
    int _fd;
};

// write may take fewer bytes than offered, so the loop resumes at data + done: 10000 bytes taken
// at most 4096 at a time go out as 4096, 4096 and 1808. An interrupted call is repeated with
// nothing counted, and empty data succeeds without a call.
bool WriteAll(int fd, const std::string& data, std::string& error) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "write: " + ErrnoText(errno);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; some file systems cannot sync a folder, which is not an error here.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// rename that never replaces an existing file.
bool RenameNoReplace(const std::string& from, const std::string& to, int& error) {
    // The flag makes the kernel test the target and rename in one step. EINVAL or ENOSYS is taken
    // to mean that this is not supported, and only then does the two-step path below run.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    error = errno;
    if (error != EINVAL && error != ENOSYS) return false;
    // The file system has no no-replace rename: check first (a race is harmless for a single game process).
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) {
        error = EEXIST;
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    error = errno;
    return false;
}

}  // namespace

FileSaveLoad::FileSaveLoad() : _pathApplication(Engine::Application::PersistentDataPath()) {}

FileSaveLoad::FileSaveLoad(std::string pathApplication) : _pathApplication(std::move(pathApplication)) {}

std::string FileSaveLoad::PathOf(const std::string& fileName) const { return _pathApplication + "/" + fileName; }

FileReadResult FileSaveLoad::Read(const std::string& fileName) const {
    FileReadResult result;
    const std::string path = PathOf(fileName);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        // Status already starts as Missing, so a file or folder that is not there is an ordinary
        // answer without Error text; another errno becomes Failed.
        if (errno == ENOENT || errno == ENOTDIR) return result;
        result.Status = FileReadStatus::Failed;
        result.Error = ErrnoText(errno);
        return result;
    }
    char buffer[64 * 1024];
    while (true) {
        ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.Status = FileReadStatus::Failed;
            result.Error = ErrnoText(errno);
            result.Text.clear();
            return result;
        }
        if (n == 0) break;
        result.Text.append(buffer, static_cast<std::size_t>(n));
    }
    // A text editor may have added a UTF-8 byte order mark; it is not part of the text.
    if (result.Text.rfind("\xEF\xBB\xBF", 0) == 0) result.Text.erase(0, 3);
    result.Status = FileReadStatus::Read;
    return result;
}

std::optional<std::string> FileSaveLoad::Load(const std::string& fileName) const {
    FileWorker::WaitIdle();
    FileReadResult read = Read(fileName);
    switch (read.Status) {
        case FileReadStatus::Missing: return std::nullopt;
        case FileReadStatus::Read: return std::move(read.Text);
        case FileReadStatus::Failed: break;
    }
    throw std::runtime_error("cannot read " + PathOf(fileName) + ": " + read.Error);
}

std::shared_ptr<AsyncResult<FileReadResult>> FileSaveLoad::LoadAsync(const std::string& fileName) const {
    auto operation = std::make_shared<AsyncResult<FileReadResult>>();
    // The job holds its own copy of this object, so the caller may destroy the original before the
    // worker gets to it.
    FileSaveLoad source = *this;
    FileWorker::Enqueue([source, fileName, operation] {
        FileReadResult read = source.Read(fileName);
        Engine::MainThread::Post(
            [operation, read = std::move(read)]() mutable { operation->Complete(std::move(read)); });
    });
    return operation;
}

bool FileSaveLoad::Save(const std::string& data, const std::string& fileName) const {
    std::string error;
    return Save(data, fileName, error);
}

bool FileSaveLoad::Save(const std::string& data, const std::string& fileName, std::string& error) const {
    // Work queued before keeps its place: an older asynchronous save must not land after this one.
    FileWorker::WaitIdle();
    return Write(data, fileName, error);
}

bool FileSaveLoad::Write(const std::string& data, const std::string& fileName, std::string& error) const {
    std::lock_guard<std::mutex> lock(WriteMutex());
    const std::string path = PathOf(fileName);
    std::string temporary;
    // why is taken by value since one caller passes error itself, which is reassigned here. The
    // text is built from errno before the call, so unlink cannot change the reason.
    // removeTemporary stays false until temporary holds a name.
    auto fail = [&](std::string why, bool removeTemporary) {
        if (removeTemporary) ::unlink(temporary.c_str());
        error = std::move(why);
        Engine::Log::Error("could not write save file ", path, ": ", error);
        return false;
    };

    std::error_code folderError;
    // The error_code overload reports a failure without throwing, and its return value is also
    // false for a folder that already exists, so only folderError tells a failure.
    std::filesystem::create_directories(_pathApplication, folderError);
    if (folderError) return fail("cannot create the folder: " + folderError.message(), false);

    std::filesystem::path created;
    std::string createError;
    FileDescriptor file(Engine::AtomicFile::CreateTemporary(path, created, createError));
    if (file.Get() < 0) return fail(createError, false);
    temporary = created.string();
    if (!WriteAll(file.Get(), data, error)) return fail(error, true);
    // The order matters: were the rename to come before the fsync, a crash could leave the real
    // name on a file whose bytes never reached the disk. Closing before the rename lets a late
    // write error show while the old file is still in place.
    if (::fsync(file.Get()) != 0) return fail("fsync: " + ErrnoText(errno), true);
    if (file.Close() != 0) return fail("close: " + ErrnoText(errno), true);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("rename: " + ErrnoText(errno), true);
    SyncFolder(_pathApplication);
    error.clear();
    return true;
}

bool FileSaveLoad::KeepAs(const std::string& fileName, const FileSaveLoad& target, const std::string& targetName,
                          std::string& error) const {
    // Afterwards both names share one file on the disk. This works because Write never changes a
    // file in place: it renames a new one over fileName, and the kept name goes on holding the old
    // text.
    std::lock_guard<std::mutex> lock(WriteMutex());
    const std::string source = PathOf(fileName);
    const std::string path = target.PathOf(targetName);
    for (int attempt = 0; attempt < Engine::AtomicFile::MaxTemporaryAttempts; ++attempt) {
        const std::string temporary = Engine::AtomicFile::TemporaryName(path, attempt).string();
        // link never replaces a name, nor follows a link planted at it.
        if (::link(source.c_str(), temporary.c_str()) == 0) {
            if (::rename(temporary.c_str(), path.c_str()) != 0) {
                error = "rename: " + ErrnoText(errno);
                ::unlink(temporary.c_str());
                return false;
            }
            // In this folder the write that follows a kept copy syncs the folder for both renames.
            if (target._pathApplication != _pathApplication) SyncFolder(target._pathApplication);
            error.clear();
            return true;
        }
        // Only a taken name or an interrupted call is worth another attempt; EXDEV, for example,
        // would come back under every name, so the caller hears at once and can write a full copy.
        if (errno != EEXIST && errno != EINTR) {
            error = "link: " + ErrnoText(errno);
            return false;
        }
    }
    error = "every temporary name beside " + path + " exists";
    return false;
}

std::shared_ptr<AsyncResult<bool>> FileSaveLoad::SaveAsync(std::string data, const std::string& fileName) const {
    auto operation = std::make_shared<AsyncResult<bool>>();
    FileSaveLoad source = *this;
    // Calls Write, not Save: Save begins with WaitIdle, which would wait for the very job that is
    // running and never return.
    FileWorker::Enqueue([source, data = std::move(data), fileName, operation] {
        std::string error;
        bool saved = source.Write(data, fileName, error);
        Engine::MainThread::Post([operation, saved] { operation->Complete(saved); });
    });
    return operation;
}

std::string FileSaveLoad::MoveAside(const std::string& fileName) const {
    const std::string path = PathOf(fileName);
    int error = 0;
    // With .damaged-1 and .damaged-2 present, two attempts fail with EEXIST and the file becomes
    // .damaged-3. An error other than a taken name, such as the file itself being gone, ends the
    // loop, since a higher number would not help.
    for (int n = 1; n <= 1000; ++n) {
        std::string target = path + ".damaged-" + std::to_string(n);
        if (RenameNoReplace(path, target, error)) {
            SyncFolder(_pathApplication);
            return target;
        }
        if (error != EEXIST && error != ENOTEMPTY) break;
    }
    Engine::Log::Error("could not move the damaged save file ", path, " aside: ", ErrnoText(error));
    return {};
}

std::string FileSaveLoad::KeepCopy(const std::string& fileName, const std::string& stamp) const {
    const std::string path = PathOf(fileName);
    std::string error;
    for (int n = 1; n <= 1000; ++n) {
        // The first name has no number: stamp S gives .kept-S, then .kept-S-2, .kept-S-3 and so
        // on.
        std::string target = path + ".kept-" + stamp + (n == 1 ? std::string() : "-" + std::to_string(n));
        if (Engine::AtomicFile::CopyNew(path, target, error)) {
            SyncFolder(_pathApplication);
            return target;
        }
        // The failure comes back only as text, so the target is looked up instead: if it is
        // absent, the name was free and the copy failed for another reason.
        if (::access(target.c_str(), F_OK) != 0 && errno == ENOENT) break;  // not a name clash: give up
    }
    Engine::Log::Error("could not keep a copy of the save file ", path, ": ", error);
    return {};
}

}  // namespace Kelbo::Saving
