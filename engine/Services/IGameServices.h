// Game services of the phone platform: sign-in and saved games, as the cloud copy of the save uses them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/System/WallClock.h"

namespace Engine {

using Bytes = std::vector<std::uint8_t>;

enum class SignInStatus { Success = 0, Canceled = 1, NetworkError = 2, InternalError = 3 };

// Outcome of a saved-game request.
enum class SavedGameStatus { Success = 0, AuthenticationError = 1, NetworkError = 2, InternalError = 3 };

// What an open saved game says about itself; commits and reads name it.
struct SavedGame {
    std::string name;
    std::string description;
    Ticks playedTime{};
    std::uint64_t handle = 0;  // 0: not opened
    bool IsOpen() const { return handle != 0; }
};

// The metadata written with a commit.
struct SavedGameUpdate {
    Ticks playedTime{};
    std::string description;
};

class IGameServices {
public:
    using SignInCallback = std::function<void(SignInStatus)>;
    using OpenCallback = std::function<void(SavedGameStatus, const SavedGame&)>;
    using CommitCallback = std::function<void(SavedGameStatus)>;
    using ReadCallback = std::function<void(SavedGameStatus, const Bytes&)>;

    virtual ~IGameServices() = default;

    // Sign-in without any interface shown, and the one the player asks for.
    virtual void SignInSilently(SignInCallback callback) = 0;
    virtual void SignInInteractively(SignInCallback callback) = 0;

    // Opens (or creates) the saved game, from the cache or the network; when several versions conflict the one
    // with the longest played time is kept.
    virtual void OpenSavedGame(const std::string& name, OpenCallback callback) = 0;
    virtual void CommitUpdate(const SavedGame& game, const SavedGameUpdate& update, const Bytes& data,
                              CommitCallback callback) = 0;
    virtual void ReadSavedGameData(const SavedGame& game, ReadCallback callback) = 0;
};

}  // namespace Engine
