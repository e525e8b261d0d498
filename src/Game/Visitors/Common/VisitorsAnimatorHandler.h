// Switches every visitor animation with the player's character-animations setting.
#pragma once

#include <memory>
#include <vector>

#include "Kelbo/Common/SingletonBehaviour.h"
#include "Kelbo/Common/Values/BoolValue.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Settings {
class GameSettings;
}

namespace Game::Visitors::Common {

class VisitorAnimation;

class VisitorsAnimatorHandler : public Kelbo::Common::SingletonBehaviour<VisitorsAnimatorHandler> {
public:
    VisitorsAnimatorHandler();
    ~VisitorsAnimatorHandler() override;

    // Registers an animation part for good (visitors are pooled, so each part registers once).
    void Add(VisitorAnimation* animation);
    bool IsActive() const { return _animatorToggle->Value(); }
    // The toggle in force: a stand-in of false until the settings are loaded.
    const Kelbo::Common::Values::BoolValue& AnimatorToggle() const { return *_animatorToggle; }
    std::size_t AnimationCount() const { return _visitorAnimations.size(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void OnSettingsLoaded(Kelbo::Settings::GameSettings* settings);
    void TakeToggle(Kelbo::Common::Values::BoolValue* toggle);
    void Apply(bool isActive);

    std::unique_ptr<Kelbo::Common::Values::BoolValue> _placeholder;
    Kelbo::Common::Values::BoolValue* _animatorToggle = nullptr;
    std::vector<Engine::Ref<VisitorAnimation>> _visitorAnimations;
    Engine::ScopedConnection<bool> _toggleChanged;
    bool _isListening = false;
    Engine::ScopedConnection<Kelbo::Settings::GameSettings*> _settingsLoaded;
};

}  // namespace Game::Visitors::Common
