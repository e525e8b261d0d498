// The room-window lesson: the list is held to one row, the player picks that row, then buys the item with the
// upgrade button while the hand slides beside it; scrolling returns once it is bought.
#pragma once

#include "Game/Tutorial/Common/ContentType.h"
#include "Game/Tutorial/Hand.h"
#include "Game/Tutorial/PartTutorial.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Toggle.h"

namespace Game::GameWorld::Rooms::Common {
class Room;
}

namespace Game::Tutorial::Parts {

using Common::ContentType;

// What both steps aim at: one service place or content item of a room, and the room window's list and upgrade
// button.
class RoomContentTargetPart : public TutorialStep {
public:
    void SetRoom(Game::GameWorld::Rooms::Common::Room* room);
    // The object holding the rows; its scrolling is that of the scroll view it sits in, if any.
    void SetScrollRoomContent(Engine::GameObject* list) { _scrollRoomContent = list; }
    void SetHand(Hand* hand) { _hand = hand; }
    void SetContentTargetId(int id) { _contentTargetId = id; }
    void SetUpgradeButton(Engine::GameObject* button) { _upgradeButton = button; }
    void SetContentType(ContentType type) { _contentType = type; }
    Game::GameWorld::Rooms::Common::Room* Room() const;
    Engine::GameObject* ScrollRoomContent() const { return _scrollRoomContent.Get(); }
    Hand* GetHand() const { return _hand.Get(); }
    int ContentTargetId() const { return _contentTargetId; }
    Engine::GameObject* UpgradeButton() const { return _upgradeButton.Get(); }
    ContentType Type() const { return _contentType; }

    // Finds the target item (nothing else: a step skipped because the item is bought changes nothing).
    void Init(Game::Core::GameInfo* gameInfo) override;
    // The target item is bought.
    bool IsCompleted() override;

protected:
    Game::Improved::ImprovedState* Target() const { return _target; }
    void SetScrolling(bool isOn) const;

    Engine::Ref<Engine::Component> _room;
    Engine::Ref<Engine::GameObject> _scrollRoomContent;
    Engine::Ref<Hand> _hand;
    int _contentTargetId = 1;
    Engine::Ref<Engine::GameObject> _upgradeButton;
    ContentType _contentType = ContentType::ServicePlace;

private:
    Game::Improved::ImprovedState* _target = nullptr;
};

// Tops the money up against the item's price, shows the upgrade button with the hand sliding beside it, and
// waits for the item to open.
class BuyRoomContentPart : public RoomContentTargetPart {
public:
    static constexpr float Slide = 100.0f;
    static constexpr float HalfTime = 0.6f;

    void Init(Game::Core::GameInfo* gameInfo) override;
    void StartTutorial() override;
    void OnDestroy() override;

private:
    void OnOpenChanged(bool isOpen);

    Kelbo::Common::Currency::ICurrency<double>* _money = nullptr;
    Engine::ScopedConnection<bool> _openChanged;
};

// Holds the list to the target's row (scrolling off, upgrade button hidden), pulses the hand on it and waits for
// the row to be picked.
class SelectRoomContentPart : public RoomContentTargetPart {
public:
    void StartTutorial() override;
    void OnDestroy() override;

private:
    void OnToggleChanged(bool isOn);
    void Finish();

    Engine::Ref<Engine::Toggle> _toggle;
    Engine::ScopedConnection<bool> _toggleChanged;
};

}  // namespace Game::Tutorial::Parts
