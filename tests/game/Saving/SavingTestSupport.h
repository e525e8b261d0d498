// Test helpers for save files: a scratch folder, a log recorder, a sample record and file helpers.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <stdlib.h>

#include "engine/Resources/Json.h"
#include "engine/Services/AtomicFile.h"
#include "engine/System/Log.h"
#include "engine/System/MainThread.h"

namespace SavingTests {

struct SampleItem {
    int Level = 0;
    bool operator==(const SampleItem&) const = default;
};
ENGINE_JSON_RECORD(SampleItem, Level)

struct SampleRecord {
    bool IsNew = false;
    int Count = 0;
    std::int64_t Stamp = 0;
    double Money = 0;
    std::string Name;
    std::vector<SampleItem> Items;
    bool operator==(const SampleRecord&) const = default;
};
ENGINE_JSON_RECORD(SampleRecord, IsNew, Count, Stamp, Money, Name, Items)

inline SampleRecord MakeRecord(int count) {
    SampleRecord r;
    r.IsNew = count % 2 == 0;
    r.Count = count;
    r.Stamp = 133600000001234567LL + count;
    r.Money = 0.1 + count;
    r.Name = "station " + std::to_string(count);
    r.Items = {{count}, {count + 1}};
    return r;
}

// A fresh folder under the system temp folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "station-saving-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        char* made = ::mkdtemp(buffer.data());
        if (!made) throw std::runtime_error("mkdtemp failed");
        _path = made;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::string& Path() const { return _path; }
    std::string File(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Folders at every temporary name a write of path may use, so that the write fails before it touches path.
inline void BlockTemporaryNames(const std::string& path) {
    for (int attempt = 0; attempt < Engine::AtomicFile::MaxTemporaryAttempts; ++attempt) {
        const std::filesystem::path name = Engine::AtomicFile::TemporaryName(path, attempt);
        std::filesystem::create_directory(name);
        WriteText((name / "x").string(), "x");
    }
}

// Collects every log line while it lives (lines may come from the file worker's thread).
class LogRecorder {
public:
    LogRecorder() {
        auto shared = _shared;
        Engine::Log::SetSink([shared](Engine::LogLevel, const std::string& line) {
            std::lock_guard<std::mutex> lock(shared->mutex);
            shared->lines.push_back(line);
        });
    }
    ~LogRecorder() { Engine::Log::SetSink({}); }
    std::vector<std::string> Lines() const {
        std::lock_guard<std::mutex> lock(_shared->mutex);
        return _shared->lines;
    }
    bool Contains(const std::string& part) const {
        for (const std::string& line : Lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::string All() const {
        std::string all;
        for (const std::string& line : Lines()) all += line + "\n";
        return all;
    }

private:
    struct Shared {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

// Runs the main-thread queue until the operation is done (or a generous limit passes).
template <class Operation>
bool Await(const Operation& operation) {
    for (int i = 0; i < 5000 && !operation->IsDone(); ++i) {
        Engine::MainThread::Drain();
        if (!operation->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return operation->IsDone();
}

}  // namespace SavingTests
