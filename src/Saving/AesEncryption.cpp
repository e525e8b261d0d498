// Save-file cipher over OpenSSL's EVP interface: key derivation, AES-128-CBC without padding, strict Base64.
#include "Saving/AesEncryption.h"

#include <array>
#include <climits>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace Kelbo::Saving {

namespace {

// Turns save data into Base64 text of AES ciphertext and back, under one key and initialisation
// vector shared by the whole process. Encrypt fills the data with zeros up to whole blocks,
// enciphers it and encodes the result; Decrypt takes the same steps backwards and strips the
// zeros. The shared state sits behind a mutex and is set up from the environment on first use,
// unless SetSettings came earlier. A cipher run copies key and vector under the lock, then works
// outside it. Encrypt reports a failure by throwing, Decrypt by an empty optional.
constexpr int Iterations = 1000;
constexpr std::size_t BlockSize = 16;
// EVP_aes_128_cbc reads exactly 16 key bytes, so KeyLength has to stay at 128 bits as long as that
// cipher is used.
constexpr std::size_t KeyBytes = AesEncryption::KeyLength / 8;

using Key = std::array<unsigned char, KeyBytes>;

// Every access holds the mutex. Until ready is set the key is all zeros and must not be used; key
// and settings change together in Install, so the key always belongs to the settings beside it.
struct CipherState {
    std::mutex mutex;
    bool ready = false;
    std::uint64_t generation = 0;
    CipherSettings settings;
    Key key{};
};

CipherState& State() {
    static CipherState state;
    return state;
}

// Slow on purpose of the algorithm, which is why the result is kept in the state and not derived
// for each save. Password, salt, iteration count and key size all shape the key: change one and
// texts written before no longer decipher. The size checks come first because OpenSSL takes
// lengths as int.
Key DeriveKey(const CipherSettings& settings) {
    Key key{};
    if (settings.password.size() > INT_MAX || settings.SaltKey.size() > INT_MAX ||
        PKCS5_PBKDF2_HMAC_SHA1(settings.password.data(), static_cast<int>(settings.password.size()),
                               reinterpret_cast<const unsigned char*>(settings.SaltKey.data()),
                               static_cast<int>(settings.SaltKey.size()), Iterations, static_cast<int>(key.size()),
                               key.data()) != 1)
        throw std::runtime_error("save cipher: key derivation failed");
    return key;
}

// The caller holds the mutex, which is not recursive, so nothing here may lock it again. The
// vector check and the derivation can both throw and stand before the first write: rejected
// settings leave the previous cipher and its generation in force.
void Install(CipherState& state, const CipherSettings& settings) {
    if (settings.VIKey.size() != CipherSettings::VIKeyLength)
        throw std::invalid_argument("the save cipher's initialisation vector must be 16 bytes");
    state.key = DeriveKey(settings);
    state.settings = settings;
    state.ready = true;
    ++state.generation;
}

// A copy taken under the lock, so a concurrent SetSettings cannot tear it.
struct Material {
    Key key{};
    std::array<unsigned char, BlockSize> iv{};
    ~Material() { OPENSSL_cleanse(key.data(), key.size()); }
};

// Fills the caller's object instead of returning one, so no second copy of the key is left behind
// uncleansed. Reading BlockSize bytes of VIKey relies on the length check in Install. Throws if
// the environment's settings are rejected.
void CurrentMaterial(Material& out) {
    CipherState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.ready) Install(state, CipherSettings::FromEnvironment());
    out.key = state.key;
    for (std::size_t i = 0; i < BlockSize; ++i) out.iv[i] = static_cast<unsigned char>(state.settings.VIKey[i]);
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Runs AES-128-CBC without padding over whole blocks, the whole buffer at once.
bool RunCipher(bool encrypt, const unsigned char* in, std::size_t length, std::vector<unsigned char>& out) {
    // The lengths go to OpenSSL as int, and the margin of one block keeps the output buffer's size
    // within int as well.
    if (length % BlockSize != 0 || length > static_cast<std::size_t>(INT_MAX) - BlockSize) return false;
    Material material;
    CurrentMaterial(material);
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return false;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, material.key.data(), material.iv.data(),
                          encrypt ? 1 : 0) != 1)
        return false;
    // With OpenSSL's own padding on, 16 bytes would encipher to 32 and the size check at the end
    // would fail.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    out.assign(length + BlockSize, 0);
    int written = 0;
    int finalWritten = 0;
    // An empty input skips the update, as its data pointer may be null; the final step then writes
    // nothing and the result is empty, which counts as success.
    if (length > 0 && EVP_CipherUpdate(context.get(), out.data(), &written, in, static_cast<int>(length)) != 1)
        return false;
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) return false;
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return out.size() == length;
}

std::string EncodeBase64(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return {};
    // The encoded length must fit an int: the largest size let through, 1610612730 bytes, gives
    // 2147483640 characters, just under INT_MAX.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX / 4 * 3 - 3))
        throw std::runtime_error("save cipher: text too long");
    // Three bytes become four characters, and EVP_EncodeBlock also writes a closing zero. 16 bytes
    // give 4 * 6 + 1 = 25 places, cut to 24 afterwards.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                 static_cast<int>(bytes.size()));
    if (length < 0) throw std::runtime_error("save cipher: Base64 encoding failed");
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// What each byte is in a Base64 text: a letter of the alphabet, "=", white space (skipped) or anything else.
enum class Base64Class : unsigned char { Other, Letter, Pad, Space };

const std::array<Base64Class, 256>& Base64Classes() {
    static const std::array<Base64Class, 256> classes = [] {
        std::array<Base64Class, 256> table{};
        for (int c = 0; c < 256; ++c) {
            const bool letter =
                (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
            table[static_cast<std::size_t>(c)] = letter                                            ? Base64Class::Letter
                                                 : c == '='                                        ? Base64Class::Pad
                                                 : c == ' ' || c == '\t' || c == '\r' || c == '\n' ? Base64Class::Space
                                                                                                   : Base64Class::Other;
        }
        return table;
    }();
    return classes;
}

Base64Class ClassOf(char c) {
    // The cast matters where char is signed: a byte above 127 would otherwise become a negative
    // index.
    return Base64Classes()[static_cast<unsigned char>(c)];
}

// Standard Base64 with "=" padding. White space is skipped, as text readers of this format do; anything else
// outside the alphabet, a length that is not a multiple of 4, or "=" other than one or two at the end fails.
bool DecodeBase64(const std::string& text, std::vector<unsigned char>& bytes, std::string& reason) {
    // Files are written without white space: the text is used as it is unless it has some.
    bool hasSpace = false;
    for (char c : text)
        if (ClassOf(c) == Base64Class::Space) {
            hasSpace = true;
            break;
        }
    std::string stripped;
    if (hasSpace) {
        stripped.reserve(text.size());
        for (char c : text)
            if (ClassOf(c) != Base64Class::Space) stripped.push_back(c);
    }
    const std::string& letters = hasSpace ? stripped : text;
    if (letters.size() % 4 != 0) {
        reason = "not Base64: " + std::to_string(letters.size()) + " characters is not a multiple of 4";
        return false;
    }
    std::size_t padding = 0;
    while (padding < letters.size() && letters[letters.size() - 1 - padding] == '=') ++padding;
    if (padding > 2) {
        reason = "not Base64: bad padding";
        return false;
    }
    // Only the part before the closing "=" is checked, so a "=" met here is misplaced. The index
    // in the reason counts characters after white space has been removed.
    for (std::size_t i = 0; i + padding < letters.size(); ++i) {
        const Base64Class kind = ClassOf(letters[i]);
        if (kind != Base64Class::Letter) {
            reason = kind == Base64Class::Pad
                         ? "not Base64: padding inside the text"
                         : "not Base64: character " + std::to_string(i) + " is outside the alphabet";
            return false;
        }
    }
    // An empty text, or one of white space alone, is valid and stands for no bytes.
    if (letters.empty()) {
        bytes.clear();
        return true;
    }
    if (letters.size() > static_cast<std::size_t>(INT_MAX)) {
        reason = "not Base64: text too long";
        return false;
    }
    // Sized for the full output before padding is taken off: 24 characters give 18 bytes, and with
    // "==" at the end 16 remain.
    bytes.assign(letters.size() / 4 * 3, 0);
    int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(letters.data()),
                                 static_cast<int>(letters.size()));
    if (length < 0 || static_cast<std::size_t>(length) != bytes.size()) {
        reason = "not Base64: decoding failed";
        return false;
    }
    // EVP_DecodeBlock counts the padding as zero bytes.
    bytes.resize(bytes.size() - padding);
    return true;
}

}  // namespace

std::string AesEncryption::Encrypt(const std::vector<std::uint8_t>& value) {
    std::vector<unsigned char> padded(value.begin(), value.end());
    // Rounds up to whole blocks: 20 bytes become 32, 16 stay 16, and empty data stays empty and
    // encodes to an empty text.
    padded.resize((padded.size() + BlockSize - 1) / BlockSize * BlockSize, 0);
    std::vector<unsigned char> cipher;
    if (!RunCipher(true, padded.data(), padded.size(), cipher)) throw std::runtime_error("save cipher: AES failed");
    return EncodeBase64(cipher);
}

std::string AesEncryption::Encrypt(const std::string& value) {
    return Encrypt(std::vector<std::uint8_t>(value.begin(), value.end()));
}

std::optional<std::string> AesEncryption::Decrypt(const std::string& value) {
    std::string reason;
    return Decrypt(value, reason);
}

// Writes reason only on failure, so a caller should look at it only when the result is empty.
std::optional<std::string> AesEncryption::Decrypt(const std::string& value, std::string& reason) {
    std::vector<unsigned char> cipher;
    if (!DecodeBase64(value, cipher, reason)) return std::nullopt;
    // Valid Base64 can still have the wrong size: "AAAA" decodes to 3 bytes, which no cipher run
    // could have produced.
    if (cipher.size() % BlockSize != 0) {
        reason = "the ciphertext's " + std::to_string(cipher.size()) + " bytes are not a whole number of " +
                 std::to_string(BlockSize) + "-byte blocks";
        return std::nullopt;
    }
    std::vector<unsigned char> plain;
    try {
        if (!RunCipher(false, cipher.data(), cipher.size(), plain)) {
            reason = "AES deciphering failed";
            return std::nullopt;
        }
    } catch (const std::exception& e) {
        reason = e.what();
        return std::nullopt;
    }
    // Undoes the zero fill: 20 bytes stored as 32 lose their last 12 zeros. The original length is
    // not stored, so zeros that end the data itself go too.
    std::size_t end = plain.size();
    while (end > 0 && plain[end - 1] == 0) --end;
    return std::string(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(end));
}

CipherSettings AesEncryption::Settings() {
    CipherState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.ready) Install(state, CipherSettings::FromEnvironment());
    return state.settings;
}

// The key is derived under the lock, so other threads wait and then see either the old settings or
// the new ones, never a mixture.
void AesEncryption::SetSettings(const CipherSettings& settings) {
    CipherState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    Install(state, settings);
}

// Reads the environment before taking the lock, then replaces whatever SetSettings installed.
void AesEncryption::ResetSettings() {
    CipherSettings settings = CipherSettings::FromEnvironment();
    CipherState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    Install(state, settings);
}

// Grows with every install, even of equal settings, so a changed number tells that work done under
// an earlier one may be out of date. The first call installs if needed and therefore never returns
// 0.
std::uint64_t AesEncryption::SettingsGeneration() {
    CipherState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.ready) Install(state, CipherSettings::FromEnvironment());
    return state.generation;
}

}  // namespace Kelbo::Saving
