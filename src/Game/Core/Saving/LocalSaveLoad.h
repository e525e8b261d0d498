// The game's two local save files, a main copy and a backup, and the choice between them at start-up.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/Data/GameInfoStateData.h"
#include "Saving/AsyncResult.h"
#include "Saving/FileSaveLoad.h"
#include "Saving/LoadResult.h"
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

    // What the last Load or LoadAsync read from each file, before the choice.
    struct Copies {
        Kelbo::Saving::LoadResult<Data::GameInfoStateData> Main;
        Kelbo::Saving::LoadResult<Data::GameInfoStateData> Backup;
        bool IsRead = false;
    };
    const Copies& LastRead() const { return *_lastRead; }

    // Before the game starts from `starting`, keeps aside a copy ("<file>.kept-<time>") of each local file that
    // holds progress of another game (a loaded record with play time and another Guid), since the next saves will
    // write over it: a cloud copy of another game, a normalised old version or a fresh game. Each kept file is
    // logged in one line. Returns the kept paths.
    std::vector<std::string> KeepOtherGames(const Data::GameInfoStateData& starting) const;

    // The message for a start in which no local copy deciphered with the cipher settings in use (empty otherwise).
    static std::string UndecipheredMessage(const Copies& copies);

    std::string MainPath() const { return _saveLoad.Path(); }
    std::string BackupPath() const { return _backupSaveLoad.Path(); }

private:
    static constexpr const char* _fileName = "saved.data.kelbo";
    static constexpr const char* _backupFileName = "saved.data_backup.kelbo";

    static Data::GameInfoStateData ChooseAndNormalise(const Data::GameInfoStateData& main,
                                                      const Data::GameInfoStateData& backup);

    Kelbo::Saving::LocalSaveLoad<Data::GameInfoStateData> _saveLoad;
    Kelbo::Saving::LocalSaveLoad<Data::GameInfoStateData> _backupSaveLoad;
    // Shared with the handlers of a LoadAsync still running.
    std::shared_ptr<Copies> _lastRead = std::make_shared<Copies>();
};

}  // namespace Game::Core::Saving
