// What an opened chest gave: cards per visitor kind, reputation and gems; and the pop-up that offers a gem pack
// when a spend of gems fails.
#pragma once

#include <vector>

#include "Game/Purchasing/Data/ChestsRewardData.h"
#include "Game/Purchasing/Offers/SingleOffer.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/InAppPurchasing/PurchaseButton.h"
#include "Kelbo/Initialization/IDestroyable.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Scenes/SceneTemplate.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace Game::Purchasing {
// Declares the chest result window with its two row types, and the gem shortage pop-up with the
// selector that feeds it. Chest data enters through ChestRewardWindow::Open, which hands it to
// rows instantiated from scene templates. A failed spend enters through NotEnoughGemsSelector,
// which passes a pack to NotEnoughGemsWindow. The Set methods supply scene widgets, and Bind
// supplies game objects by pointer; both belong before Init. Event connections are kept as
// members, so each class can drop its own when it is disabled or destroyed.
class Purchases;
}
namespace Game::Purchasing::Offers {
class SingleOfferSet;
}

namespace Game::Purchasing::UI {

// A row for one visitor kind: its icon, name and number of blueprint cards.
class ChestRewardItem : public Engine::Component {
public:
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetNameDisplay(Kelbo::Localization::Localized::Localized* d) { _nameDisplay = d; }
    void SetBlueprintsCountDisplay(Engine::Text* d) { _blueprintsCountDisplay = d; }
    void SetFrame(Engine::Image* frame) { _frame = frame; }
    void SetBackground(Engine::Image* background) { _background = background; }
    void SetBlueprintsPanel(Engine::GameObject* panel) { _blueprintsPanel = panel; }

    // Without a visitor state the icon and name keep what the template gave them; the card count
    // is set either way.
    void Init(const Data::ChestRewardData& data);
    // Tints the name, frame and background; the background's alpha is preserved.
    void SetRareColor(Engine::Color color);

private:
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _nameDisplay;
    Engine::Ref<Engine::Text> _blueprintsCountDisplay;
    Engine::Ref<Engine::Image> _frame;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::GameObject> _blueprintsPanel;
};

// The reputation row and the gems row.
class RewardCompensationItem : public Engine::Component {
public:
    void SetGemsCountDisplay(Engine::Text* d) { _gemsCountDisplay = d; }
    // Takes the amount to print, whether reputation or gems; which of them it is depends on the
    // template the row came from.
    void Init(int count);

private:
    Engine::Ref<Engine::Text> _gemsCountDisplay;
};

// Rows live for one showing: Open adds them and OnDisable destroys them.
class ChestRewardWindow : public Kelbo::UI::Windows::Window, public Kelbo::Initialization::IThreadInitiation {
public:
    // Seconds between the window being enabled and its continue panel appearing.
    static constexpr double ContinueDelay = 0.5;

    void SetChestRewardItemTemplate(Engine::SceneTemplate t) { _chestRewardItemTemplate = std::move(t); }
    void SetReputationItemTemplate(Engine::SceneTemplate t) { _reputationItemTemplate = std::move(t); }
    void SetCompensationItemTemplate(Engine::SceneTemplate t) { _compensationItemTemplate = std::move(t); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetContinuePanel(Engine::GameObject* panel) { _continuePanel = panel; }

    // Optional, and to be called before Init, which connects to these purchases or, when null, to
    // those of the game root. The pointer is not owned.
    void Bind(Purchases* purchases) { _purchases = purchases; }
    void Init() override;
    // Adds rows to those already listed; the list is emptied when the window is disabled.
    void Open(const Data::ChestsRewardData& reward);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Row is the component expected on the template's object; std::logic_error is thrown when it
    // is not there.
    template <class Row>
    Row* AddRow(const Engine::SceneTemplate& rowTemplate);
    Engine::Routine ShowContinue();

    Engine::SceneTemplate _chestRewardItemTemplate;
    Engine::SceneTemplate _reputationItemTemplate;
    Engine::SceneTemplate _compensationItemTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Engine::GameObject> _continuePanel;
    // Rows of the current showing, kept so that OnDisable can destroy them. An entry whose object
    // is already gone is skipped.
    std::vector<Engine::Ref<Engine::GameObject>> _items;
    Purchases* _purchases = nullptr;
    // The chests belong to the state tree, which outlives the scene.
    Engine::ScopedConnection<const Data::ChestsRewardData&> _packOpened;
    Engine::ScopedConnection<const Data::ChestsRewardData&> _freeOpened;
    // The pending ShowContinue, held so that OnDisable can stop it.
    Engine::RoutineHandle _continue;
};

// Offers one gem pack at a time. The button is listened to while the window is enabled.
class NotEnoughGemsWindow : public Kelbo::UI::Windows::Window {
public:
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetRewardDisplay(Engine::Text* d) { _rewardDisplay = d; }
    void SetPurchaseButton(Kelbo::InAppPurchasing::PurchaseButton* button) { _purchaseButton = button; }

    void Open(Offers::SingleOffer& pack);
    // The pack last passed to Open, null before the first; closing does not clear it.
    Offers::SingleOffer* Offer() const { return _offer; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchased();

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _rewardDisplay;
    Engine::Ref<Kelbo::InAppPurchasing::PurchaseButton> _purchaseButton;
    // Not owned: the pack must outlive its use by this window.
    Offers::SingleOffer* _offer = nullptr;
    Engine::ScopedConnection<> _purchased;
};

// Chooses the gem pack to offer when a spend of gems fails: the first in set order that covers the shortfall.
class NotEnoughGemsSelector : public Engine::Component,
                              public Kelbo::Initialization::IThreadInitiation,
                              public Kelbo::Initialization::IDestroyable {
public:
    void SetNotEnoughGemsWindow(NotEnoughGemsWindow* window) { _notEnoughGemsWindow = window; }

    // Both go together: Init looks up the game root when gemsSet is null and then replaces both,
    // but with a set given it uses gems as passed, and a null gems means no connection.
    void Bind(Offers::SingleOfferSet* gemsSet, Kelbo::Common::Currency::ICurrency<int>* gems) {
        _gemsSet = gemsSet;
        _gems = gems;
    }
    void Init() override;
    void Destroy() override;
    void OnDestroy() override;

private:
    // Receives how many gems were lacking, which is compared with the pack sizes.
    void OnFailedSpend(int shortfall);

    Engine::Ref<NotEnoughGemsWindow> _notEnoughGemsWindow;
    Offers::SingleOfferSet* _gemsSet = nullptr;
    Kelbo::Common::Currency::ICurrency<int>* _gems = nullptr;
    // Dropped in both Destroy and OnDestroy, so the connection ends whichever of the two comes
    // first.
    Engine::ScopedConnection<int> _failedSpend;
};

}  // namespace Game::Purchasing::UI
