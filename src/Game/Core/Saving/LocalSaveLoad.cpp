// The two local save files of the game and the choice between them.
#include "Game/Core/Saving/LocalSaveLoad.h"

#include <cstdio>
#include <optional>

#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Saving/AesEncryption.h"
#include "engine/System/Log.h"
#include "engine/System/WallClock.h"

namespace Game::Core::Saving {

using Data::GameInfoStateData;
using Kelbo::Saving::AsyncResult;
using Kelbo::Saving::LoadResult;

namespace {

// The cipher's first use sets up the crypto library and the key. It is done here, on the main thread, before
// the worker reads: done first on the worker, the library's set-up leaked at exit and the key could be freed at
// exit under a read still running.
void PrepareCipher() { Kelbo::Saving::AesEncryption::Settings(); }

}  // namespace

LocalSaveLoad::LocalSaveLoad() : LocalSaveLoad(Kelbo::Saving::FileSaveLoad()) {}

LocalSaveLoad::LocalSaveLoad(const Kelbo::Saving::FileSaveLoad& source)
    : _saveLoad(_fileName, source), _backupSaveLoad(_backupFileName, source) {}

const GameInfoStateData& LocalSaveLoad::Choose(const GameInfoStateData& main, const GameInfoStateData& backup) {
    if (backup.SystemInfo.TotalPlayTime <= 0) return main;
    if (main.SystemInfo.TotalPlayTime <= 0) return backup;
    // The backup of another game is no copy of this one.
    if (main.SystemInfo.Guid != backup.SystemInfo.Guid) return main;
    return main.SystemInfo.DateSaved < backup.SystemInfo.DateSaved ? backup : main;
}

GameInfoStateData LocalSaveLoad::ChooseAndNormalise(const GameInfoStateData& main, const GameInfoStateData& backup) {
    return SaveLoadDataConvertor::GetData(Choose(main, backup));
}

namespace {

void ReportUndeciphered(const LocalSaveLoad::Copies& copies) {
    const std::string message = LocalSaveLoad::UndecipheredMessage(copies);
    if (!message.empty()) Engine::Log::Error(message);
}

}  // namespace

std::string LocalSaveLoad::UndecipheredMessage(const Copies& copies) {
    using Kelbo::Saving::LoadStatus;
    const auto undeciphered = [](const LoadResult<GameInfoStateData>& r) {
        return r.Status == LoadStatus::Damaged && r.Undeciphered;
    };
    const auto absent = [&](const LoadResult<GameInfoStateData>& r) {
        return r.Status == LoadStatus::Missing || undeciphered(r);
    };
    if (!(undeciphered(copies.Main) || undeciphered(copies.Backup))) return {};
    if (!absent(copies.Main) || !absent(copies.Backup)) return {};
    return "no save copy deciphers with the configured STATION_SAVE_PASSWORD, STATION_SAVE_SALT and STATION_SAVE_IV "
           "settings (were they written with other values?); the copies were moved aside, not deleted";
}

GameInfoStateData LocalSaveLoad::Load() const {
    _lastRead->Main = _saveLoad.LoadWithStatus();
    _lastRead->Backup = _backupSaveLoad.LoadWithStatus();
    _lastRead->IsRead = true;
    ReportUndeciphered(*_lastRead);
    return ChooseAndNormalise(_lastRead->Main.Data, _lastRead->Backup.Data);
}

std::shared_ptr<AsyncResult<GameInfoStateData>> LocalSaveLoad::LoadAsync() const {
    // Each read keeps its result here as it completes (on the main thread); the second one makes the choice.
    // Only the reads' handlers hold this, so nothing is left behind when a read never completes.
    struct Pending {
        std::optional<LoadResult<GameInfoStateData>> main;
        std::optional<LoadResult<GameInfoStateData>> backup;
        std::shared_ptr<Copies> copies;
        std::shared_ptr<AsyncResult<GameInfoStateData>> result = std::make_shared<AsyncResult<GameInfoStateData>>();

        void Finish() {
            if (!main || !backup || result->IsDone()) return;
            copies->Main = *main;
            copies->Backup = *backup;
            copies->IsRead = true;
            ReportUndeciphered(*copies);
            result->Complete(ChooseAndNormalise(main->Data, backup->Data));
        }
    };
    PrepareCipher();
    auto pending = std::make_shared<Pending>();
    pending->copies = _lastRead;
    auto main = _saveLoad.LoadAsync();
    auto backup = _backupSaveLoad.LoadAsync();
    // The raw pointers are used only while their result raises Completed.
    main->Completed.Add([pending, read = main.get()] {
        pending->main = read->Result();
        pending->Finish();
    });
    backup->Completed.Add([pending, read = backup.get()] {
        pending->backup = read->Result();
        pending->Finish();
    });
    return pending->result;
}

std::vector<std::string> LocalSaveLoad::KeepOtherGames(const GameInfoStateData& starting) const {
    std::vector<std::string> kept;
    if (!_lastRead->IsRead) return kept;
    const Engine::CivilTime now = Engine::WallClock::ToLocal(Engine::WallClock::Now());
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                  now.second);
    auto keep = [&](const LoadResult<GameInfoStateData>& copy,
                    const Kelbo::Saving::LocalSaveLoad<GameInfoStateData>& file) {
        if (copy.Status != Kelbo::Saving::LoadStatus::Loaded) return;  // missing, or moved aside already
        if (copy.Data.SystemInfo.TotalPlayTime <= 0) return;           // no progress to lose
        if (copy.Data.SystemInfo.Guid == starting.SystemInfo.Guid) return;
        const std::string path = file.Source().KeepCopy(file.FileName(), stamp);
        if (path.empty()) return;  // logged
        Engine::Log::Warning("kept a copy of the save file ", file.Path(), " (game ", copy.Data.SystemInfo.Guid, ", ",
                             copy.Data.SystemInfo.TotalPlayTime, " s played) at ", path, " before game ",
                             starting.SystemInfo.Guid, " takes its place");
        kept.push_back(path);
    };
    keep(_lastRead->Main, _saveLoad);
    keep(_lastRead->Backup, _backupSaveLoad);
    return kept;
}

bool LocalSaveLoad::Save(const GameInfoStateData& data) const { return _saveLoad.Save(data, _backupSaveLoad); }

std::shared_ptr<AsyncResult<bool>> LocalSaveLoad::SaveAsync(const GameInfoStateData& data) const {
    return _saveLoad.SaveAsync(data, _backupSaveLoad);
}

}  // namespace Game::Core::Saving
