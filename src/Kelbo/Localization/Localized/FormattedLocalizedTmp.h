// Text component that shows its key's pattern formatted with one to three values, following language changes;
// on an object with no interface text it writes the values into the object's world label.
#pragma once

#include <string>
#include <vector>

#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Text;
}

namespace Kelbo::Localization::Localized {

class FormattedLocalizedTmp : public Localized {
public:
    explicit FormattedLocalizedTmp(std::string keyLocalization = {}) : _keyLocalization(std::move(keyLocalization)) {}

    const std::string& KeyLocalization() const { return _keyLocalization; }

    using Localized::SetValue;
    // Values given before the pattern was first looked up are kept and shown with it.
    void SetValue(const std::string& a) override;
    void SetValue(const std::string& a, const std::string& b);
    void SetValue(const std::string& a, const std::string& b, const std::string& c);

    void SetKey(const std::string& key);
    // With reset false the key and its pattern are stored and nothing is shown until the next SetValue.
    void SetKey(const std::string& key, bool reset);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged(ILocalization* localization);
    void Refresh(Localization& localization);
    void ShowValues();
    std::string Formatted() const;
    void ShowOnLabel();

    std::string _keyLocalization;
    Engine::Ref<Engine::Text> _textMeshPro;  // known from the first lookup on
    bool _lookedUp = false;                   // the pattern is known
    std::string _text;
    std::vector<std::string> _values;  // empty: none given
    Engine::Ref<Localization> _localization;  // the one subscribed to
};

}  // namespace Kelbo::Localization::Localized
