// The selected object's texts, bonus, energy cost and upgrade button.
#include "Game/UI/Windows/Rooms/RoomSelectedContentDisplay.h"

#include <string>

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "Kelbo/Time/TimeConvertor.h"

namespace Game::UI::Windows::Rooms {

namespace {

using Game::Improved::Data::ImprovedBonusType;
using Kelbo::ScientificNotation::ScientificNotationExtension;

// Shows the selected object in nested parts: the outer display sets name, description, level and
// upgrade button, and passes the object on to the state display, which passes it to the energy
// display. Each part keeps its own connection, dropped first in its Set so that the former object
// can no longer write to it. Values are rendered once on binding and again on each change event.
// Below the maximum level, the texts also carry what the next level adds, mostly in colour.
constexpr const char* IncreaseColor = "<color=#68F500>";
constexpr const char* ColorEnd = "</color>";

std::string TimeText(double seconds) {
    return Kelbo::Time::TimeConvertor::ToString(seconds, Kelbo::Time::TimeFormat::UpToTwoValuesWithText);
}

}  // namespace

// The object must not be null, as its config is read at once.
void ImprovedEnergyCostsDisplay::Set(Game::Improved::ImprovedState* state) {
    _costsChanged.Reset();
    _improvedState = state;
    // Visibility depends on the increase per level, not on the current cost: an object that adds 0
    // is hidden even if its cost is not zero.
    gameObject().SetActive(state->Config().IncreaseEnergy != 0);
    _costsChanged = state->EnergyCosts().ValueChanged().Connect(this, &ImprovedEnergyCostsDisplay::Render);
    Render(state->EnergyCosts().Value());
}

void ImprovedEnergyCostsDisplay::Render(int costs) {
    auto* text = _energyCostsDisplay.Get();
    if (!text) return;
    // At the maximum level there is no next step to announce. Below it, a cost of 5 with an
    // increase of 2 reads 5 and then a coloured +2.
    if (_improvedState->Upgradable().Level().IsMax())
        text->SetValue(std::to_string(costs));
    else
        text->SetValue(std::to_string(costs) + " <color=#FF5858>+" +
                       std::to_string(_improvedState->Config().IncreaseEnergy) + ColorEnd);
}

// Builds the text from the value passed in, while the level and the increase come from the state.
// The rounding argument matters only for the percentage and the profit or flow types; the energy,
// time and default cases ignore it.
std::string ImprovementStateDisplay::BonusText(const Game::Improved::ImprovedState& state, double value,
                                               int roundUpTo) {
    const auto& config = state.Config();
    const bool below = !state.Upgradable().Level().IsMax();
    switch (config.BonusType) {
        case ImprovedBonusType::Energy: {
            std::string text = ScientificNotationExtension::ToScnString(value);
            if (below)
                text += std::string(" ") + IncreaseColor + "+" +
                        ScientificNotationExtension::ToScnString(config.IncreaseBonus) + ColorEnd;
            return text;
        }
        case ImprovedBonusType::ServiceTime: {
            // At level 0 the configured base time is shown alone, without the passed value or an
            // increase.
            if (state.LevelValue() == 0) return TimeText(config.InteractTime);
            std::string text = TimeText(value);
            // No plus is put before the time increase, unlike the other coloured ones.
            if (below) text += std::string(" ") + IncreaseColor + TimeText(config.IncreaseInteractTime) + ColorEnd;
            return text;
        }
        case ImprovedBonusType::ProfitBonus: {
            // The bonus is held as a fraction: 0.25 is multiplied by 100 and shown as 25%. The
            // increase below is scaled the same way.
            std::string text = ScientificNotationExtension::ToScnString(value * 100, roundUpTo) + "%";
            if (below)
                text += std::string(" ") + IncreaseColor + "+" +
                        ScientificNotationExtension::ToScnString(config.IncreaseBonus * 100, roundUpTo) + "%" +
                        ColorEnd;
            return text;
        }
        case ImprovedBonusType::ProfitByPeriod:
        case ImprovedBonusType::ServiceProfit:
        case ImprovedBonusType::Flow: {
            std::string text = ScientificNotationExtension::ToScnString(value, roundUpTo);
            if (below)
                text += std::string(" ") + IncreaseColor + "+" +
                        ScientificNotationExtension::ToScnString(config.IncreaseBonus, roundUpTo) + ColorEnd;
            return text;
        }
        // Other types are written with 0 as the rounding argument, and their increase follows
        // without colour or plus.
        default: {
            std::string text = ScientificNotationExtension::ToScnString(value, 0);
            if (below) text += " " + ScientificNotationExtension::ToScnString(config.IncreaseBonus, 0);
            return text;
        }
    }
}

void ImprovementStateDisplay::Set(Game::Improved::ImprovedState* state) {
    if (auto* energy = _energyCostsDisplay.Get()) energy->Set(state);
    _bonusChanged.Reset();
    _improvedState = state;
    const ImprovedBonusType type = state->Config().BonusType;
    // Service time objects are followed through their interaction time, all others through their
    // bonus, and BonusText formats the chosen value by the same type.
    auto& bonus = type == ImprovedBonusType::ServiceTime ? state->InteractTime() : state->Bonus();
    // Has to be set before OnBonusChanged runs below, which takes its rounding from here.
    _improvedMetricData = _metricConfig.Get(type);
    if (auto* header = _header.Get()) header->SetValue(_improvedMetricData.HeadName);
    if (auto* icon = _icon.Get()) icon->SetSprite(_improvedMetricData.Icon);
    _bonusChanged = bonus.ValueChanged().Connect(this, &ImprovementStateDisplay::OnBonusChanged);
    OnBonusChanged(bonus.Value());
}

void ImprovementStateDisplay::OnBonusChanged(double value) {
    if (auto* text = _bonusDisplay.Get())
        text->SetText(BonusText(*_improvedState, value, _improvedMetricData.RoundUpTo));
}

void RoomSelectedContentDisplay::Init(Kelbo::Common::Currency::ICurrency<double>* money,
                                      Kelbo::Common::ICondition* upgradeCondition) {
    if (auto* button = _upgradeButton.Get()) button->Init(money, upgradeCondition);
}

void RoomSelectedContentDisplay::Set(Game::Improved::ImprovedState* state) {
    _levelChanged.Reset();
    _improvedState = state;
    if (auto* name = _name.Get()) name->SetValue(state->Config().Name);
    if (auto* description = _description.Get()) description->SetValue(state->Config().Description);
    if (auto* display = _stateDisplay.Get()) display->Set(state);
    if (auto* button = _upgradeButton.Get()) button->Set(&state->Upgradable());
    _levelChanged =
        state->Upgradable().Level().ValueChanged().Connect(this, &RoomSelectedContentDisplay::OnLevelChanged);
    // The connection reports only later changes, so the level text and the maximum look are set
    // here for the new object.
    OnLevelChanged(state->LevelValue());
}

void RoomSelectedContentDisplay::OnLevelChanged(int level) {
    if (auto* text = _levelDisplay.Get()) text->SetValue(std::to_string(level));
    if (auto* look = _maxLevelSwitch.Get()) look->SetState(_improvedState->Upgradable().Level().IsMax());
}

// Drops only this display's own level link and object. The nested state display keeps its
// connections until its next Set or its destruction.
void RoomSelectedContentDisplay::Disable() {
    _levelChanged.Reset();
    _improvedState = nullptr;
}

}  // namespace Game::UI::Windows::Rooms
