/*
 * Runs two tutorial steps that share one target item of a room: one waits for the item's row to be
 * picked in the room list, the other for the item to be bought. The shared base looks the target
 * up in Init, so Init has to run before StartTutorial. Each step then listens to one event, whose
 * handler drops the connection, sends the hand back and finishes the step. Scrolling is state the
 * two steps hand over: picking turns it off and buying turns it on again.
 */
#include "Game/Tutorial/Parts/RoomContentParts.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/UI/Windows/Rooms/RoomContentItem.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/System/Log.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tweens.h"

namespace Game::Tutorial::Parts {

using RoomType = Game::GameWorld::Rooms::Common::Room;

void RoomContentTargetPart::SetRoom(RoomType* room) {
    _room = room;
}

// The reference is held as a plain Component, so the cast restores the room type; it gives null
// for an empty reference and for a component of another type.
RoomType* RoomContentTargetPart::Room() const {
    return dynamic_cast<RoomType*>(_room.Get());
}

void RoomContentTargetPart::Init(Game::Core::GameInfo* gameInfo) {
    TutorialStep::Init(gameInfo);
    auto* state = Common::StateOf(Room());
    // Without a room state the target is null, and both StartTutorial overrides then end their
    // step instead of waiting.
    _target = state ? Common::FindTarget(*state, _contentType, _contentTargetId) : nullptr;
}

void RoomContentTargetPart::SetScrolling(bool isOn) const {
    Engine::GameObject* list = _scrollRoomContent.Get();
    if (auto* scroll = list ? list->GetComponentInParent<Engine::ScrollRect>() : nullptr) scroll->SetVertical(isOn);
}

// Asks the room afresh rather than the target found in Init, so the answer follows the room's
// present state.
bool RoomContentTargetPart::IsCompleted() {
    return Common::IsTargetOpen(Room(), _contentType, _contentTargetId);
}

void BuyRoomContentPart::Init(Game::Core::GameInfo* gameInfo) {
    RoomContentTargetPart::Init(gameInfo);
    Game::Core::World::WorldState* world = gameInfo ? gameInfo->World() : nullptr;
    _money = world ? &world->Currency().Money() : nullptr;
}

void BuyRoomContentPart::StartTutorial() {
    Game::Improved::ImprovedState* target = Target();
    if (!target) {
        Engine::Log::Error("tutorial step ", Engine::SceneLoader::PathOf(&gameObject()), ": room has no item ",
                           _contentTargetId, " to buy");
        // Ends the step before any money, button or hand is touched, so a sequence waiting for it
        // moves on and nothing has to be undone.
        FinishTutorial();
        return;
    }
    // The price is read when the step starts, not in Init, so the top-up matches what the item
    // costs at this moment.
    if (_money) Common::TopUpFor(*_money, target->Upgradable().UpgradePrice().Value());
    Engine::GameObject* button = _upgradeButton.Get();
    if (button) button->SetActive(true);
    if (Hand* hand = _hand.Get(); hand && button) {
        hand->PlaceOn(button);
        Engine::RectTransform* rect = hand->Rect();
        Engine::Sequence slide = Engine::Sequence::Create(Engine::TweenTarget(rect));
        // One loop lasts 1.2 s: 0.6 s out to x = 100, then 0.6 s back to x = 0.
        slide.Append(Engine::Tweens::AnchorPosX(rect, Slide, HalfTime).SetEase(Engine::Ease::InOutQuad))
            .Append(Engine::Tweens::AnchorPosX(rect, 0.0f, HalfTime).SetEase(Engine::Ease::InOutQuad))
            .SetLoops(-1);
    }
    // The step waits for the item's state and not for a tap on the button, so a tap that does not
    // open the item leaves the step running.
    _openChanged = target->OpenChanged().Connect(this, &BuyRoomContentPart::OnOpenChanged);
}

void BuyRoomContentPart::OnOpenChanged(bool) {
    // Dropped first, so a further change of the item cannot finish the step twice. Scrolling is
    // restored before FinishTutorial, because the next step may start inside that call.
    _openChanged.Reset();
    if (Hand* hand = _hand.Get()) hand->ReturnToParent();
    SetScrolling(true);
    FinishTutorial();
}

void BuyRoomContentPart::OnDestroy() {
    _openChanged.Reset();
}

void SelectRoomContentPart::StartTutorial() {
    Game::Improved::ImprovedState* target = Target();
    Engine::GameObject* list = _scrollRoomContent.Get();
    Game::UI::Windows::Rooms::RoomContentItem* row = nullptr;
    // Rows are matched by address: the row must show the very state object that Init found. A row
    // without a toggle is passed over, since it offers no event to wait for.
    if (target && list)
        for (auto* item : list->GetComponentsInChildren<Game::UI::Windows::Rooms::RoomContentItem>())
            if (item->ImprovedState() == target && item->Toggle()) {
                row = item;
                break;
            }
    if (!row) {
        // The load checks that the room has the item, so its row is missing only when the list is not filled.
        Engine::Log::Error("tutorial step ", Engine::SceneLoader::PathOf(&gameObject()),
                           ": the room list has no row for item ", _contentTargetId, "; the step is skipped");
        FinishTutorial();
        return;
    }
    Engine::Toggle* toggle = row->Toggle();
    toggle->SetInteractable(true);
    // A row that is already picked leaves no change to wait for, so the step ends here, before
    // scrolling is turned off and the upgrade button hidden.
    if (toggle->IsOn()) {
        FinishTutorial();
        return;
    }
    _toggle = toggle;
    // Finish does not turn scrolling back on; it stays off until the buying step's OnOpenChanged
    // does so.
    SetScrolling(false);
    _toggleChanged = toggle->onValueChanged.Connect(this, &SelectRoomContentPart::OnToggleChanged);
    if (Engine::GameObject* button = _upgradeButton.Get()) button->SetActive(false);
    if (Hand* hand = _hand.Get()) {
        hand->PlaceOn(&row->gameObject());
        hand->StayParent();
        hand->ScaleAnim();
    }
}

void SelectRoomContentPart::OnToggleChanged(bool isOn) {
    // Switching the toggle off keeps the connection, so the step goes on waiting for the row to be
    // picked.
    if (!isOn) return;
    Finish();
}

void SelectRoomContentPart::Finish() {
    _toggleChanged.Reset();
    _toggle = nullptr;
    if (Hand* hand = _hand.Get()) hand->ReturnToParent();
    FinishTutorial();
}

void SelectRoomContentPart::OnDestroy() {
    _toggleChanged.Reset();
}

}  // namespace Game::Tutorial::Parts
