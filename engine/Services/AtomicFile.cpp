// POSIX writes so that the data reach the disk before the rename makes them visible.
#include "engine/Services/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace Engine {
namespace {

// Builds errors, parses and makes temporary names, and moves whole files to and from disk. Write
// creates the missing parent folders, takes a new temporary beside the target from
// CreateTemporary, fills it with WriteAll, flushes and closes it, and only then renames it over
// the target, so readers see the old content or the new. CopyNew skips the rename and fills the
// target directly, because it refuses an existing one. The writers delete their unfinished file
// when a later step fails and report through the error string.
std::string Reason(const std::string& what, const std::filesystem::path& path, int code) {
    return what + " " + path.string() + ": " + std::strerror(code);
}

// write may take fewer bytes than asked, so the loop advances by what was accepted: of 10 bytes
// with 6 taken, data moves on by 6 and left becomes 4. Empty content succeeds without a call. The
// descriptor stays open for the caller to close, on failure too.
bool WriteAll(int fd, std::string_view content, const std::filesystem::path& path, std::string& error) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            error = Reason("cannot write", path, errno);
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool AllDigits(std::string_view text) {
    // Eighteen digits stay below the limit of a 64-bit long, so the std::stol in TemporaryProcess
    // cannot throw out of range there.
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// The process id in "<file>.<process>.<attempt>.tmp", or -1 when name is not a temporary name of file.
long TemporaryProcess(std::string_view name, std::string_view file) {
    constexpr std::string_view Suffix = ".tmp";
    // The length is checked first, so that name[file.size()] exists and at least one character is
    // left between the dot and the suffix.
    if (name.size() <= file.size() + 1 + Suffix.size() || name.substr(0, file.size()) != file ||
        name[file.size()] != '.' || name.substr(name.size() - Suffix.size()) != Suffix)
        return -1;
    // For file "a.sav" and name "a.sav.120.3.tmp" the middle is "120.3": process 120, attempt 3.
    const std::string_view middle = name.substr(file.size() + 1, name.size() - file.size() - 1 - Suffix.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos || !AllDigits(middle.substr(0, dot)) || !AllDigits(middle.substr(dot + 1)))
        return -1;
    return std::stol(std::string(middle.substr(0, dot)));
}

// Cleared once per file and process: later leftovers can only be this process's own, which it removes itself.
bool FirstTemporaryOf(const std::filesystem::path& target) {
    static std::mutex mutex;
    static std::unordered_map<std::string, pid_t> cleared;
    std::lock_guard<std::mutex> lock(mutex);
    // A new entry starts as 0, which is no caller's process id, so the first call for a target
    // gets past the test below.
    pid_t& by = cleared[target.string()];
    if (by == ::getpid()) return false;
    by = ::getpid();  // a forked child clears again
    return true;
}

}  // namespace

void AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string file = target.filename().string();
    // A bare file name has no parent path, and its temporaries lie in the working directory.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const long process = TemporaryProcess(it->path().filename().string(), file);
        // Both -1 (not a temporary name) and 0 must stop here, since kill gives those values a
        // special meaning instead of testing one process. This process's own files may still be in
        // use by another thread.
        if (process <= 0 || process == static_cast<long>(::getpid())) continue;
        // A writer still running keeps its file; one that is gone left it behind when it was killed.
        if (::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH) continue;
        ::unlink(it->path().c_str());  // a link is removed, never followed
    }
}

std::filesystem::path AtomicFile::TemporaryName(const std::filesystem::path& target, int attempt) {
    return TemporaryName(target, attempt, static_cast<long>(::getpid()));
}

std::filesystem::path AtomicFile::TemporaryName(const std::filesystem::path& target, int attempt, long process) {
    // The suffix joins the file name itself, without a separator: "d/a.sav" for process 120,
    // attempt 0 becomes "d/a.sav.120.0.tmp". TemporaryProcess parses this form, so the two must
    // change together.
    std::filesystem::path name = target;
    std::string suffix = ".";  // appended piece by piece: GCC 12 warns falsely about "." + std::string at -O2
    suffix += std::to_string(process);
    suffix += '.';
    suffix += std::to_string(attempt);
    suffix += ".tmp";
    name += suffix;
    return name;
}

int AtomicFile::CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary,
                                std::string& error) {
    if (FirstTemporaryOf(target)) RemoveStaleTemporaries(target);
    for (int attempt = 0; attempt < MaxTemporaryAttempts; ++attempt) {
        temporary = TemporaryName(target, attempt);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        // A taken name leads to the next number. Other errors, such as a missing folder, would
        // come back for each number, so they end the search.
        if (errno != EEXIST && errno != EINTR) {
            error = Reason("cannot create", temporary, errno);
            return -1;
        }
    }
    error = "cannot create a temporary file beside " + target.string() + ": every name tried exists";
    return -1;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view content, std::string& error) {
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            error = "cannot create " + path.parent_path().string() + ": " + ec.message();
            return false;
        }
    }
    std::filesystem::path temp;
    const int fd = CreateTemporary(path, temp, error);
    if (fd < 0) return false;
    if (!WriteAll(fd, content, temp, error)) {
        ::close(fd);
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The flush must come before the rename, or the new name could point at data not yet on disk.
    // Each errno is kept at once because close may overwrite the one from fsync.
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) {
        error = Reason("cannot flush", temp, synced != 0 ? synced : closed);
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot replace " + path.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool AtomicFile::CopyNew(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error) {
    std::string content;
    if (!Read(source, content)) {
        error = "cannot read " + source.string();
        return false;
    }
    // O_EXCL makes the existence check and the creation one step, so a target that appears in the
    // meantime is refused, not overwritten.
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Reason("cannot create", target, errno);
        return false;
    }
    std::error_code ec;
    if (!WriteAll(fd, content, target, error)) {
        ::close(fd);
        std::filesystem::remove(target, ec);
        return false;
    }
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (synced != 0 || closed != 0) {
        error = Reason("cannot flush", target, synced != 0 ? synced : closed);
        std::filesystem::remove(target, ec);
        return false;
    }
    return true;
}

bool AtomicFile::Read(const std::filesystem::path& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    // Assigned only after a complete read, so a failure leaves the caller's string as it was.
    content = std::move(text);
    return true;
}

}  // namespace Engine
