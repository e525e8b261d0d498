// Fuzzes the content loaders: one configuration asset of a copy of data/Resources is replaced (or one added), and
// a new game is built over that content, which runs every loader and its checks in the game's own order.
// Input: the asset's resource file on the first line ("Game/Rooms/201_TicketsHall.json"), its text after it.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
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

namespace fs = std::filesystem;
using Game::Core::GameInfo;
using Game::Core::Data::GameInfoStateData;

Fuzz::ScratchFolder* root = nullptr;
// Folders of the content, relative to the resource root ("Game/Rooms"); only files in these are fuzzed.
std::set<std::string> folders;
std::shared_ptr<Engine::FakeWallClock> wallClock;

using Session = Fuzz::GameSession;

// The asset named by the first line, when it is a JSON file directly in one of the content's folders.
std::optional<fs::path> AssetOf(const std::string& line) {
    const fs::path relative(line);
    const std::string name = relative.filename().string();
    if (name.size() <= 5 || name.substr(name.size() - 5) != ".json") return std::nullopt;
    // Plain file names only, as the content has them.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.') return std::nullopt;
    if (folders.count(relative.parent_path().string()) == 0) return std::nullopt;
    return root->Path() / relative;
}

// The game builds every service point a room asks for, so a count in the millions exhausts memory at start; that is
// a size limit, reported apart, and not what this target looks for. Inputs asking for more are skipped.
constexpr std::int64_t MaxServicePoints = 100000;

bool AsksForTooManyPoints(const std::string& text) {
    try {
        const Engine::Json room = Engine::ParseJsonText(text);
        const auto places = room.find("ServicePlaces");
        if (!room.is_object() || places == room.end() || !places->is_array()) return false;
        double points = 0;
        for (const Engine::Json& place : *places) {
            if (!place.is_object()) continue;
            const auto count = place.find("PointsCount");
            if (count != place.end() && count->is_number()) points += count->get<double>();
        }
        return points > MaxServicePoints;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    static Fuzz::ScratchFolder scratch("content");
    root = &scratch;
    const fs::path shipped = Engine::Resources::Root();
    fs::copy(shipped, root->Path(), fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(root->Path()))
        if (entry.is_directory()) folders.insert(fs::relative(entry.path(), root->Path()).string());
    Engine::Resources::SetRoot(root->Path().string());
    static Fuzz::ScratchFolder data("content-data");
    Engine::Application::SetPersistentDataPath(data.Path().string());
    wallClock = std::make_shared<Engine::FakeWallClock>(Engine::WallClock::FromUtcCivil({2024, 3, 10, 9, 30, 0, 0}));
    Engine::WallClock::SetCurrent(wallClock);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = Fuzz::Text(data, size);
    const std::size_t end = input.find('\n');
    if (end == std::string::npos) return 0;
    const std::optional<fs::path> asset = AssetOf(input.substr(0, end));
    if (!asset) return 0;
    if (AsksForTooManyPoints(input.substr(end + 1))) return 0;

    std::optional<std::string> original;
    if (fs::is_regular_file(*asset)) original = Fuzz::ReadFile(*asset);
    Fuzz::WriteFile(*asset, input.substr(end + 1));

    wallClock->Set(Engine::WallClock::FromUtcCivil({2024, 3, 10, 9, 30, 0, 0}));
    Engine::MainThread::Clear();
    {
        Session session;
        bool built = false;
        try {
            session.gameInfo->Init(Game::Core::Saving::SaveLoadDataConvertor::GetDefaultData());
            built = true;
        } catch (const Engine::ResourceError& e) {
            // Refused, naming the file: the expected outcome for bad content.
            Engine::Log::Info("refused: ", e.what());
        } catch (const std::exception& e) {
            Fuzz::Fail(std::string("bad content failed without naming its file: ") + e.what());
        }
        if (built) {
            for (int frame = 0; frame < 30; ++frame) {
                wallClock->AdvanceSeconds(0.1);
                session.runtime.Step(0.1f);
            }
            try {
                const GameInfoStateData saved = session.gameInfo->GetStateData();
                (void)Engine::FromJsonText<GameInfoStateData>(Engine::ToJsonText(saved), "save record");
            } catch (const std::exception& e) {
                Fuzz::Fail(std::string("the record of a game on accepted content does not read back: ") + e.what());
            }
        }
    }
    Engine::MainThread::Clear();

    if (original)
        Fuzz::WriteFile(*asset, *original);
    else
        fs::remove(*asset);
    return 0;
}
