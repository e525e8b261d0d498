// Loading of the language tables and the key lookups.
#include "Kelbo/Localization/Localization.h"

#include <optional>

#include "Kelbo/Common/ListHolder.h"
#include "Kelbo/Localization/NodeLocalization.h"
#include "Kelbo/Localization/StringFormat.h"
#include "Kelbo/Localization/SystemLanguage.h"
#include "Kelbo/Settings/GameSettings.h"
#include "engine/Resources/ConfigChecker.h"
#include "engine/Resources/Resources.h"
#include "engine/System/Log.h"

namespace Kelbo::Localization {

using Kelbo::Settings::GameSettings;

namespace {

// Holds one language's texts at a time: a language number becomes a name, the name a resource
// path, and the parsed file a map from lower-case key to text. SetLanguage records the number here
// and in the settings before LoadLanguage swaps the table and raises LanguageChanged, on which
// text users look up their keys again. Until the settings have loaded, the table holds English.
constexpr int English = static_cast<int>(SystemLanguage::English);

std::string PathOf(std::string_view name) { return StringFormat::Format(Localization::PathFormat, {name}); }

}  // namespace

std::string Localization::ToLowerKey(std::string_view key) {
    std::string lower(key);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

void Localization::OnAwake() {
    if (GameSettings::IsLoaded()) {
        SetDefaultLanguage();
        return;
    }
    // Calling LoadLanguage directly leaves the settings untouched and, when the English file is
    // found, _language at NoLanguage. The choice made later therefore still loads and is recorded,
    // even if it is English.
    LoadLanguage(English);
    _waitsForSettings = true;
    GameSettings::Loaded.Add(this, &Localization::OnSettingsLoaded);
}

void Localization::OnDestroy() {
    if (_waitsForSettings) GameSettings::Loaded.Remove(this, &Localization::OnSettingsLoaded);
    _waitsForSettings = false;
}

void Localization::OnSettingsLoaded(GameSettings*) {
    // Unsubscribing first makes this a one-time step: a later Loaded cannot replace a language
    // chosen since.
    GameSettings::Loaded.Remove(this, &Localization::OnSettingsLoaded);
    _waitsForSettings = false;
    SetDefaultLanguage();
}

void Localization::SetDefaultLanguage() {
    if (LanguageDeterminant* determinant = _languageDeterminant.Get()) {
        SetLanguage(determinant->GetDefaultLanguage());
    } else {
        Engine::Log::Warning("[Localization] No language determinant: English is used");
        SetLanguage(English);
    }
}

void Localization::SetLanguage(int language) {
    if (language == _language) return;
    // Set before the load, because LoadLanguage overwrites it with English when the language has
    // no file; assigning afterwards would undo that.
    _language = language;
    if (GameSettings* settings = GameSettings::Instance())
        settings->Language = IsSystemLanguage(language) ? static_cast<SystemLanguage>(language) : SystemLanguage::English;
    LoadLanguage(language);
}

void Localization::LoadLanguage(int language) {
    // Listeners hear of the change only at the end, so a Fill that throws leaves the old texts
    // gone and LanguageChanged not raised.
    _localizationValues.clear();
    // Only names from the language table reach a resource path; a number outside it has no file.
    std::optional<std::string> text;
    std::string path;
    if (auto name = SystemLanguageName(language)) {
        path = PathOf(*name);
        text = Engine::Resources::LoadText(path);
    }
    if (!text) {
        _language = English;
        path = PathOf("English");
        text = Engine::Resources::LoadText(path);
    }
    if (text) {
        Fill(*text, path);
    } else {
        Engine::Log::Error("[Localization] The English texts are missing: " + path);
    }
    // Raised even when no file was found; listeners then get their own keys back as texts.
    _languageChanged.Raise(this);
}

void Localization::Fill(const std::string& text, const std::string& path) {
    Engine::Json json;
    try {
        json = Engine::ParseJson(text, path);
    } catch (const std::exception& e) {
        throw Engine::ResourceError(path + ": " + e.what());
    }
    auto file =
        Engine::ConfigChecker::Convert<Kelbo::Common::ListHolder<NodeLocalization>>(json, Engine::ConfigChecker(path));
    for (NodeLocalization& node : file.Values) {
        // The first entry wins: "Play" and "PLAY" both become "play", and the second is reported
        // and dropped.
        auto [it, added] = _localizationValues.try_emplace(ToLowerKey(node.Key), std::move(node.Value));
        // A data error, but one bad entry must not leave the rest of the table unread.
        if (!added) Engine::Log::Warning("[Localization] Duplicate Key: [" + it->first + "] in " + path);
    }
}

std::string Localization::GetValue(std::string_view key) {
    if (key.empty()) return {};
    // The key is not lower-cased here, so "Play" misses an entry stored as "play" and comes back
    // as "Play" with a warning.
    auto it = _localizationValues.find(std::string(key));
    if (it != _localizationValues.end()) return it->second;
    Engine::Log::Warning("[Localization] Key Not Found: [" + std::string(key) + "]");
    return std::string(key);
}

}  // namespace Kelbo::Localization
