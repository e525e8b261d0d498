// Starts every run as a new game.
#include "Game/Core/Startup/NewGameLoader.h"

#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/GameInfo.h"
#include "engine/System/Log.h"

namespace Game::Core::Startup {

// Looks up the shared GameInfo and initialises it with a default-built record; when there is none,
// it logs an error and returns with nothing initialised.
void NewGameLoader::Start() {
    GameInfo* gameInfo = GameInfo::Instance();
    if (!gameInfo) {
        Engine::Log::Error("NewGameLoader: there is no GameInfo in the scene; the game cannot start");
        return;
    }
    gameInfo->Init(Data::GameInfoStateData{});
}

}  // namespace Game::Core::Startup
