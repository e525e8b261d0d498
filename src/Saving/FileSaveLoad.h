// Whole-text save files in one folder: read, atomic replace, and moving a bad file aside.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Saving/AsyncResult.h"

namespace Kelbo::Saving {

enum class FileReadStatus { Missing = 0, Read = 1, Failed = 2 };

struct FileReadResult {
    FileReadStatus Status = FileReadStatus::Missing;
    std::string Text;
    // Why the storage refused the file (Failed only).
    std::string Error;
};

class FileSaveLoad {
public:
    // In the application's persistent data folder, taken now.
    FileSaveLoad();
    explicit FileSaveLoad(std::string pathApplication);

    const std::string& PathApplication() const { return _pathApplication; }
    // The folder + "/" + the file name.
    std::string PathOf(const std::string& fileName) const;

    // The file's whole text, or nothing when it does not exist. Throws std::runtime_error when the file exists
    // but the storage refuses to read it (Read reports that without throwing).
    std::optional<std::string> Load(const std::string& fileName) const;
    // Load without the exception. Load and Save first wait for queued asynchronous work, so everything keeps
    // the call order; Read, Write and MoveAside do not, so that jobs on the worker (FileWorker) can use them.
    FileReadResult Read(const std::string& fileName) const;
    // Read on the background worker, completed on the main thread.
    std::shared_ptr<AsyncResult<FileReadResult>> LoadAsync(const std::string& fileName) const;

    // Replaces the file atomically: the text goes to a temporary file in the same folder, is flushed to the disk,
    // then renamed over the target, so at every moment the file holds either the old or the new text in full.
    // Creates the folder if needed. A failure is logged and returns false; the old file is then untouched.
    bool Save(const std::string& data, const std::string& fileName) const;
    bool Save(const std::string& data, const std::string& fileName, std::string& error) const;
    bool Write(const std::string& data, const std::string& fileName, std::string& error) const;
    // Written on the background worker, completed on the main thread.
    std::shared_ptr<AsyncResult<bool>> SaveAsync(std::string data, const std::string& fileName) const;

    // Makes targetName (in target's folder) name the very file fileName names now, so a copy already on the disk
    // is kept without writing it again: a hard link, put in place by a rename, so the name always holds a whole
    // file. False (not logged) where the file system cannot, as across devices; the caller then writes a copy.
    // Within one folder the rename is made durable by the folder's next sync (the write that follows it).
    bool KeepAs(const std::string& fileName, const FileSaveLoad& target, const std::string& targetName,
                std::string& error) const;
    // Renames the file to "<name>.damaged-N" with the first N that is free (no file is ever replaced).
    // Returns the new path, or an empty string when the file could not be moved (logged).
    std::string MoveAside(const std::string& fileName) const;
    // Copies the file to "<name>.kept-<stamp>" (with "-N" added when that exists), never replacing a file, before
    // something else takes its place. Returns the copy's path, or an empty string when it failed (logged).
    std::string KeepCopy(const std::string& fileName, const std::string& stamp) const;

private:
    std::string _pathApplication;
};

}  // namespace Kelbo::Saving
