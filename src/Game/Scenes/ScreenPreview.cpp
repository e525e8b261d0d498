// Opening a screen for a look at it.
#include "Game/Scenes/ScreenPreview.h"

#include <cstdlib>
#include <string>

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Kelbo/Initialization/Initializer.h"
#include "engine/System/Log.h"

namespace Game::Scenes {

void ScreenPreview::RegisterType(Engine::ComponentRegistry& r) {
    r.Register<ScreenPreview>("ScreenPreview")
        .Field("roomWindow", &ScreenPreview::_roomWindow)
        .Field("roomTitle", &ScreenPreview::_roomTitle)
        .Field("tabs", &ScreenPreview::_tabs)
        .Field("metrics", &ScreenPreview::_metrics)
        .Field("bonusTab", &ScreenPreview::_bonusTab)
        .Field("upgradeButton", &ScreenPreview::_upgradeButton)
        .Field("selectedName", &ScreenPreview::_selectedName)
        .Field("selectedDescription", &ScreenPreview::_selectedDescription)
        .Field("selectedLevel", &ScreenPreview::_selectedLevel)
        .Field("dialog", &ScreenPreview::_dialog)
        .Field("dialogKeys", &ScreenPreview::_dialogKeys)
        .Field("offlineWindow", &ScreenPreview::_offlineWindow)
        .Field("rateWindow", &ScreenPreview::_rateWindow)
        .Field("windows", [](ScreenPreview& p, const Engine::FieldReader& f) {
            for (Kelbo::UI::Windows::Window* w : f.Read<std::vector<Kelbo::UI::Windows::Window*>>())
                p._windows.emplace_back(w);
        });
}

void ScreenPreview::Awake() {
    if (_request.empty())
        if (const char* value = std::getenv(Variable)) _request = value;
    if (_request.empty()) return;
    _initialized = Kelbo::Initialization::Initializer::Initialized.Connect([this] {
        _initialized.Reset();
        Open();
    });
}

void ScreenPreview::OnDestroy() {
    _initialized.Reset();
    _levelChanged.Reset();
}

bool ScreenPreview::Open() {
    if (_request == "dialog") {
        Game::Tutorial::Dialog::BigDialog* dialog = _dialog.Get();
        if (!dialog) {
            Engine::Log::Error("screen preview: no dialog box is set");
            return false;
        }
        dialog->Show({Game::Tutorial::Dialog::DialogType::AlwaysOpen, _dialogKeys});
        return true;
    }
    if (_request == "offline") return OpenOffline();
    if (_request == "rate") {
        auto* window = _rateWindow.Get();
        if (window) window->Open();
        return window != nullptr;
    }
    if (_request == "chest") {
        Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
        if (!info || !info->Purchases()) return false;
        info->Purchases()->Chests().FreeTrainChest().Purchase(1);
        return true;
    }
    if (_request == "gems") {
        // A spend of 60 gems more than held, as a chest pack bought without them.
        Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
        if (!info || !info->World()) return false;
        auto& gems = info->World()->Currency().Gems();
        gems.TrySpend(gems.Value() + 60);
        return true;
    }
    if (_request.starts_with("window:")) {
        for (const auto& ref : _windows)
            if (Kelbo::UI::Windows::Window* window = ref.Get();
                window && window->gameObject().Name() == _request.substr(7)) {
                window->Open();
                return true;
            }
    }
    if (_request.starts_with("room:")) {
        const std::string rest = _request.substr(5);
        const bool bonus = rest.ends_with(":bonus");
        const std::string id = bonus ? rest.substr(0, rest.size() - 6) : rest;
        char* end = nullptr;
        const long value = std::strtol(id.c_str(), &end, 10);
        if (!id.empty() && end && *end == '\0') return OpenRoom(static_cast<int>(value), bonus);
    }
    Engine::Log::Error(
        "screen preview: '", _request,
        "' names no screen (room:<id>, room:<id>:bonus, dialog, offline, rate, chest, gems or window:<name>)");
    return false;
}

// An hour away, paid as the offer would pay it.
bool ScreenPreview::OpenOffline() {
    auto* window = _offlineWindow.Get();
    Game::Core::GameInfo* info = Game::Core::GameInfo::Instance();
    auto* accrual = Game::Purchasing::Reward::RewardAccrual::Instance();
    const Game::Purchasing::IProfitCalculator* calculator = accrual ? accrual->MoneyProfitCalculator() : nullptr;
    if (!window || !info || !info->OfflineEarnings() || !calculator) {
        Engine::Log::Error("screen preview: no offline earnings window or no game state");
        return false;
    }
    const double seconds = info->OfflineEarnings()->Time();
    window->Open(seconds / 60.0, calculator->Calculate(info->OfflineEarnings()->Multiplier() * seconds / 60.0));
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
    if (!room) {
        Engine::Log::Error("screen preview: there is no room ", id);
        return false;
    }
    if (auto* title = _roomTitle.Get()) title->SetValue(room->Improvement().Config().Name);
    if (auto* metrics = _metrics.Get()) metrics->Set(*room);
    if (auto* tab = _bonusTab.Get()) {
        if (!_isBonusTabReady) tab->Init();
        _isBonusTabReady = true;
        tab->Set(room->BonusContent(), room->ImprovedProgress());
    }
    Game::Improved::ImprovedState& improvement = room->Improvement();
    if (auto* button = _upgradeButton.Get()) {
        button->Init(&world.Currency().Money(), nullptr);
        button->Set(&improvement.Upgradable());
    }
    if (auto* name = _selectedName.Get()) name->SetValue(improvement.Config().Name);
    if (auto* description = _selectedDescription.Get()) description->SetValue(improvement.Config().Description);
    auto showLevel = [this](int level) {
        if (auto* text = _selectedLevel.Get()) text->SetValue(std::to_string(level));
    };
    showLevel(improvement.LevelValue());
    _levelChanged = improvement.Upgradable().Level().ValueChanged().Connect(showLevel);
    if (auto* window = _roomWindow.Get()) window->SetActive(true);
    if (auto* tabs = _tabs.Get()) tabs->SetActiveTab(bonusTab ? 1 : 0);
    return true;
}

}  // namespace Game::Scenes
