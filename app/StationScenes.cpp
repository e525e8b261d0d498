// Scene registration for the executable and the figures of its run summary.
#include "app/StationScenes.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SavingGame.h"
#include "Game/Core/Startup/StartupScenes.h"
#include "engine/Core/Scene.h"

namespace Station {

void RegisterScenes(Engine::Runtime& runtime) { Game::Core::Startup::StartupScenes::Register(runtime); }

Engine::Json Summary(Engine::Runtime& runtime) {
    Engine::Json j;
    j["scene"] = runtime.ActiveScene().BuildIndex();
    Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
    if (!gameInfo || !gameInfo->IsLoaded()) return j;
    auto& world = *gameInfo->World();
    auto& business = world.Business();
    int openRooms = 0;
    for (const auto& room : business.Rooms())
        if (room.IsOpen()) ++openRooms;
    j["money"] = world.Currency().Money().Value();
    j["gems"] = world.Currency().Gems().Value();
    j["reputation"] = world.Currency().Reputation().Value();
    j["prestige"] = business.Prestige().Value();
    j["openRooms"] = openRooms;
    return j;
}

std::string QuitSaveFailure() {
    const Game::Core::Saving::SavingGame* saving = Game::Core::Saving::SavingGame::Instance();
    return saving ? saving->QuitSaveFailure() : std::string();
}

}  // namespace Station
