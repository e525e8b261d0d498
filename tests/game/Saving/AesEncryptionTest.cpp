// The save cipher: known answers, lengths, strict Base64, and the overridable settings that are never logged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <openssl/evp.h>

#include "Saving/AesEncryption.h"
#include "SavingTestSupport.h"

namespace {

using Kelbo::Saving::AesEncryption;
using Kelbo::Saving::CipherSettings;

// The key and IV that the default settings must give, computed outside this program (PBKDF2 in Python, the
// OpenSSL command line for the ciphertexts).
const unsigned char KnownKey[16] = {0xda, 0x65, 0x0c, 0x0f, 0x3e, 0x5c, 0xa4, 0x3a,
                                    0x1b, 0xe8, 0xf2, 0xc9, 0x70, 0x39, 0x45, 0x81};
// One AES block long. The reference cipher takes the key and IV directly, so a mistake in the
// program's key derivation cannot cancel itself out in the comparison.
const unsigned char KnownIv[16] = {0x4b, 0x64, 0x39, 0x23, 0x62, 0x45, 0x34, 0x6a,
                                   0x57, 0x31, 0x7a, 0x68, 0x5e, 0x59, 0x63, 0x37};

// AES-128-CBC under the known key, zero-padded, straight through OpenSSL, as a second opinion.
std::vector<unsigned char> ReferenceCipher(const std::string& plain) {
    std::vector<unsigned char> in(plain.begin(), plain.end());
    // Rounds up to whole blocks of 16 and fills with zeros: 17 bytes become 32, 16 stay 16, and 0
    // stay 0.
    in.resize((in.size() + 15) / 16 * 16, 0);
    std::vector<unsigned char> out(in.size() + 16);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int n = 0, m = 0;
    EVP_EncryptInit_ex(context, EVP_aes_128_cbc(), nullptr, KnownKey, KnownIv);
    // With its own padding left on, OpenSSL would add bytes even to input that already ends on a
    // block boundary, and a 16-byte text would give two blocks instead of one.
    EVP_CIPHER_CTX_set_padding(context, 0);
    // For empty input n stays 0, the final call adds nothing, and the result is an empty vector.
    if (!in.empty()) EVP_EncryptUpdate(context, out.data(), &n, in.data(), static_cast<int>(in.size()));
    EVP_EncryptFinal_ex(context, out.data() + n, &m);
    EVP_CIPHER_CTX_free(context);
    out.resize(static_cast<std::size_t>(n + m));
    return out;
}

// EVP_DecodeBlock counts each padding character as a zero byte, so the padding has to be taken off
// its result. 24 characters ending in two padding characters give n = 18, and 18 - 2 = 16 bytes
// remain. Text it rejects gives a negative n and an empty vector.
std::vector<unsigned char> DecodeLenient(const std::string& text) {
    std::vector<unsigned char> out(text.size() / 4 * 3 + 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    std::size_t padding = 0;
    while (padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    out.resize(n < 0 ? 0 : static_cast<std::size_t>(n) - padding);
    return out;
}

// Printable characters from '!' to 'z', repeating after 90. None of them is a zero byte, so the
// zero padding can be told from the text when it is removed, and since 90 is not a multiple of 16,
// neighbouring blocks differ.
std::string Letters(std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text.push_back(static_cast<char>('!' + i % 90));
    return text;
}

// The cipher settings are static and shared by the whole process, so they are put back both before
// and after each test. The environment variables are removed in TearDown too, because a test that
// stops early would otherwise leave them to later ones.
class AesEncryptionTest : public ::testing::Test {
protected:
    void SetUp() override { AesEncryption::SetSettings(CipherSettings{}); }
    void TearDown() override {
        ::unsetenv("STATION_SAVE_PASSWORD");
        ::unsetenv("STATION_SAVE_SALT");
        ::unsetenv("STATION_SAVE_IV");
        AesEncryption::SetSettings(CipherSettings{});
    }
};

TEST_F(AesEncryptionTest, KnownAnswersPinTheFormat) {
    struct Case {
        std::string plain;
        std::string cipher;
    };
    const Case cases[] = {
        {"{\"IsNew\":false}", "EL/lmWfEKxacHWAhBb192A=="},
        {"{\"a\":1}", "Z9Z48NRoFLKoUr5lOiqaHw=="},
        {"0123456789abcdef", "ebEP/rmg0od2A8i+aiOoRA=="},  // a whole block gets no padding
        {"{\"Name\":\"station\",\"Count\":1234567}",
         "nuuPyrQmGRw29LZ+P5PGjLgT3lifkvGOukVuFfwYiz5Zqh6qr2XcKGL/QCOHpZcN"},  // three chained blocks
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AesEncryption::Encrypt(c.plain), c.cipher) << c.plain;
        EXPECT_EQ(AesEncryption::Decrypt(c.cipher), c.plain) << c.plain;
        // The overload for bytes must give the same text as the one for strings.
        std::vector<std::uint8_t> bytes(c.plain.begin(), c.plain.end());
        EXPECT_EQ(AesEncryption::Encrypt(bytes), c.cipher) << c.plain;
    }
}

TEST_F(AesEncryptionTest, EveryLengthRoundTripsAndMatchesTheReferenceCipher) {
    // Nothing at all, both sides of the block boundaries at 16 and 32, exact multiples, and sizes
    // far beyond one block.
    const std::size_t lengths[] = {0, 1, 15, 16, 17, 31, 32, 33, 48, 1000, 70000};
    for (std::size_t length : lengths) {
        SCOPED_TRACE(length);
        const std::string plain = Letters(length);
        const std::string cipher = AesEncryption::Encrypt(plain);
        const std::size_t blocks = (length + 15) / 16;
        // Base64 turns each started group of 3 bytes into 4 characters. Length 17 takes 2 blocks,
        // so 32 bytes, (32 + 2) / 3 = 11 groups and 44 characters; length 0 gives an empty text.
        EXPECT_EQ(cipher.size(), 4 * ((blocks * 16 + 2) / 3));
        EXPECT_EQ(cipher.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(DecodeLenient(cipher), ReferenceCipher(plain));
        EXPECT_EQ(AesEncryption::Decrypt(cipher), plain);
    }
    // The sizes the format states: 32 bytes give 44 characters, 33 give 64.
    EXPECT_EQ(AesEncryption::Encrypt(Letters(32)).size(), 44u);
    EXPECT_EQ(AesEncryption::Encrypt(Letters(33)).size(), 64u);
}

TEST_F(AesEncryptionTest, LineBreaksAreSkippedButAnythingElseOutsideTheFormatFails) {
    const std::string plain = "{\"IsNew\":false}";
    EXPECT_EQ(AesEncryption::Decrypt("EL/lmWfEKxacHWAhBb192A==\n"), plain);
    // The space in the middle is skipped as well, not only the line breaks.
    EXPECT_EQ(AesEncryption::Decrypt("EL/lmWfE\r\nKxacHWAh Bb192A==\r\n"), plain);

    struct Case {
        const char* name;
        std::string text;
        std::string reason;
    };
    // Each reason is a fragment of the expected message, so a text refused by the wrong check
    // fails the test. The last two are valid Base64 of the wrong size: "AAAA" is 3 bytes, and 44
    // characters with two of padding are 31, one short of two blocks.
    const Case cases[] = {
        {"length not a multiple of 4", "EL/lmWfEKxacHWAhBb192A=", "multiple of 4"},
        {"padding inside the text", "EL/lmWfEKxacHWAhBb19=2A=", "padding inside"},
        {"three padding characters", "EL/lmWfEKxacHWAhBb192===", "bad padding"},
        {"only padding", "====", "bad padding"},
        {"a character outside the alphabet", "EL/lmWfEKxacHWAhBb1*2A==", "alphabet"},
        {"the URL-safe alphabet", "EL_lmWfEKxacHWAhBb1-2A==", "alphabet"},
        {"not a whole block", "AAAA", "whole number"},
        {"31 bytes", std::string(40, 'A') + "AA==", "whole number"},
    };
    for (const Case& c : cases) {
        std::string reason;
        EXPECT_EQ(AesEncryption::Decrypt(c.text, reason), std::nullopt) << c.name;
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.name << ": " << reason;
        EXPECT_EQ(AesEncryption::Decrypt(c.text), std::nullopt) << c.name;
    }
}

TEST_F(AesEncryptionTest, SettingsComeFromTheEnvironmentAndAreNeverLogged) {
    const std::string defaultCipher = "EL/lmWfEKxacHWAhBb192A==";
    // Records from before the first change of settings, so the search at the end covers the
    // messages of the whole test.
    SavingTests::LogRecorder log;

    ::setenv("STATION_SAVE_PASSWORD", "Correct-Horse", 1);
    ::setenv("STATION_SAVE_SALT", "Salt-Of-The-Earth", 1);
    ::setenv("STATION_SAVE_IV", "Sixteen-Byte-IV!", 1);
    // The variables take effect through this call; it has to follow each change to them.
    AesEncryption::ResetSettings();
    EXPECT_EQ(AesEncryption::Settings().password, "Correct-Horse");
    EXPECT_EQ(AesEncryption::Settings().SaltKey, "Salt-Of-The-Earth");
    EXPECT_EQ(AesEncryption::Settings().VIKey, "Sixteen-Byte-IV!");
    const std::string overridden = AesEncryption::Encrypt("{\"IsNew\":false}");
    EXPECT_NE(overridden, defaultCipher);
    EXPECT_EQ(AesEncryption::Decrypt(overridden), "{\"IsNew\":false}");
    // Under other settings the default file deciphers to meaningless bytes.
    EXPECT_NE(AesEncryption::Decrypt(defaultCipher), "{\"IsNew\":false}");

    // An IV of the wrong length is refused with a warning that does not quote it.
    ::setenv("STATION_SAVE_IV", "short-iv", 1);
    AesEncryption::ResetSettings();
    // Only the refused value falls back to its default; the password set beside it stays in force.
    EXPECT_EQ(AesEncryption::Settings().VIKey, CipherSettings{}.VIKey);
    EXPECT_EQ(AesEncryption::Settings().password, "Correct-Horse");
    EXPECT_TRUE(log.Contains("STATION_SAVE_IV")) << log.All();

    ::unsetenv("STATION_SAVE_PASSWORD");
    ::unsetenv("STATION_SAVE_SALT");
    ::unsetenv("STATION_SAVE_IV");
    AesEncryption::ResetSettings();
    EXPECT_EQ(AesEncryption::Settings(), CipherSettings{});
    EXPECT_EQ(AesEncryption::Encrypt("{\"IsNew\":false}"), defaultCipher);

    CipherSettings badIv;
    badIv.VIKey = "too short";
    // A wrong length set from code throws, unlike one from the environment, and the settings in
    // force before the call remain.
    EXPECT_THROW(AesEncryption::SetSettings(badIv), std::invalid_argument);
    EXPECT_EQ(AesEncryption::Settings(), CipherSettings{});

    // Besides the values set in this test, the list has the refused IV and the known key written
    // as hex, so logging the derived key would be noticed too.
    const std::string secrets[] = {"Wupe", "pQ3v~Rx8Lm2@Tn6w", "Kd9#bE4jW1zh^Yc7", "da05c42121d2b9606bac1824d304d96d",
                                   "Correct-Horse", "Salt-Of-The-Earth", "Sixteen-Byte-IV!", "short-iv"};
    for (const std::string& secret : secrets) EXPECT_FALSE(log.Contains(secret)) << secret;
}

}  // namespace
