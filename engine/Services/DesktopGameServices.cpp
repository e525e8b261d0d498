// Saved games as files: atomic writes, conflict resolution by the longest played time.
#include "engine/Services/DesktopGameServices.h"

#include <algorithm>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Core/Application.h"
#include "engine/Resources/Json.h"
#include "engine/Services/AtomicFile.h"
#include "engine/System/Log.h"
#include "engine/System/MainThread.h"

namespace Engine {
namespace {

// Keeps each saved game as a folder of version files and answers requests through the main-thread
// dispatcher. The public calls do their file work at once, then hand the status and results to
// AnswerLater. Opening reduces the versions in a folder to one current.sav, which is the file that
// commits replace and reads return. Encode and ReadVersion are a pair and must agree on the header
// line and the raw bytes after it. Opening, committing and reading fail with an authentication
// error until a sign-in call has been made.
constexpr const char* kCurrent = "current.sav";

// The work is done now; the answer comes through the dispatcher, on the next frame, as a platform's would.
template <class Callback, class... Results>
void AnswerLater(Callback callback, Results... results) {
    if (!callback) return;
    // The lambda holds its own copies of the results, because the caller's locals are gone by the
    // time it runs.
    MainThread::Post([callback = std::move(callback), results...] { callback(results...); });
}

}  // namespace

DesktopGameServices::DesktopGameServices() : DesktopGameServices(DefaultFolder()) {}

DesktopGameServices::DesktopGameServices(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path DesktopGameServices::DefaultFolder() {
    return std::filesystem::path(Application::PersistentDataPath()) / "cloud";
}

bool DesktopGameServices::IsValidName(const std::string& name) {
    // Joined to the folder, "." would mean the cloud folder itself and ".." its parent. Path
    // separators are refused below, so a valid name stays one level deep.
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

void DesktopGameServices::SignInSilently(SignInCallback callback) {
    signedIn_ = true;
    Log::Info("game services: the local player is signed in");
    AnswerLater(std::move(callback), SignInStatus::Success);
}

void DesktopGameServices::SignInInteractively(SignInCallback callback) { SignInSilently(std::move(callback)); }

std::string DesktopGameServices::Encode(const std::string& name, const SavedGameUpdate& update,
                                        std::int64_t savedFileTime, const Bytes& data) {
    // The compact dump escapes line breaks inside strings, so the first raw '\n' in the file ends
    // the header, even when the description has several lines or the data contain that byte.
    Json header = Json::object();
    header["name"] = name;
    header["description"] = update.description;
    header["playedTime"] = update.playedTime.count();
    header["saved"] = savedFileTime;
    header["size"] = data.size();
    std::string text = header.dump(-1, ' ', false, Json::error_handler_t::replace);
    text += '\n';
    text.append(data.begin(), data.end());
    return text;
}

// Returns nothing for a file that cannot be read, has no header line, lacks a required field or
// has the wrong length. Open moves such a file aside, and Read reports an error.
std::optional<DesktopGameServices::Version> DesktopGameServices::ReadVersion(const std::filesystem::path& file) {
    std::string text;
    if (!AtomicFile::Read(file, text)) return std::nullopt;
    const std::size_t end = text.find('\n');
    if (end == std::string::npos) return std::nullopt;
    try {
        const Json header = ParseJsonText(text.substr(0, end));
        const auto size = header.at("size").get<std::uint64_t>();
        // With the line break at index 70 in a file of 1071 bytes, the header must say 1071 - 70 -
        // 1 = 1000.
        if (size != text.size() - end - 1) return std::nullopt;  // cut short or padded
        Version v;
        v.file = file;
        v.description = header.value("description", std::string());
        v.playedTime = Ticks{header.at("playedTime").get<std::int64_t>()};
        // A missing save time counts as 0, so such a version loses a tie on played time to one
        // with a later time.
        v.savedFileTime = header.value("saved", std::int64_t{0});
        v.data.assign(text.begin() + static_cast<std::ptrdiff_t>(end) + 1, text.end());
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void DesktopGameServices::OpenSavedGame(const std::string& name, OpenCallback callback) {
    SavedGame game;
    const SavedGameStatus status = Open(name, game);
    AnswerLater(std::move(callback), status, game);
}

// Reads the versions, picks a winner, makes it current.sav and fills game. On failure game is left
// unchanged. A folder that does not exist yet is no error: the game opens with no description and
// zero played time, and the first commit creates the folder.
SavedGameStatus DesktopGameServices::Open(const std::string& name, SavedGame& game) {
    if (!signedIn_) return SavedGameStatus::AuthenticationError;
    if (!IsValidName(name)) {
        Log::Warning("game services: refused saved game name \"", name, "\"");
        return SavedGameStatus::InternalError;
    }
    const std::filesystem::path dir = folder_ / name;
    std::vector<Version> versions;
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) {
        // The paths are collected before the loop below renames any of them, so the folder does
        // not change while it is being listed.
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            if (entry.is_regular_file(ec) && entry.path().extension() == ".sav") files.push_back(entry.path());
        // Listing order is unspecified. Sorting makes the result repeatable, because between full
        // ties the first file name stays the winner.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            if (auto v = ReadVersion(file)) {
                versions.push_back(std::move(*v));
                continue;
            }
            // Kept for inspection, but no longer a version that could win or block the saved game.
            std::filesystem::path aside = file;
            // The added ending changes the extension to ".corrupt", so the next Open no longer
            // picks the file up.
            aside += ".corrupt";
            std::filesystem::rename(file, aside, ec);
            Log::Warning("game services: unreadable version ", file.string(), " moved aside");
        }
    }

    SavedGame opened;
    opened.name = name;
    opened.handle = nextHandle_++;
    if (!versions.empty()) {
        // Longest played time; on a tie the latest save, then our own current copy.
        auto better = [](const Version& a, const Version& b) {
            // Played time outranks the save date: 50 ticks saved yesterday beat 40 ticks saved
            // today.
            if (a.playedTime != b.playedTime) return a.playedTime > b.playedTime;
            if (a.savedFileTime != b.savedFileTime) return a.savedFileTime > b.savedFileTime;
            return a.file.filename() == kCurrent && b.file.filename() != kCurrent;
        };
        const Version* winner = &versions.front();
        for (const Version& v : versions)
            if (better(v, *winner)) winner = &v;
        // Also true for a single version under another name, which has to become current.sav
        // because Read and CommitUpdate use only that file.
        if (versions.size() > 1 || winner->file.filename() != kCurrent) {
            if (winner->file.filename() != kCurrent) {
                const SavedGameUpdate update{winner->playedTime, winner->description};
                std::string error;
                // The winner is written before anything is removed, so a failed write leaves the
                // versions in place for another try. It keeps its own save time, as resolving is
                // not a new save.
                if (!AtomicFile::Write(dir / kCurrent, Encode(name, update, winner->savedFileTime, winner->data),
                                       error)) {
                    Log::Warning("game services: cannot resolve a conflict of \"", name, "\": ", error);
                    return SavedGameStatus::InternalError;
                }
            }
            // When current.sav lost, the write above has already replaced its content, so only the
            // other names are left to delete.
            for (const Version& v : versions)
                if (v.file.filename() != kCurrent) std::filesystem::remove(v.file, ec);
            if (versions.size() > 1)
                Log::Info("game services: resolved ", versions.size(), " versions of \"", name,
                         "\" by the longest played time");
        }
        opened.description = winner->description;
        opened.playedTime = winner->playedTime;
    }
    game = opened;
    return SavedGameStatus::Success;
}

void DesktopGameServices::CommitUpdate(const SavedGame& game, const SavedGameUpdate& update, const Bytes& data,
                                       CommitCallback callback) {
    SavedGameStatus status = SavedGameStatus::Success;
    if (!signedIn_) {
        status = SavedGameStatus::AuthenticationError;
    } else if (!game.IsOpen() || !IsValidName(game.name)) {
        // The name is checked again because game comes from the caller and its name becomes part
        // of a path.
        status = SavedGameStatus::InternalError;
    } else {
        std::string error;
        const std::int64_t now = WallClock::ToFileTime(WallClock::Now());
        // Replaces current.sav without looking at other versions in the folder; the next Open
        // weighs them against it.
        if (!AtomicFile::Write(folder_ / game.name / kCurrent, Encode(game.name, update, now, data), error)) {
            Log::Warning("game services: commit of \"", game.name, "\" failed: ", error);
            status = SavedGameStatus::InternalError;
        }
    }
    AnswerLater(std::move(callback), status);
}

void DesktopGameServices::ReadSavedGameData(const SavedGame& game, ReadCallback callback) {
    Bytes data;
    const SavedGameStatus status = Read(game, data);
    AnswerLater(std::move(callback), status, std::move(data));
}

SavedGameStatus DesktopGameServices::Read(const SavedGame& game, Bytes& data) const {
    if (!signedIn_) return SavedGameStatus::AuthenticationError;
    if (!game.IsOpen() || !IsValidName(game.name)) return SavedGameStatus::InternalError;
    const std::filesystem::path file = folder_ / game.name / kCurrent;
    std::error_code ec;
    // Success with data left empty is how a new game is told apart from one that cannot be read.
    if (!std::filesystem::exists(file, ec)) return SavedGameStatus::Success;  // opened but never committed
    auto version = ReadVersion(file);
    if (!version) return SavedGameStatus::InternalError;
    data = std::move(version->data);
    return SavedGameStatus::Success;
}

}  // namespace Engine
