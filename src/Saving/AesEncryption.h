// Save-file cipher: AES-128-CBC with zero padding under a PBKDF2-HMAC-SHA1 key, carried as Base64 text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Saving/CipherSettings.h"

namespace Kelbo::Saving {

// Protection against casual editing of the save file, not security: key and IV are fixed and known to the
// program, there is no integrity check, and the cloud copy is plain JSON anyway.
// Format: Base64 (standard alphabet, "=" padding, no line breaks) of AES-128-CBC over the bytes padded with
// zeros to a whole number of 16-byte blocks (none added when already whole); key = the first 16 bytes of
// PBKDF2-HMAC-SHA1(password, salt, 1000 iterations). Thread-safe.
class AesEncryption {
public:
    static constexpr int KeyLength = 128;

    static std::string Encrypt(const std::vector<std::uint8_t>& value);
    // The string's bytes are taken as they are (UTF-8).
    static std::string Encrypt(const std::string& value);

    // The deciphered text with the trailing NUL padding removed, or nothing when the text is not Base64 or
    // not a whole number of blocks. A wrong key is not detected here: it gives meaningless bytes.
    static std::optional<std::string> Decrypt(const std::string& value);
    // The same; on failure `reason` says why (it never holds the key or the settings).
    static std::optional<std::string> Decrypt(const std::string& value, std::string& reason);

    // The settings in use: read from the environment at first use unless set before.
    static CipherSettings Settings();
    // Throws std::invalid_argument when the IV is not 16 bytes.
    static void SetSettings(const CipherSettings& settings);
    // Back to CipherSettings::FromEnvironment().
    static void ResetSettings();
    // Changes whenever the settings are installed, so a cache of enciphered texts can tell they were replaced.
    static std::uint64_t SettingsGeneration();
};

}  // namespace Kelbo::Saving
