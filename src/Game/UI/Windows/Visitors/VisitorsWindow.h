// The visitor kinds: a window of tiles (icon, card stars, trust level and a marker while something can be
// improved) and, for the tile tapped, a window where the kind's card level is raised with its cards and its
// trust level with reputation.
#pragma once

#include <vector>

#include "Game/Core/World/Visitors/VisitorState.h"
#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "Kelbo/Purchased/IntUpgradeButton.h"
#include "Kelbo/Purchased/UpgradeButton.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Scenes/SceneTemplate.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Game::UI::Windows::Visitors {

using Game::Core::World::Visitors::VisitorState;

// A row of stars of which the first n are shown.
class StarsSwitch : public Engine::Component {
public:
    void SetStars(std::vector<Engine::GameObject*> stars);
    // Nothing when n is the count already shown.
    void SetCount(int n);
    int Current() const { return _current; }

private:
    std::vector<Engine::Ref<Engine::GameObject>> _stars;
    int _current = -1;
};

// One kind's tile.
class VisitorItem : public Engine::Component {
public:
    Engine::Event<VisitorState*> Selected;

    void SetIcon(Engine::Image* i) { Icon = i; }
    void SetNameDisplay(Kelbo::Localization::Localized::LocalizedTmp* t) { _nameDisplay = t; }
    void SetTrustLevelDisplay(Kelbo::Localization::Localized::Localized* t) { _trustLevelDisplay = t; }
    void SetStarsSwitch(StarsSwitch* s) { _starsSwitch = s; }
    void SetUpgradeAvailableSwitch(Kelbo::Switches::Common::Switch* s) { _upgradeAvailableSwitch = s; }
    void SetSelectButton(Engine::Button* b) { _selectButton = b; }

    void Init(VisitorState& visitor, Kelbo::Common::Currency::ICurrency<double>& reputation);
    // The marker: a card level can be bought with the cards in stock, or a trust level with the reputation held.
    void Check();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Image> Icon;

private:
    void Attach();
    void Detach();
    void OnBlueprintsLevel(int level);
    void OnTrustLevel(int level);

    Engine::Ref<Kelbo::Localization::Localized::LocalizedTmp> _nameDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _trustLevelDisplay;
    Engine::Ref<StarsSwitch> _starsSwitch;
    Engine::Ref<Kelbo::Switches::Common::Switch> _upgradeAvailableSwitch;
    Engine::Ref<Engine::Button> _selectButton;
    VisitorState* _visitorState = nullptr;
    Kelbo::Common::Currency::ICurrency<double>* _reputation = nullptr;
    Engine::ScopedConnection<int> _blueprintsLevel;
    Engine::ScopedConnection<int> _trustLevel;
    Engine::ScopedConnection<bool> _fullChanged;
    Engine::ScopedConnection<double> _reputationChanged;
    Engine::ScopedConnection<> _click;
};

// The kind's card level, its bonus, the total ticket bonus and the card upgrade button.
class VisitorDisplay : public Engine::Component {
public:
    void SetNameDisplay(Kelbo::Localization::Localized::LocalizedTmp* t) { _nameDisplay = t; }
    void SetIcon(Engine::Image* i) { _icon = i; }
    void SetLevelDisplay(Kelbo::Localization::Localized::Localized* t) { _levelDisplay = t; }
    void SetBonusDisplay(Kelbo::Localization::Localized::Localized* t) { _bonusDisplay = t; }
    void SetTotalBonusDisplay(Kelbo::Localization::Localized::Localized* t) { _totalBonusDisplay = t; }
    void SetStarsSwitch(StarsSwitch* s) { _starsSwitch = s; }
    void SetMaxBlueprintLevelSwitch(Kelbo::Switches::Common::Switch* s) { _maxBlueprintLevelSwitch = s; }
    void SetBlueprintUpgradeButton(Kelbo::Purchased::IntUpgradeButton* b) { _blueprintUpgradeButton = b; }

    void SetVisitor(VisitorState& visitor);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Attach();
    void Detach();
    void OnLevel(int level);
    void OnBonus(double bonus);
    void OnTotal(double total);

    Engine::Ref<Kelbo::Localization::Localized::LocalizedTmp> _nameDisplay;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _levelDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _bonusDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _totalBonusDisplay;
    Engine::Ref<StarsSwitch> _starsSwitch;
    Engine::Ref<Kelbo::Switches::Common::Switch> _maxBlueprintLevelSwitch;
    Engine::Ref<Kelbo::Purchased::IntUpgradeButton> _blueprintUpgradeButton;
    VisitorState* _visitorState = nullptr;
    Engine::ScopedConnection<int> _level;
    Engine::ScopedConnection<double> _bonus;
    Engine::ScopedConnection<double> _total;
};

// The kind's trust level, its bonus and the trust upgrade button, paid with reputation.
class TrustDisplay : public Engine::Component, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetLevelDisplay(Kelbo::Localization::Localized::Localized* t) { _levelDisplay = t; }
    void SetProfitBonusDisplay(Kelbo::Localization::Localized::Localized* t) { _profitBonusDisplay = t; }
    void SetUpgradeButton(Kelbo::Purchased::UpgradeButton* b) { _upgradeButton = b; }

    // Pays with the world's reputation.
    void Init() override;
    void Init(Kelbo::Common::Currency::ICurrency<double>& reputation);
    void SetVisitor(VisitorState& visitor);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Attach();
    void Detach();
    void OnLevel(int level);
    void OnBonus(double bonus);

    Engine::Ref<Kelbo::Localization::Localized::Localized> _levelDisplay;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _profitBonusDisplay;
    Engine::Ref<Kelbo::Purchased::UpgradeButton> _upgradeButton;
    VisitorState* _visitorState = nullptr;
    Engine::ScopedConnection<int> _level;
    Engine::ScopedConnection<double> _bonus;
};

class VisitorWindow : public Kelbo::UI::Windows::Window {
public:
    void SetVisitorDisplay(VisitorDisplay* d) { _visitorDisplay = d; }
    void SetTrustDisplay(TrustDisplay* d) { trustDisplay = d; }

    void Open(VisitorState& visitor);

private:
    Engine::Ref<VisitorDisplay> _visitorDisplay;
    Engine::Ref<TrustDisplay> trustDisplay;
};

class VisitorsWindow : public Kelbo::UI::Windows::Window, public Kelbo::Initialization::IThreadInitiation {
public:
    void SetVisitorWindow(VisitorWindow* w) { _visitorWindow = w; }
    void SetVisitorItemTemplate(Engine::SceneTemplate t) { _visitorItemTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* o) { _parentItems = o; }

    // One tile per visitor kind of the business, in collection order, paying with the world's reputation.
    void Init() override;
    void Init(Game::Core::World::Visitors::VisitorStateCollection& visitors,
              Kelbo::Common::Currency::ICurrency<double>& reputation);
    void OnDestroy() override;

private:
    void OnSelected(VisitorState* visitor);

    Engine::Ref<VisitorWindow> _visitorWindow;
    Engine::SceneTemplate _visitorItemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    std::vector<Engine::ScopedConnection<VisitorState*>> _selected;
};

}  // namespace Game::UI::Windows::Visitors
