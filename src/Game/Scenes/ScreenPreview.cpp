// Opening a screen for a look at it.
#include "Game/Scenes/ScreenPreview.h"

#include <string>

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Game/UI/Windows/DeptPoints/DeptPointsWindow.h"
#include "engine/System/Log.h"

namespace Game::Scenes {

// Being a static member, this can bind the private fields directly, without setters. No check is
// declared, so an unset reference comes to light only when Open or one of its helpers needs it.
void ScreenPreview::RegisterType(Engine::ComponentRegistry& r) {
    r.Register<ScreenPreview>("ScreenPreview")
        .Field("roomWindow", &ScreenPreview::_roomWindow)
        .Field("roomOpeningWindow", &ScreenPreview::_roomOpeningWindow)
        .Field("dialog", &ScreenPreview::_dialog)
        .Field("dialogKeys", &ScreenPreview::_dialogKeys)
        .Field("offlineWindow", &ScreenPreview::_offlineWindow)
        .Field("rateWindow", &ScreenPreview::_rateWindow)
        .Field("windows", [](ScreenPreview& p, const Engine::FieldReader& f) {
            // Each pointer is wrapped in a Ref one by one, since the field's type is a list of
            // references and the reader yields plain pointers.
            for (Kelbo::UI::Windows::Window* w : f.Read<std::vector<Kelbo::UI::Windows::Window*>>())
                p._windows.emplace_back(w);
        });
}

// Whole names and prefixes are tried in turn. A prefix whose remainder is not usable does not
// return: it falls through the later tests, which cannot match it, to the error at the end that
// lists the accepted forms.
bool ScreenPreview::Open() {
    if (Request() == "dialog") {
        Game::Tutorial::Dialog::BigDialog* dialog = _dialog.Get();
        if (!dialog) {
            Engine::Log::Error("screen preview: no dialog box is set");
            return false;
        }
        dialog->Show({Game::Tutorial::Dialog::DialogType::AlwaysOpen, _dialogKeys});
        return true;
    }
    if (Request() == "offline") return OpenOffline();
    if (Request() == "rate") {
        auto* window = _rateWindow.Get();
        if (window) window->Open();
        return window != nullptr;
    }
    if (Request() == "chest") {
        Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
        // Both the game state and its purchases must exist before the chest can be reached, so
        // this request works only in a running game.
        if (!info || !info->Purchases()) return false;
        info->Purchases()->Chests().FreeTrainChest().Purchase(1);
        return true;
    }
    if (Request() == "gems") {
        // A spend of 60 gems more than held, as a chest pack bought without them.
        Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
        if (!info || !info->World()) return false;
        auto& gems = info->World()->Currency().Gems();
        // The spend is meant to fail, so its result is not looked at. With 25 gems held it asks
        // for 85, which leaves it 60 short whatever the balance is.
        gems.TrySpend(gems.Value() + 60);
        return true;
    }
    if (Request().starts_with("window:")) {
        // Seven characters are the length of "window:", so "window:StoreWindow" is compared as
        // "StoreWindow". Unset references are skipped, the first object with that exact name wins,
        // and no match leads to the final error.
        for (const auto& ref : _windows)
            if (Kelbo::UI::Windows::Window* window = ref.Get();
                window && window->gameObject().Name() == Request().substr(7)) {
                window->Open();
                return true;
            }
    }
    if (Request() == "deptpoints") return OpenDeptPoints(0);
    if (Request().starts_with("deptpoints:")) {
        const std::string id = Request().substr(11);
        char* end = nullptr;
        const long value = std::strtol(id.c_str(), &end, 10);
        // The whole remainder must be a number: for "12x" the parse stops at the x and the request
        // is refused. Zero is refused too, because OpenDeptPoints takes 0 to mean the first point.
        if (!id.empty() && end && *end == '\0' && value > 0) return OpenDeptPoints(static_cast<int>(value));
    }
    if (Request().starts_with("opening:")) {
        const std::string id = Request().substr(8);
        char* end = nullptr;
        const long value = std::strtol(id.c_str(), &end, 10);
        // The empty test is needed because strtol on an empty string stops at its terminator and
        // yields 0, which would otherwise pass as id 0.
        if (!id.empty() && end && *end == '\0') return OpenOpening(static_cast<int>(value));
    }
    if (Request().starts_with("room:")) {
        const std::string rest = Request().substr(5);
        // Six characters are the length of ":bonus". "room:3:bonus" leaves "3:bonus", which gives
        // bonus true and id "3"; "room:3" gives bonus false and the same id. "room::bonus" leaves
        // an empty id and is refused.
        const bool bonus = rest.ends_with(":bonus");
        const std::string id = bonus ? rest.substr(0, rest.size() - 6) : rest;
        char* end = nullptr;
        const long value = std::strtol(id.c_str(), &end, 10);
        if (!id.empty() && end && *end == '\0') return OpenRoom(static_cast<int>(value), bonus);
    }
    Engine::Log::Error("screen preview: '", Request(),
                       "' names no screen (room:<id>, room:<id>:bonus, opening:<id>, dialog, offline, rate, chest, "
                       "gems, deptpoints[:<id>] or window:<name>)");
    return false;
}

// An hour away, paid as the offer would pay it.
bool ScreenPreview::OpenOffline() {
    auto* window = _offlineWindow.Get();
    Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
    auto* accrual = Game::Purchasing::Reward::RewardAccrual::Instance();
    // The calculator is reached through the accrual instance, so a null accrual becomes a null
    // calculator and one test below covers both.
    const Game::Purchasing::IProfitCalculator* calculator = accrual ? accrual->MoneyProfitCalculator() : nullptr;
    if (!window || !info || !info->OfflineEarnings() || !calculator) {
        Engine::Log::Error("screen preview: no offline earnings window or no game state");
        return false;
    }
    const double seconds = info->OfflineEarnings()->Time();
    // The window gets the plain time in minutes, the calculator the minutes scaled by the
    // multiplier. With a time of 3600 seconds and a multiplier of 0.5, the window is given 60 and
    // the calculator 30.
    window->Open(seconds / 60.0, calculator->Calculate(info->OfflineEarnings()->Multiplier() * seconds / 60.0));
    return true;
}

// The window is the interface file's own; 0 opens it on its first point.
bool ScreenPreview::OpenDeptPoints(int id) {
    // Closed windows are inactive: look among those too.
    const auto windows = runtime().FindObjectsOfType<Game::UI::Windows::DeptPoints::DeptPointsWindow>(true);
    // If the scene has several such windows, the first one found is used.
    auto* window = windows.empty() ? nullptr : windows.front();
    Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
    if (!window || !info || !info->World()) {
        Engine::Log::Error("screen preview: no departure points window or no game state");
        return false;
    }
    // As in the other openers, Init comes before Open so that the window has its world before it
    // has to show anything from it.
    window->Init(*info->World());
    if (id == 0) {
        window->Open();
        return true;
    }
    // An unknown id gives null here. The window has been initialised by then but stays unopened.
    auto* point = info->World()->Business().DeptPoints().GetItem(id);
    if (!point) {
        Engine::Log::Error("screen preview: there is no departure point ", id);
        return false;
    }
    window->Open(*point);
    return true;
}

bool ScreenPreview::OpenRoom(int id, bool bonusTab) {
    Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
    if (!info || !info->World()) {
        Engine::Log::Error("screen preview: there is no game state");
        return false;
    }
    auto& world = *info->World();
    Game::Core::World::Rooms::RoomState* room = world.Business().Rooms().GetItem(id);
    Game::UI::Windows::Rooms::RoomWindow* window = _roomWindow.Get();
    // Room and window are both settled before the window is touched, so a failed request leaves it
    // unchanged.
    if (!room || !window) {
        Engine::Log::Error("screen preview: there is no room ", id, " or no room window");
        return false;
    }
    window->Init(world);
    window->Open(*room);
    // Follows Open so that this choice of tab is the last one made; index 1 is the bonus items
    // tab.
    if (bonusTab) window->SwitchTab(1);
    return true;
}

bool ScreenPreview::OpenOpening(int id) {
    Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
    // A lack of game state and an unknown id both end as a null room and share the error below.
    Game::Core::World::Rooms::RoomState* room =
        info && info->World() ? info->World()->Business().Rooms().GetItem(id) : nullptr;
    Game::UI::Windows::Rooms::RoomOpeningWindow* window = _roomOpeningWindow.Get();
    if (!room || !window) {
        Engine::Log::Error("screen preview: there is no room ", id, " or no room opening window");
        return false;
    }
    if (room->IsOpen()) {
        Engine::Log::Error("screen preview: room ", id, " is open; its opening window shows only for a closed room");
        return false;
    }
    // The world can be dereferenced without another test: a non-null room could only have come
    // from it.
    window->Init(*info->World());
    window->Open(*room);
    return true;
}

}  // namespace Game::Scenes
