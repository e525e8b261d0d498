// Visitor kinds windows.
#include "Game/UI/Windows/Visitors/VisitorsWindow.h"

#include <stdexcept>
#include <string>

#include "Game/Core/World/BusinessState.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Game/Core/World/WorldState.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "engine/System/Log.h"

namespace Game::UI::Windows::Visitors {
namespace {

using Kelbo::ScientificNotation::ScientificNotationExtension;

// Null, with a warning, before the game state is built.
Game::Core::World::WorldState* World(const char* who) {
    if (auto* world = Game::Core::World::WorldState::Instance()) return world;
    Engine::Log::Warning(who, ": no game state to show");
    return nullptr;
}

// A bonus factor as the percentage texts show it.
std::string Percent(double factor) {
    // A factor of 0.25 is passed on as 25; no percent sign is added here.
    return ScientificNotationExtension::ToScnString(factor * 100.0, 2);
}

}  // namespace

// Stars.

void StarsSwitch::SetStars(std::vector<Engine::GameObject*> stars) {
    _stars.clear();
    for (Engine::GameObject* s : stars) _stars.emplace_back(s);
    // No real count equals -1, so the next SetCount goes through to the new stars, even with 0.
    _current = -1;
}

void StarsSwitch::SetCount(int n) {
    if (n == _current) return;
    _current = n;
    // With five stars and n = 3, indexes 0 to 2 are switched on and 3 and 4 off; an n beyond the
    // row shows them all. The index is cast to int so that the comparison stays signed.
    for (std::size_t i = 0; i < _stars.size(); ++i)
        if (auto* star = _stars[i].Get()) star->SetActive(static_cast<int>(i) < n);
}

// Tile.

void VisitorItem::Init(VisitorState& visitor, Kelbo::Common::Currency::ICurrency<double>& reputation) {
    // Drops the previous visitor's subscriptions first; otherwise Attach would find itself
    // connected and return, leaving the tile listening to the old visitor.
    Detach();
    _visitorState = &visitor;
    _reputation = &reputation;
    if (auto* icon = Icon.Get()) icon->SetSprite(visitor.Config().Icon);
    if (auto* name = _nameDisplay.Get()) name->SetValue(visitor.Config().Name);
    // The click connection lasts until OnDestroy rather than following enable and disable like the
    // others. The lambda reads _visitorState when clicked, so it reports the visitor the tile
    // holds at that moment.
    if (auto* button = _selectButton.Get()) _click = button->onClick.Connect([this] { Selected.Raise(_visitorState); });
    // An inactive tile waits for OnEnable to attach. In the other order, an OnEnable that comes
    // before Init finds no visitor and does nothing.
    if (IsActiveAndEnabled()) Attach();
}

void VisitorItem::OnEnable() {
    Attach();
}
void VisitorItem::OnDisable() {
    Detach();
}
void VisitorItem::OnDestroy() {
    Detach();
    _click.Reset();
}

void VisitorItem::Attach() {
    // _trustLevel stands for all four subscriptions, which are made together here and dropped
    // together in Detach. The test keeps Init and OnEnable from subscribing twice.
    if (!_visitorState || _trustLevel.Connected()) return;
    auto& blueprints = _visitorState->Blueprints();
    // The current values are shown by hand first, because changes made while the tile was detached
    // raised nothing here.
    OnBlueprintsLevel(blueprints.Level().Value());
    OnTrustLevel(_visitorState->TrustLevel().Level().Value());
    _blueprintsLevel = blueprints.Level().ValueChanged().Connect(this, &VisitorItem::OnBlueprintsLevel);
    _trustLevel = _visitorState->TrustLevel().Level().ValueChanged().Connect(this, &VisitorItem::OnTrustLevel);
    _fullChanged = blueprints.ProgressInStock().FullChanged().Connect([this](bool) { Check(); });
    // _reputation needs no test of its own: Init sets it together with _visitorState, which was
    // tested above.
    _reputationChanged = _reputation->ValueChanged().Connect([this](double) { Check(); });
}

void VisitorItem::Detach() {
    _blueprintsLevel.Reset();
    _trustLevel.Reset();
    _fullChanged.Reset();
    _reputationChanged.Reset();
}

void VisitorItem::OnBlueprintsLevel(int level) {
    if (auto* stars = _starsSwitch.Get()) stars->SetCount(level);
    Check();
}

// The reputation is spent before the level rises, so the level's change checks again at the new price.
void VisitorItem::OnTrustLevel(int level) {
    if (auto* text = _trustLevelDisplay.Get()) text->SetValue(level);
    Check();
}

void VisitorItem::Check() {
    // Check is public and may be called before Init has set these.
    if (!_visitorState || !_reputation) return;
    auto& blueprints = _visitorState->Blueprints();
    auto& trust = _visitorState->TrustLevel();
    // A kind at its top card level no longer counts its full stock, but it can still light the
    // marker through trust; either route is enough.
    const bool cards = !blueprints.Level().IsMax() && blueprints.ProgressInStock().IsFull();
    const bool reputation = !trust.Level().IsMax() && _reputation->CheckSpend(trust.UpgradePrice().Value());
    if (auto* marker = _upgradeAvailableSwitch.Get()) marker->SetIsOn(cards || reputation);
}

// Card level.

void VisitorDisplay::SetVisitor(VisitorState& visitor) {
    // As in the tile, the old visitor must be let go before the new one is stored, or Attach would
    // return early.
    Detach();
    _visitorState = &visitor;
    auto& blueprints = visitor.Blueprints();
    if (auto* name = _nameDisplay.Get()) name->SetValue(visitor.Config().Name);
    if (auto* icon = _icon.Get()) icon->SetSprite(visitor.Config().Icon);
    if (auto* button = _blueprintUpgradeButton.Get()) {
        // The cards are the visitor's own currency, so the button is bound to currency, level and
        // price anew for each visitor.
        button->SetCurrency(&blueprints.Currency());
        button->SetUpgradable(&blueprints.Level());
        button->SetIncrement(&blueprints.UpgradePrice());
    }
    // The name, icon and button are set even while disabled; the level and bonus texts wait for
    // Attach.
    if (IsActiveAndEnabled()) Attach();
}

void VisitorDisplay::OnEnable() {
    Attach();
}
void VisitorDisplay::OnDisable() {
    Detach();
}
void VisitorDisplay::OnDestroy() {
    Detach();
}

void VisitorDisplay::Attach() {
    // _level answers for all three subscriptions, since Detach resets them as a set.
    if (!_visitorState || _level.Connected()) return;
    auto& blueprints = _visitorState->Blueprints();
    // Shows the present state before listening, so a display enabled again catches up with what
    // changed meanwhile.
    OnLevel(blueprints.Level().Value());
    OnBonus(blueprints.Bonus().Value());
    OnTotal(_visitorState->TotalBonus().Value());
    _level = blueprints.Level().ValueChanged().Connect(this, &VisitorDisplay::OnLevel);
    _bonus = blueprints.Bonus().ValueChanged().Connect(this, &VisitorDisplay::OnBonus);
    _total = _visitorState->TotalBonus().ValueChanged().Connect(this, &VisitorDisplay::OnTotal);
}

void VisitorDisplay::Detach() {
    _level.Reset();
    _bonus.Reset();
    _total.Reset();
}

void VisitorDisplay::OnLevel(int level) {
    if (auto* stars = _starsSwitch.Get()) stars->SetCount(level);
    if (auto* text = _levelDisplay.Get()) text->SetValue(level);
    // Reads the state directly, which is there because OnLevel runs only from Attach, after its
    // null test, or from the connection made there.
    if (auto* max = _maxBlueprintLevelSwitch.Get()) max->SetIsOn(_visitorState->Blueprints().Level().IsMax());
}

void VisitorDisplay::OnBonus(double bonus) {
    if (auto* text = _bonusDisplay.Get()) text->SetValue(Percent(bonus));
}

void VisitorDisplay::OnTotal(double total) {
    if (auto* text = _totalBonusDisplay.Get()) text->SetValue(Percent(total));
}

// Trust level.

void TrustDisplay::Init() {
    if (auto* world = World("the trust display")) Init(world->Currency().Reputation());
}

void TrustDisplay::Init(Kelbo::Common::Currency::ICurrency<double>& reputation) {
    // Reputation is shared by all visitors, so it is bound once here, while SetVisitor changes
    // only the level and the price.
    if (auto* button = _upgradeButton.Get()) button->SetCurrency(&reputation);
}

void TrustDisplay::SetVisitor(VisitorState& visitor) {
    Detach();
    _visitorState = &visitor;
    if (auto* button = _upgradeButton.Get()) {
        button->SetUpgradable(&visitor.TrustLevel().Level());
        button->SetIncrement(&visitor.TrustLevel().UpgradePrice());
    }
    // When the display is inactive, the visitor is just remembered and OnEnable fills in the
    // texts.
    if (IsActiveAndEnabled()) Attach();
}

void TrustDisplay::OnEnable() {
    Attach();
}
void TrustDisplay::OnDisable() {
    Detach();
}
void TrustDisplay::OnDestroy() {
    Detach();
}

void TrustDisplay::Attach() {
    // Nothing to do without a visitor or when already subscribed; _level speaks for _bonus too.
    if (!_visitorState || _level.Connected()) return;
    OnLevel(_visitorState->TrustLevel().Level().Value());
    OnBonus(_visitorState->TrustBonus().Value());
    _level = _visitorState->TrustLevel().Level().ValueChanged().Connect(this, &TrustDisplay::OnLevel);
    _bonus = _visitorState->TrustBonus().ValueChanged().Connect(this, &TrustDisplay::OnBonus);
}

void TrustDisplay::Detach() {
    _level.Reset();
    _bonus.Reset();
}

void TrustDisplay::OnLevel(int level) {
    if (auto* text = _levelDisplay.Get()) text->SetValue(level);
}

void TrustDisplay::OnBonus(double bonus) {
    if (auto* text = _profitBonusDisplay.Get()) text->SetValue(Percent(bonus));
}

// Windows.

void VisitorWindow::Open(VisitorState& visitor) {
    // Both displays get the visitor before the window opens, so it does not come up with the
    // previous one's values.
    if (auto* display = _visitorDisplay.Get()) display->SetVisitor(visitor);
    if (auto* trust = trustDisplay.Get()) trust->SetVisitor(visitor);
    Window::Open();
}

void VisitorsWindow::Init() {
    if (auto* world = World("the visitors window")) Init(world->Business().Visitors(), world->Currency().Reputation());
}

void VisitorsWindow::Init(Game::Core::World::Visitors::VisitorStateCollection& visitors,
                          Kelbo::Common::Currency::ICurrency<double>& reputation) {
    int number = 0;
    // Taken by reference because each tile keeps the address of its visitor; the collection's
    // elements must therefore stay in place while the tiles live.
    for (auto& visitor : visitors) {
        Engine::GameObject* object = _visitorItemTemplate.Instantiate(_parentItems.Get());
        auto* tile = object->GetComponent<VisitorItem>();
        // A template without the component stops the setup with an error that names it, before the
        // tile is first used.
        if (!tile)
            throw std::logic_error("the visitor tile template '" + _visitorItemTemplate.Name() +
                                   "' has no VisitorItem");
        // The names count up from zero: a template called Tile gives Tile0, Tile1 and so on.
        object->SetName(_visitorItemTemplate.Name() + std::to_string(number++));
        tile->Init(visitor, reputation);
        // The scoped connections are kept in the vector because a tile's selection is heard only
        // as long as its connection lives.
        _selected.emplace_back(tile->Selected.Connect(this, &VisitorsWindow::OnSelected));
    }
}

void VisitorsWindow::OnDestroy() {
    // Selections stop arriving before the base window takes itself down.
    _selected.clear();
    Window::OnDestroy();
}

void VisitorsWindow::OnSelected(VisitorState* visitor) {
    // One detail window serves all the tiles and is filled again with the visitor tapped.
    if (auto* window = _visitorWindow.Get(); window && visitor) window->Open(*visitor);
}

}  // namespace Game::UI::Windows::Visitors
