// Every text key the content and the interface files name has a text in every language the game ships, with the
// same placeholders in each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Resources/Json.h"
#include "engine/Resources/Resources.h"

namespace {

namespace fs = std::filesystem;

// Checks the shipped texts against the rest of the data folder. SetUp reads each language file
// into a map from key to text, and Uses then walks the other JSON files and gathers a KeyUse for
// each text key it finds. The first test looks those keys up in both languages; the second
// compares the languages with English in both directions. The file name travels with the key so
// that a failure can say where the key was named.
struct KeyUse {
    std::string key;
    std::string file;  // relative to the data folder
};

// Configuration fields that hold text keys.
const std::set<std::string>& KeyFields() {
    static const std::set<std::string> fields = {"Name",     "Description",  "BonusDescription",
                                                 "HeadName", "ProfitFormat", "UpgradeFormat"};
    return fields;
}

// Interface components whose "key" field is a text key.
bool IsTextComponent(const std::string& name) {
    return name == "LocalizedTmp" || name == "FormattedLocalizedTmp";
}

// Walks the whole tree, since key fields may sit at any depth. Numbers, strings and other plain
// values match neither branch and end the recursion.
void CollectConfigKeys(const Engine::Json& j, const std::string& file, std::vector<KeyUse>& out) {
    if (j.is_object()) {
        for (const auto& [field, value] : j.items()) {
            // Both conditions matter: a listed field that holds an object or array instead of a
            // string is still searched for keys inside it.
            if (KeyFields().count(field) && value.is_string()) {
                // An empty string means that the entry names no text, so it is not a use.
                if (!value.get<std::string>().empty()) out.push_back({value.get<std::string>(), file});
            } else {
                CollectConfigKeys(value, file, out);
            }
        }
    } else if (j.is_array()) {
        for (const auto& value : j) CollectConfigKeys(value, file, out);
    }
}

void CollectSceneKeys(const Engine::Json& j, const std::string& file, std::vector<KeyUse>& out) {
    if (j.is_object()) {
        for (const auto& [field, value] : j.items()) {
            // Here the component's name decides, not the field's: {"LocalizedTmp": {"key":
            // "shop.title"}} gives one use, "shop.title", while a "key" under another component is
            // ignored.
            if (IsTextComponent(field) && value.is_object() && value.contains("key") && value["key"].is_string())
                out.push_back({value["key"].get<std::string>(), file});
            // Runs for matched components too, so that components nested inside them are found.
            // The "key" field itself is not a component name and is not counted twice.
            CollectSceneKeys(value, file, out);
        }
    } else if (j.is_array()) {
        for (const auto& value : j) CollectSceneKeys(value, file, out);
    }
}

// With exceptions turned off, malformed or unreadable input comes back as a discarded value.
// Callers have to check for it, as SetUp does with is_object and Uses with is_discarded.
Engine::Json Parse(const fs::path& path) {
    std::ifstream in(path);
    return Engine::Json::parse(in, nullptr, false);
}

std::string Lower(std::string s) {
    // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative numbers,
    // which it does not accept.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The placeholders of a text ("{0}", "{1:F0}" count by their number).
std::set<std::string> Placeholders(const std::string& text) {
    // A set, so a translation may reorder or repeat its placeholders: "{1:F0} of {0}" and "{0}:
    // {1}" both give 0 and 1.
    std::set<std::string> found;
    for (std::size_t i = text.find('{'); i != std::string::npos; i = text.find('{', i + 1)) {
        std::size_t j = i + 1;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        // At least one digit must follow the brace, so a plain "{" or "{name}" is not a
        // placeholder. Only the digits are kept, and the format after the colon is not compared.
        if (j > i + 1) found.insert(text.substr(i + 1, j - i - 1));
    }
    return found;
}

class ContentLocalization : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here or below ends SetUp, and the test body is then not run.
        ASSERT_TRUE(fs::is_directory(data / "Resources")) << data;
        for (const char* language : {"English", "Russian"}) {
            const fs::path path = data / "Resources" / "Localization" / (std::string(language) + ".json");
            const Engine::Json j = Parse(path);
            ASSERT_TRUE(j.is_object() && j.contains("Values")) << path;
            auto& texts = languages[language];
            for (const auto& entry : j["Values"]) {
                const std::string key = Lower(entry.value("Key", ""));
                // emplace refuses a key that is already there, so entries that differ only in
                // case, such as "Shop" and "shop", are reported as duplicates. The first text
                // stays.
                EXPECT_TRUE(texts.emplace(key, entry.value("Value", "")).second)
                    << "duplicate key " << key << " in " << path;
            }
        }
    }

    std::vector<KeyUse> Uses() const {
        std::vector<KeyUse> uses;
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            if (entry.path().extension() != ".json") continue;
            // Forward slashes on every platform, which the prefix checks below rely on.
            const std::string file = fs::relative(entry.path(), data).generic_string();
            // rfind from position 0 is a starts-with test. The language files define the keys and
            // do not use them.
            if (file.rfind("Resources/Localization/", 0) == 0) continue;
            const Engine::Json j = Parse(entry.path());
            // Not fatal, so one broken file is reported and the walk goes on. Its discarded value
            // is neither object nor array and adds no uses.
            EXPECT_FALSE(j.is_discarded()) << file;
            if (file.rfind("Resources/", 0) == 0)
                CollectConfigKeys(j, file, uses);
            else
                CollectSceneKeys(j, file, uses);
        }
        return uses;
    }

    fs::path data = Engine::Resources::DataRoot();
    // Language name, then lower-cased key, to text.
    std::map<std::string, std::map<std::string, std::string>> languages;
};

TEST_F(ContentLocalization, EveryKeyTheContentNamesHasATextInEveryLanguage) {
    const std::vector<KeyUse> uses = Uses();
    // Rooms, their objects and bonuses, metrics, missions, points, routes, offers and managers all name keys.
    ASSERT_GT(uses.size(), 200u);
    for (const KeyUse& use : uses) {
        // Lookups use the key as written; the files' keys are lower-cased when loaded.
        EXPECT_EQ(use.key, Lower(use.key)) << "key " << use.key << " in " << use.file << " is not lower-case";
        for (const auto& [language, texts] : languages) {
            // Looked up exactly as written, so a key with a capital letter fails here as well as
            // in the case check above.
            auto it = texts.find(use.key);
            if (it == texts.end()) {
                ADD_FAILURE() << "key " << use.key << " named in " << use.file << " has no " << language << " text";
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << "key " << use.key << " has an empty " << language << " text";
        }
    }
}

TEST_F(ContentLocalization, LanguagesHaveTheSameKeysAndPlaceholders) {
    const auto& english = languages["English"];
    for (const auto& [language, texts] : languages) {
        for (const auto& [key, text] : english)
            if (!texts.count(key)) ADD_FAILURE() << "key " << key << " has no " << language << " text";
        // The loop above finds keys that English has and this language lacks; this one finds the
        // reverse and compares the placeholders of the shared keys.
        for (const auto& [key, text] : texts) {
            auto it = english.find(key);
            if (it == english.end()) {
                ADD_FAILURE() << "key " << key << " is in " << language << " only";
                continue;
            }
            EXPECT_EQ(Placeholders(text), Placeholders(it->second)) << "placeholders of " << key << " in " << language;
        }
    }
}

}  // namespace
