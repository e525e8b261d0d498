// Resource folders of the game's configuration, shared by the state classes.
#pragma once

namespace Game::Core::Data {

struct Paths {
    static constexpr const char* Configs = "Game/Configs";  // no trailing slash: assets are named under it
    static constexpr const char* Achievements = "Game/Achievements/";
    static constexpr const char* Rooms = "Game/Rooms/";
    static constexpr const char* DeptPoints = "Game/DeptPoints/";
    static constexpr const char* Visitors = "Game/Visitors/";
};

}  // namespace Game::Core::Data
