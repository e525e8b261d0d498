// One save record type bound to one save file: JSON, enciphered, written atomically, read back safely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "Saving/AesEncryption.h"
#include "Saving/AsyncResult.h"
#include "Saving/FileSaveLoad.h"
#include "Saving/FileWorker.h"
#include "Saving/LoadResult.h"
#include "engine/Resources/Json.h"
#include "engine/System/Log.h"
#include "engine/System/MainThread.h"

namespace Kelbo::Saving {

// T is any record with ENGINE_JSON_RECORD. Nothing here throws: a record that cannot be written reports false,
// a file that cannot be used loads as the all-zero T (logged, and the file moved aside so it is never lost).
// Synchronous and asynchronous calls on the same files take effect in the order they were made. The
// asynchronous forms do their file work, deciphering and JSON reading of a load on the background worker and
// complete on the main thread; the record never touches game state there.
template <class T>
class LocalSaveLoad {
public:
    // In the application's persistent data folder.
    explicit LocalSaveLoad(std::string fileName) : _fileName(std::move(fileName)) {}
    LocalSaveLoad(std::string fileName, FileSaveLoad source)
        : _fileName(std::move(fileName)), _source(std::move(source)) {}

    const std::string& FileName() const { return _fileName; }
    const FileSaveLoad& Source() const { return _source; }
    std::string Path() const { return _source.PathOf(_fileName); }

    // Replaces the file with data; false (logged) when it could not be written, the old file then untouched.
    bool Save(const T& data) const {
        std::string text;
        if (!Encode(data, Path(), text)) return false;
        return _source.Save(text, _fileName);
    }

    // The same, and the copy being replaced, when it still loads, first becomes backup's file, so the backup
    // is always the previous good save. A copy that no longer loads is moved aside instead. A failed backup
    // write is logged and does not stop the save.
    bool Save(const T& data, const LocalSaveLoad& backup) const {
        std::string text;
        if (!Encode(data, Path(), text)) return false;
        FileWorker::WaitIdle();
        return WriteKeepingBackup(_source, _fileName, backup._source, backup._fileName, text);
    }

    // Enciphered now, written on the background worker.
    std::shared_ptr<AsyncResult<bool>> SaveAsync(const T& data) const {
        std::string text;
        if (!Encode(data, Path(), text)) return Finished(false);
        return _source.SaveAsync(std::move(text), _fileName);
    }

    std::shared_ptr<AsyncResult<bool>> SaveAsync(const T& data, const LocalSaveLoad& backup) const {
        std::string text;
        if (!Encode(data, Path(), text)) return Finished(false);
        auto operation = std::make_shared<AsyncResult<bool>>();
        FileWorker::Enqueue([source = _source, fileName = _fileName, backupSource = backup._source,
                             backupFileName = backup._fileName, text = std::move(text), operation] {
            bool saved = WriteKeepingBackup(source, fileName, backupSource, backupFileName, text);
            Engine::MainThread::Post([operation, saved] { operation->Complete(saved); });
        });
        return operation;
    }

    // The record, or the all-zero record when the file is missing or damaged.
    T Load() const { return LoadWithStatus().Data; }

    // The record with what was found; a damaged file is moved aside and logged with the reason.
    LoadResult<T> LoadWithStatus() const {
        FileWorker::WaitIdle();
        return Interpret(_source, _fileName, _source.Read(_fileName));
    }

    std::shared_ptr<AsyncResult<LoadResult<T>>> LoadAsync() const {
        auto operation = std::make_shared<AsyncResult<LoadResult<T>>>();
        FileWorker::Enqueue([source = _source, fileName = _fileName, operation] {
            LoadResult<T> result = Interpret(source, fileName, source.Read(fileName));
            Engine::MainThread::Post(
                [operation, result = std::move(result)]() mutable { operation->Complete(std::move(result)); });
        });
        return operation;
    }

    // Deciphers text and reads it as a T; on failure data is untouched and reason says which step failed. A copy
    // is usable only when it deciphers, parses within the nesting limit, every number fits its field and, when
    // T's namespace declares CheckSavedRecord(json, record, reason), that check passes too (required sections,
    // values the game cannot hold).
    static bool TryDecode(const std::string& text, T& data, std::string& reason) {
        bool undeciphered = false;
        return TryDecode(text, data, reason, undeciphered);
    }

    // The same; undeciphered tells a cipher text that deciphered to no JSON text at all (what another key or
    // initialisation vector gives) from a record that deciphered but is not usable and from a text that is no
    // cipher text.
    static bool TryDecode(const std::string& text, T& data, std::string& reason, bool& undeciphered) {
        undeciphered = false;
        std::string why;
        std::optional<std::string> plain = AesEncryption::Decrypt(text, why);
        if (!plain) {
            reason = "failed to decode: " + why;
            return false;
        }
        try {
            const Engine::Json json = Engine::ParseJson(*plain, "save record");
            T record = json.template get<T>();
            if constexpr (requires { CheckSavedRecord(json, record, why); }) {
                if (!CheckSavedRecord(json, record, why)) {
                    reason = "not a usable record: " + Printable(why);
                    return false;
                }
            }
            data = std::move(record);
            return true;
        } catch (const Engine::JsonError& e) {
            undeciphered = !LooksLikeJson(*plain);
            reason = "failed to parse: " + Printable(e.what());
            return false;
        } catch (const std::exception& e) {
            reason = "failed to parse: " + Printable(e.what());  // a value that does not fit its field
            return false;
        }
    }

private:
    static bool Encode(const T& data, const std::string& path, std::string& text) {
        try {
            text = AesEncryption::Encrypt(Engine::ToJsonText(data));
            return true;
        } catch (const std::exception& e) {
            Engine::Log::Error("could not encode the save record for ", path, ": ", e.what());
            return false;
        }
    }

    static std::shared_ptr<AsyncResult<bool>> Finished(bool result) {
        auto operation = std::make_shared<AsyncResult<bool>>();
        Engine::MainThread::Post([operation, result] { operation->Complete(result); });
        return operation;
    }

    // Deciphered with the wrong key, a record is random bytes; with the right one it opens an object.
    static bool LooksLikeJson(const std::string& plain) {
        for (char c : plain) {
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
            return c == '{';
        }
        return false;
    }

    // Parser messages may quote deciphered garbage: keep the log line printable and short.
    static std::string Printable(const std::string& text) {
        constexpr std::size_t MaxLength = 240;
        std::string out;
        for (char c : text) {
            if (out.size() >= MaxLength) {
                out += "...";
                break;
            }
            unsigned char u = static_cast<unsigned char>(c);
            out.push_back(u >= 0x20 && u < 0x7F ? c : '?');
        }
        return out;
    }

    static LoadResult<T> Interpret(const FileSaveLoad& source, const std::string& fileName,
                                   const FileReadResult& read) {
        LoadResult<T> result;
        switch (read.Status) {
            case FileReadStatus::Missing: return result;
            case FileReadStatus::Failed: result.Reason = "the storage refused to read it: " + read.Error; break;
            case FileReadStatus::Read:
                if (TryDecode(read.Text, result.Data, result.Reason, result.Undeciphered)) {
                    result.Status = LoadStatus::Loaded;
                    result.Reason.clear();
                    RememberWrite(source.PathOf(fileName), &read.Text);  // the first save need not read it again
                    return result;
                }
                break;
        }
        result.Status = LoadStatus::Damaged;
        result.MovedTo = source.MoveAside(fileName);
        Engine::Log::Warning("save file ", source.PathOf(fileName), " did not load (", result.Reason, "); ",
                          result.MovedTo.empty() ? std::string("it could not be moved aside")
                                                 : "moved aside to " + result.MovedTo,
                          "; using an empty record");
        return result;
    }

    // The text this process last wrote to or loaded from each file, so that a save need not decipher and parse
    // the copy it replaces to know it is good: the file is compared with it instead, and only a file that differs
    // (written by someone else) is checked in full.
    static std::mutex& WrittenMutex() {
        static std::mutex mutex;
        return mutex;
    }
    // Per file: the cipher settings' generation and the text written under them.
    static std::unordered_map<std::string, std::pair<std::uint64_t, std::string>>& Written() {
        static std::unordered_map<std::string, std::pair<std::uint64_t, std::string>> written;
        return written;
    }
    static bool IsOwnWrite(const std::string& path, const std::string& text) {
        const std::uint64_t generation = AesEncryption::SettingsGeneration();
        std::lock_guard<std::mutex> lock(WrittenMutex());
        auto it = Written().find(path);
        return it != Written().end() && it->second.first == generation && it->second.second == text;
    }
    static void RememberWrite(const std::string& path, const std::string* text) {
        const std::uint64_t generation = AesEncryption::SettingsGeneration();
        std::lock_guard<std::mutex> lock(WrittenMutex());
        if (text)
            Written()[path] = {generation, *text};
        else
            Written().erase(path);
    }

    static bool WriteKeepingBackup(const FileSaveLoad& source, const std::string& fileName,
                                   const FileSaveLoad& backupSource, const std::string& backupFileName,
                                   const std::string& text) {
        const std::string path = source.PathOf(fileName);
        const std::string backupPath = backupSource.PathOf(backupFileName);
        FileReadResult previous = source.Read(fileName);
        std::string error;
        if (previous.Status == FileReadStatus::Read) {
            T ignored;
            std::string reason;
            if (IsOwnWrite(path, previous.Text) || TryDecode(previous.Text, ignored, reason)) {
                // The copy on the disk becomes the backup as it is; where it cannot, it is written again (a failure
                // is logged there).
                std::string linkError;
                const bool kept = source.KeepAs(fileName, backupSource, backupFileName, linkError) ||
                                  backupSource.Write(previous.Text, backupFileName, error);
                RememberWrite(backupPath, kept ? &previous.Text : nullptr);
            } else {
                Engine::Log::Warning("save file ", path, " is damaged (", reason,
                                     "); it is moved aside, not kept as the backup");
                source.MoveAside(fileName);
            }
        } else if (previous.Status == FileReadStatus::Failed) {
            Engine::Log::Warning("save file ", path, " cannot be read (", previous.Error,
                                 "); it is moved aside, not kept as the backup");
            source.MoveAside(fileName);
        }
        const bool written = source.Write(text, fileName, error);
        RememberWrite(path, written ? &text : nullptr);
        return written;
    }

    std::string _fileName;
    FileSaveLoad _source;
};

}  // namespace Kelbo::Saving
