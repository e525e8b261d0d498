// Fuzzes the save record's JSON as the game turns it into game state: reading, normalising, building the whole
// state tree over the shipped content, a few seconds of play, and the record gathered back for the next save.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "GameSession.h"
#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "engine/Core/Runtime.h"
#include "engine/Resources/Json.h"
#include "engine/Resources/Resources.h"
#include "engine/System/MainThread.h"
#include "engine/System/WallClock.h"

namespace {

using Game::Core::GameInfo;
using Game::Core::Data::GameInfoStateData;

using Session = Fuzz::GameSession;

std::shared_ptr<Engine::FakeWallClock> wallClock;

// The record a game built from `record` would save at once, with no time passing.
GameInfoStateData SavedAtOnce(const GameInfoStateData& record) {
    Session session;
    session.gameInfo->Init(record);
    GameInfoStateData saved = session.gameInfo->GetStateData();
    Engine::MainThread::Clear();
    return saved;
}

// A saved record, loaded and saved again at once, is saved the same: nothing is lost or changed by the way through
// the state tree. The save stamp and the play time move with the clock, which stands still here.
void CheckStable(const GameInfoStateData& saved) {
    const std::string first = Engine::ToJsonText(saved);
    const std::string again = Engine::ToJsonText(SavedAtOnce(saved));
    if (first != again) {
        std::size_t at = 0;
        while (at < first.size() && at < again.size() && first[at] == again[at]) ++at;
        const std::size_t from = at > 80 ? at - 80 : 0;
        Fuzz::Fail("a saved record changes when it is loaded and saved again, at " + std::to_string(at) + ": ..." +
                   first.substr(from, 160) + " became ..." + again.substr(from, 160));
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    static Fuzz::ScratchFolder data("record");
    Engine::Application::SetPersistentDataPath(data.Path().string());
    wallClock = std::make_shared<Engine::FakeWallClock>(Engine::WallClock::FromUtcCivil({2024, 3, 10, 9, 30, 0, 0}));
    Engine::WallClock::SetCurrent(wallClock);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameInfoStateData record;
    try {
        record = Engine::FromJsonText<GameInfoStateData>(Fuzz::Text(data, size), "save record");
    } catch (const std::exception&) {
        return 0;  // not a record: the copy is damaged, which the save decoder's target covers
    }
    const GameInfoStateData chosen = Game::Core::Saving::SaveLoadDataConvertor::GetData(record);

    wallClock->Set(Engine::WallClock::FromUtcCivil({2024, 3, 10, 9, 30, 0, 0}));
    Engine::MainThread::Clear();
    GameInfoStateData saved;
    {
        Session session;
        try {
            session.gameInfo->Init(chosen);
        } catch (const Engine::ResourceError& e) {
            Fuzz::Fail(std::string("the shipped content was refused: ") + e.what());
        } catch (const std::exception& e) {
            Fuzz::Fail(std::string("a save record stopped the game from starting: ") + e.what());
        }
        for (int frame = 0; frame < 30; ++frame) {
            wallClock->AdvanceSeconds(0.1);
            session.runtime.Step(0.1f);
        }
        saved = session.gameInfo->GetStateData();
    }
    try {
        (void)Engine::FromJsonText<GameInfoStateData>(Engine::ToJsonText(saved), "save record");
    } catch (const std::exception& e) {
        Fuzz::Fail(std::string("the gathered record does not read back: ") + e.what());
    }
    Engine::MainThread::Clear();
    try {
        CheckStable(SavedAtOnce(saved));
    } catch (const std::exception& e) {
        Fuzz::Fail(std::string("a record the game saved cannot be loaded again: ") + e.what());
    }
    return 0;
}
