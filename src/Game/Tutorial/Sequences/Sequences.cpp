/*
 * Decides when each of four sequences has reached its goal, and tops up the money before the two
 * purchase sequences run. SequenceTutorial still runs the parts; these overrides add work around
 * its Init and StartTutorial or answer IsCompleted from the state of the world, room or window. As
 * a part of another sequence, each gets Init, then IsCompleted, then StartTutorial, so the money
 * pointer is set before it is used.
 */
#include "Game/Tutorial/Sequences/Sequences.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/BusinessState.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "engine/System/Log.h"

namespace Game::Tutorial::Sequences {
namespace {

Kelbo::Common::Currency::ICurrency<double>* MoneyOf(Game::Core::GameInfo* gameInfo) {
    Game::Core::World::WorldState* world = gameInfo ? gameInfo->World() : nullptr;
    return world ? &world->Currency().Money() : nullptr;
}

// Gives null without a world, so callers check the point before reading it.
Game::Core::World::Departure::DeptPointState* PointOf(Game::Core::GameInfo* gameInfo, int id) {
    Game::Core::World::WorldState* world = gameInfo ? gameInfo->World() : nullptr;
    return world ? world->Business().DeptPoints().GetItem(id) : nullptr;
}

}  // namespace

void BuyDeptPoint::Init(Game::Core::GameInfo* gameInfo) {
    _money = MoneyOf(gameInfo);
    SequenceTutorial::Init(gameInfo);
}

void BuyDeptPoint::StartTutorial() {
    auto* point = PointOf(_gameInfo, _deptPointId);
    if (point && _money)
        Common::TopUpFor(*_money, point->Config().OpenPrice);
    else
        Engine::Log::Warning("tutorial: no departure point ", _deptPointId, " to buy");
    // Comes after the top-up, because the first part may start inside this call. The steps run
    // even when no top-up was made.
    SequenceTutorial::StartTutorial();
}

bool BuyDeptPoint::IsCompleted() {
    auto* point = PointOf(_gameInfo, _deptPointId);
    return point && point->IsOpen();
}

void BuyRoom::Init(Game::Core::GameInfo* gameInfo) {
    _money = MoneyOf(gameInfo);
    SequenceTutorial::Init(gameInfo);
}

void BuyRoom::StartTutorial() {
    // Without a room state or money the top-up is left out and the steps still run.
    if (auto* state = Common::StateOf(_room.Get()); state && _money) {
        // A closed room is bought in the room opening window, which charges the opening price.
        const double price =
            state->IsOpen() ? state->Improvement().Upgradable().UpgradePrice().Value() : state->Config().OpenPrice;
        Common::TopUpFor(*_money, price);
    }
    SequenceTutorial::StartTutorial();
}

bool BuyRoom::IsCompleted() {
    auto* state = Common::StateOf(_room.Get());
    // A running open timer counts as bought; otherwise a room still being built would lead the
    // player through the purchase again.
    return state && (state->IsOpen() || state->OpenTimer().IsActive());
}

bool BuyRoomContent::IsCompleted() {
    return Common::IsTargetOpen(_room.Get(), _contentType, _contentTargetId);
}

bool OpenRoomWindow::IsCompleted() {
    // Asked first, so a bought item completes the sequence even if the window is closed or gone.
    if (Common::IsTargetOpen(_room.Get(), _contentType, _contentTargetId)) return true;
    Kelbo::UI::Windows::Window* window = _window.Get();
    if (!window) return false;
    const auto state = window->State();
    // Opening counts as well as Open, unlike in WaitOpenWindowPart: the window is already on its
    // way, so the player need not be led to it.
    return state == Kelbo::UI::Windows::StateWindow::Opening || state == Kelbo::UI::Windows::StateWindow::Open;
}

}  // namespace Game::Tutorial::Sequences
