// What loading a save file found: the record, and whether the file was missing, damaged or loaded.
#pragma once

#include <string>

namespace Kelbo::Saving {

enum class LoadStatus {
    Missing = 0,  // no file: the empty record
    Damaged = 1,  // the file exists but did not read, decipher or parse: the empty record; the file was moved aside
    Loaded = 2,
};

template <class T>
struct LoadResult {
    // The all-zero record unless Loaded.
    T Data{};
    LoadStatus Status = LoadStatus::Missing;
    // Damaged only: where the file now is (empty when it could not be moved), and why it did not load.
    std::string MovedTo;
    std::string Reason;
    // Damaged only: the text did not decipher to JSON text, as with other cipher settings than it was written with.
    bool Undeciphered = false;
};

}  // namespace Kelbo::Saving
