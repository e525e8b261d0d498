// The two local save files of the game and the choice between them.
#include "Game/Core/Saving/LocalSaveLoad.h"

#include <optional>

#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Saving/AesEncryption.h"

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

GameInfoStateData LocalSaveLoad::Load() const {
    const GameInfoStateData main = _saveLoad.Load();
    const GameInfoStateData backup = _backupSaveLoad.Load();
    return ChooseAndNormalise(main, backup);
}

std::shared_ptr<AsyncResult<GameInfoStateData>> LocalSaveLoad::LoadAsync() const {
    // Each read keeps its record here as it completes (on the main thread); the second one makes the choice.
    // Only the reads' handlers hold this, so nothing is left behind when a read never completes.
    struct Pending {
        std::optional<GameInfoStateData> main;
        std::optional<GameInfoStateData> backup;
        std::shared_ptr<AsyncResult<GameInfoStateData>> result = std::make_shared<AsyncResult<GameInfoStateData>>();

        void Finish() {
            if (main && backup && !result->IsDone()) result->Complete(ChooseAndNormalise(*main, *backup));
        }
    };
    PrepareCipher();
    auto pending = std::make_shared<Pending>();
    auto main = _saveLoad.LoadAsync();
    auto backup = _backupSaveLoad.LoadAsync();
    // The raw pointers are used only while their result raises Completed.
    main->Completed.Add([pending, read = main.get()] {
        pending->main = read->Result().Data;
        pending->Finish();
    });
    backup->Completed.Add([pending, read = backup.get()] {
        pending->backup = read->Result().Data;
        pending->Finish();
    });
    return pending->result;
}

bool LocalSaveLoad::Save(const GameInfoStateData& data) const { return _saveLoad.Save(data, _backupSaveLoad); }

std::shared_ptr<AsyncResult<bool>> LocalSaveLoad::SaveAsync(const GameInfoStateData& data) const {
    return _saveLoad.SaveAsync(data, _backupSaveLoad);
}

}  // namespace Game::Core::Saving
