// Desktop stand-in for game services: the local player is always signed in; saved games live in a folder.
//
// A saved game "N" is the folder <cloud>/N/. Every "*.sav" file in it is one version: "current.sav" is the one
// this program writes; any other (a copy from another machine, a sync tool's conflicted copy) conflicts with it.
// Opening keeps the version with the longest played time as current.sav and removes the others; a version
// that cannot be read is moved aside as "*.sav.corrupt". Each file is a JSON header line, then the raw bytes.
// The work is done when asked; the answer is posted to the main-thread dispatcher (the next frame).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Services/IGameServices.h"

namespace Engine {

class DesktopGameServices : public IGameServices {
public:
    // The cloud folder under the data folder.
    DesktopGameServices();
    explicit DesktopGameServices(std::filesystem::path folder);

    void SignInSilently(SignInCallback callback) override;
    void SignInInteractively(SignInCallback callback) override;
    void OpenSavedGame(const std::string& name, OpenCallback callback) override;
    void CommitUpdate(const SavedGame& game, const SavedGameUpdate& update, const Bytes& data,
                      CommitCallback callback) override;
    void ReadSavedGameData(const SavedGame& game, ReadCallback callback) override;

    const std::filesystem::path& Folder() const { return folder_; }
    // "<data folder>/cloud".
    static std::filesystem::path DefaultFolder();
    // Letters, digits, '_', '-' and '.', not "." or "..": the name becomes a folder name.
    static bool IsValidName(const std::string& name);

private:
    struct Version {
        std::filesystem::path file;
        std::string description;
        Ticks playedTime{};
        std::int64_t savedFileTime = 0;
        Bytes data;
    };

    SavedGameStatus Open(const std::string& name, SavedGame& game);
    SavedGameStatus Read(const SavedGame& game, Bytes& data) const;
    static std::optional<Version> ReadVersion(const std::filesystem::path& file);
    static std::string Encode(const std::string& name, const SavedGameUpdate& update, std::int64_t savedFileTime,
                              const Bytes& data);

    std::filesystem::path folder_;
    bool signedIn_ = false;
    std::uint64_t nextHandle_ = 1;
};

}  // namespace Engine
