// Following the character-animations setting: the placeholder until the settings load, then the settings' toggle,
// and whatever toggle a later load of the settings puts in its place.
#include "Game/Visitors/Common/VisitorsAnimatorHandler.h"

#include "Game/Visitors/Common/VisitorAnimation.h"
#include "Kelbo/Settings/GameSettings.h"

namespace Game::Visitors::Common {

using Kelbo::Settings::GameSettings;

VisitorsAnimatorHandler::VisitorsAnimatorHandler()
    : _placeholder(std::make_unique<Kelbo::Common::Values::BoolValue>(false)), _animatorToggle(_placeholder.get()) {
    _visitorAnimations.reserve(100);
}

VisitorsAnimatorHandler::~VisitorsAnimatorHandler() = default;

void VisitorsAnimatorHandler::OnAwake() {
    // Every load of the settings is followed, not only the first: a later load replaces the toggle object, and a
    // handler left on the old one would no longer hear the player.
    _settingsLoaded = GameSettings::Loaded.Connect(this, &VisitorsAnimatorHandler::OnSettingsLoaded);
    if (GameSettings::IsLoaded())
        if (GameSettings* settings = GameSettings::Instance()) OnSettingsLoaded(settings);
}

void VisitorsAnimatorHandler::OnSettingsLoaded(GameSettings* settings) {
    if (!settings || !settings->Animations()) return;
    TakeToggle(settings->Animations());
}

void VisitorsAnimatorHandler::TakeToggle(Kelbo::Common::Values::BoolValue* toggle) {
    _animatorToggle = toggle;
    // The subscription moves with the toggle, so the one in force is the one heard.
    if (_isListening) _toggleChanged = _animatorToggle->ValueChanged().Connect(this, &VisitorsAnimatorHandler::Apply);
    Apply(_animatorToggle->Value());
}

void VisitorsAnimatorHandler::Add(VisitorAnimation* animation) {
    _visitorAnimations.emplace_back(animation);
}

void VisitorsAnimatorHandler::Apply(bool isActive) {
    // Over a copy: an animation switched here may register another part.
    const std::vector<Engine::Ref<VisitorAnimation>> animations = _visitorAnimations;
    for (const auto& animation : animations)
        if (animation) animation->SetActive(isActive);
}

void VisitorsAnimatorHandler::OnEnable() {
    _isListening = true;
    _toggleChanged = _animatorToggle->ValueChanged().Connect(this, &VisitorsAnimatorHandler::Apply);
}

void VisitorsAnimatorHandler::OnDisable() {
    _isListening = false;
    _toggleChanged = Engine::ScopedConnection<bool>();
}

void VisitorsAnimatorHandler::OnDestroy() {
    _isListening = false;
    _toggleChanged = Engine::ScopedConnection<bool>();
    _settingsLoaded = Engine::ScopedConnection<GameSettings*>();
}

}  // namespace Game::Visitors::Common
