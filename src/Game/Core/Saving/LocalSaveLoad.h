// The game's two local save files, a main copy and a backup, and the choice between them at start-up.
#pragma once

#include <memory>

#include "Game/Core/Data/GameInfoStateData.h"
#include "Saving/AsyncResult.h"
#include "Saving/FileSaveLoad.h"
#include "Saving/LocalSaveLoad.h"

namespace Game::Core::Saving {

// Every save replaces the main file, and the main copy it replaces, when it still loads, becomes the backup;
// a copy that does not load is moved aside, never overwritten (see Kelbo::Saving::LocalSaveLoad).
class LocalSaveLoad {
public:
    // Both files in the application's persistent data folder, taken now.
    LocalSaveLoad();
    explicit LocalSaveLoad(const Kelbo::Saving::FileSaveLoad& source);

    // The chosen copy, normalised (SaveLoadDataConvertor::GetData).
    Data::GameInfoStateData Load() const;
    // The same with both files read on the background worker, the main first; completed on the main thread.
    std::shared_ptr<Kelbo::Saving::AsyncResult<Data::GameInfoStateData>> LoadAsync() const;

    // False (logged) when the main file could not be written; the files are then as they were.
    bool Save(const Data::GameInfoStateData& data) const;
    std::shared_ptr<Kelbo::Saving::AsyncResult<bool>> SaveAsync(const Data::GameInfoStateData& data) const;

    // Which of the two copies (as read: a missing or damaged file is the all-zero record) the game resumes from.
    static const Data::GameInfoStateData& Choose(const Data::GameInfoStateData& main,
                                                 const Data::GameInfoStateData& backup);

    std::string MainPath() const { return _saveLoad.Path(); }
    std::string BackupPath() const { return _backupSaveLoad.Path(); }

private:
    static constexpr const char* _fileName = "saved.data.kelbo";
    static constexpr const char* _backupFileName = "saved.data_backup.kelbo";

    static Data::GameInfoStateData ChooseAndNormalise(const Data::GameInfoStateData& main,
                                                      const Data::GameInfoStateData& backup);

    Kelbo::Saving::LocalSaveLoad<Data::GameInfoStateData> _saveLoad;
    Kelbo::Saving::LocalSaveLoad<Data::GameInfoStateData> _backupSaveLoad;
};

}  // namespace Game::Core::Saving
