// Fuzzes a local save file as it lies on disk: Base64, AES, the JSON record, normalising, and the two-file load.
// The mutator mostly works on the deciphered text, so the JSON reader is reached behind the cipher.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/Saving/LocalSaveLoad.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Saving/AesEncryption.h"
#include "Saving/CipherSettings.h"
#include "Saving/FileSaveLoad.h"
#include "Saving/FileWorker.h"
#include "Saving/LocalSaveLoad.h"
#include "engine/Resources/Json.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Game::Core::Data::GameInfoStateData;
using Game::Core::Saving::SaveLoadDataConvertor;
using Kelbo::Saving::AesEncryption;
using Record = Kelbo::Saving::LocalSaveLoad<GameInfoStateData>;

Fuzz::ScratchFolder* folder = nullptr;

// Whatever the game keeps of a copy must write out as text that reads back as a record.
void CheckWritesBack(const GameInfoStateData& record, const char* what) {
    std::string text;
    try {
        text = AesEncryption::Encrypt(Engine::ToJsonText(record));
    } catch (const std::exception& e) {
        Fuzz::Fail(std::string(what) + " cannot be written: " + e.what());
    }
    GameInfoStateData again;
    std::string reason;
    if (!Record::TryDecode(text, again, reason)) Fuzz::Fail(std::string(what) + " does not read back: " + reason);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    // The shipped cipher, whatever the environment says: the seeds are written with it.
    AesEncryption::SetSettings(Kelbo::Saving::CipherSettings{});
    static Fuzz::ScratchFolder scratch("save");
    folder = &scratch;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);

    GameInfoStateData record;
    std::string reason;
    if (Record::TryDecode(text, record, reason)) {
        CheckWritesBack(record, "a decoded record");
        CheckWritesBack(SaveLoadDataConvertor::GetData(record), "a normalised record");
    }
    CheckWritesBack(SaveLoadDataConvertor::GetData(text, true), "the record of a copy");

    // The start-up read of both files: it never throws, and a copy it cannot use is kept, not lost.
    folder->Clear();
    Fuzz::WriteFile(folder->Path() / "saved.data.kelbo", text);
    Fuzz::WriteFile(folder->Path() / "saved.data_backup.kelbo", text);
    try {
        Game::Core::Saving::LocalSaveLoad local{Kelbo::Saving::FileSaveLoad(folder->Path().string())};
        CheckWritesBack(local.Load(), "the loaded record");
    } catch (const std::exception& e) {
        Fuzz::Fail(std::string("loading the save files threw: ") + e.what());
    }
    Kelbo::Saving::FileWorker::WaitIdle();
    // Whatever the load made of them, the copy's bytes are still in the folder under some name.
    if (!text.empty()) {
        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(folder->Path()))
            kept = kept || (entry.is_regular_file() && Fuzz::ReadFile(entry.path()) == text);
        if (!kept) Fuzz::Fail("the save copy is gone from the folder after a load");
    }
    return 0;
}

// Deciphers the input, mutates the plain text and enciphers it again; one time in four, or when the input does not
// decipher, the stored text itself is mutated (Base64 and block faults).
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::optional<std::string> plain;
    if (seed % 4 != 0) plain = AesEncryption::Decrypt(Fuzz::Text(data, size));
    if (!plain) return LLVMFuzzerMutate(data, size, maxSize);
    std::string buffer = *plain;
    const std::size_t room = maxSize / 4 * 3 > 16 ? maxSize / 4 * 3 - 16 : 0;
    if (plain->size() > room) return LLVMFuzzerMutate(data, size, maxSize);
    buffer.resize(room);
    std::size_t length = LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(buffer.data()), plain->size(), room);
    buffer.resize(length);
    std::string cipher = AesEncryption::Encrypt(buffer);
    if (cipher.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, cipher.data(), cipher.size());
    return cipher.size();
}
