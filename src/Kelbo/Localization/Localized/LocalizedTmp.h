// Text component that shows its key's text and follows language changes; on an object with no interface text it
// writes the object's world label.
#pragma once

#include <string>

#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Text;
}

namespace Kelbo::Localization::Localized {

class LocalizedTmp : public Localized {
public:
    explicit LocalizedTmp(std::string key = {}) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }

    using Localized::SetValue;
    // The value becomes the key: a value that is no key is shown as it stands (with the missing-key warning).
    void SetValue(const std::string& value) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Bind();
    void OnLanguageChanged(ILocalization* localization);
    void Show(const std::string& text);

    std::string _key;
    Engine::Ref<Engine::Text> _textMeshPro;
    Engine::Ref<Localization> _localization;  // the one subscribed to
};

}  // namespace Kelbo::Localization::Localized
