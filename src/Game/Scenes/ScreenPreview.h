// A development aid: opens a screen of the interface file on a room of the running game when the environment
// names one, so its look can be checked before the windows that open it exist. STATION_SCREEN_PREVIEW:
// "room:<id>" (the room window's upgrades tab), "room:<id>:bonus" (its bonus items tab), "opening:<id>" (the
// room opening window of a closed room), "dialog" (the dialog
// box typing its preview series), "offline" (the offline earnings of an hour away), "rate" (the rate-the-game
// window), "chest" (a chest opened with a key: the rewards window), "gems" (a spend of gems that fails: the gem
// shortage pop-up), "deptpoints" or "deptpoints:<id>" (the departure points window on its first point or on
// that one) or "window:<name>" (one of the windows listed,
// by its object's name, such as "window:StoreWindow"). Unset, it does nothing.
#pragma once

#include <string>
#include <vector>

#include "Game/Scenes/PreviewRequest.h"
#include "Game/Tutorial/Dialog/BigDialog.h"
#include "Game/UI/Windows/Offline/OfflineEarningsWindow.h"
#include "Game/UI/Windows/Rate/RateGameWindow.h"
#include "Game/UI/Windows/Rooms/RoomOpeningWindow.h"
#include "Game/UI/Windows/Rooms/RoomWindow.h"
#include "engine/Core/Ref.h"
#include "engine/Scenes/ComponentRegistry.h"

namespace Game::Scenes {

class ScreenPreview : public PreviewRequest {
public:
    static constexpr const char* Variable = "STATION_SCREEN_PREVIEW";

    ScreenPreview() : PreviewRequest(Variable) {}

    static void RegisterType(Engine::ComponentRegistry& registry);

    // Opens the requested screen now; false (with the reason logged) when it cannot.
    bool Open() override;

private:
    bool OpenRoom(int id, bool bonusTab);
    bool OpenOpening(int id);
    bool OpenOffline();
    bool OpenDeptPoints(int id);

    Engine::Ref<Game::UI::Windows::Rooms::RoomWindow> _roomWindow;
    Engine::Ref<Game::UI::Windows::Rooms::RoomOpeningWindow> _roomOpeningWindow;
    Engine::Ref<Game::Tutorial::Dialog::BigDialog> _dialog;
    std::vector<std::string> _dialogKeys;
    Engine::Ref<Game::UI::Windows::OfflineEarningsWindow> _offlineWindow;
    Engine::Ref<Game::UI::Windows::RateGameWindow> _rateWindow;
    std::vector<Engine::Ref<Kelbo::UI::Windows::Window>> _windows;
};

}  // namespace Game::Scenes
