// Password, salt and initialisation vector of the save-file cipher, with the shipped values as defaults.
#pragma once

#include <cstddef>
#include <string>

namespace Kelbo::Saving {

// The cipher only keeps casual editors out of the save file; anyone holding the program can recover these values,
// so they are not secrets and this is not security. They are still never logged, nor is the key derived from them.
// Every build must use the same values to read the same files, so override them only on purpose.
struct CipherSettings {
    std::string password = "Wupe";
    std::string SaltKey = "pQ3v~Rx8Lm2@Tn6w";
    // One AES block: exactly 16 bytes.
    std::string VIKey = "Kd9#bE4jW1zh^Yc7";

    static constexpr std::size_t VIKeyLength = 16;

    // The defaults, each overridden by its environment variable when that is set and not empty:
    // STATION_SAVE_PASSWORD, STATION_SAVE_SALT and STATION_SAVE_IV (an IV that is not 16 bytes is refused
    // with a warning and the default kept).
    static CipherSettings FromEnvironment();

    bool operator==(const CipherSettings&) const = default;
};

}  // namespace Kelbo::Saving
