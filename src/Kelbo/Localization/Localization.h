// The current language's text table, loaded from "Localization/<language name>", and its lookups.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "Kelbo/Common/SingletonBehaviour.h"
#include "Kelbo/Localization/ILocalization.h"
#include "Kelbo/Localization/LanguageDeterminant.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Settings {
class GameSettings;
}

namespace Kelbo::Localization {

class Localization : public Kelbo::Common::SingletonBehaviour<Localization>, public ILocalization {
public:
    // Before the first SetLanguage: no language, so that the first choice always loads.
    static constexpr int NoLanguage = -1;
    static constexpr const char* PathFormat = "Localization/{0}";

    explicit Localization(LanguageDeterminant* languageDeterminant) : _languageDeterminant(languageDeterminant) {}

    Engine::Sink<ILocalization*>& LanguageChanged() override { return _languageChanged; }
    std::string GetValue(std::string_view key) override;

    int Language() const { return _language; }
    void SetLanguage(int language);
    void SetDefaultLanguage();
    // Replaces the table with the language's file (English when the language has none) and raises
    // LanguageChanged once the whole table is filled.
    void LoadLanguage(int language);

    // Keys are lower-cased by ASCII rules only, whatever the device's culture: a Turkish device must find "id"
    // for "ID" like any other.
    static std::string ToLowerKey(std::string_view key);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnSettingsLoaded(Kelbo::Settings::GameSettings* settings);
    void Fill(const std::string& text, const std::string& path);

    Engine::Ref<LanguageDeterminant> _languageDeterminant;
    Engine::Event<ILocalization*> _languageChanged;
    std::unordered_map<std::string, std::string> _localizationValues;
    int _language = NoLanguage;
    bool _waitsForSettings = false;
};

}  // namespace Kelbo::Localization
