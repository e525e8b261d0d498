// Test helper for the heads-up display and the missions, achievements and visitor kinds windows: the real
// interface file over the content's station (a new game, or a given world record), with the reward accrual and
// the store state, both initialiser passes run as the game runs them, and clicks at the screen points of
// laid-out widgets.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Game/Scenes/HudComponents.h"
#include "Game/Scenes/ScreenComponents.h"
#include "Kelbo/Initialization/IInitiation.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "game/Screens/InterfaceFile.h"
#include "engine/System/WallClock.h"
#include "engine/UI/Text.h"
#include "kelbo/Localization/LocalizationTestScene.h"
#include "kelbo/UI/UiFixture.h"

namespace ScreensTests {

// The wall clock at a fixed local time of the day the tests play on.
inline constexpr Engine::CivilTime PlayDay{2024, 6, 14, 15, 30, 0, 0};

inline std::int64_t FileTimeOfLocal(Engine::CivilTime local) {
    return Engine::WallClock::ToFileTime(Engine::WallClock::FromLocal(local));
}

class HudScene : public KelboTests::UiFixture {
protected:
    explicit HudScene(const Game::Core::World::Data::WorldStateData& record = {}, int language = 10) {
        Engine::WallClock::SetCurrent(clock);
        Kelbo::Settings::GameSettings::ResetForTests();
        settings = Engine::CreateObject("settings")->AddComponent<Kelbo::Settings::GameSettings>();
        settings->Init(LocalizationTest::Scene::Chosen(language));
        ticker = Engine::CreateObject("ticker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        ticker->SetActive(true);
        accrual = Engine::CreateObject("accrual")->AddComponent<Game::Purchasing::Reward::RewardAccrual>();
        // The interface file first, as the game scene has it: the state's texts look up its localization.
        auto registry = std::make_shared<Engine::ComponentRegistry>();
        Engine::RegisterEngineComponents(*registry);
        Game::Scenes::RegisterScreenComponents(*registry);
        roots = InterfaceWithoutTutorial(registry).Instantiate(runtime.ActiveScene());
        world = &Keep<Game::Core::World::WorldState>(record);
        purchases = &Keep<Game::Purchasing::Purchases>(Game::Purchasing::Data::PurchasesStateData{});
        Game::Purchasing::Reward::RewardAccrual::Receivers receivers;
        receivers.Money = &world->Currency().Money();
        receivers.Gems = &world->Currency().Gems();
        receivers.Reputation = &world->Currency().Reputation();
        receivers.FreeKeys = &purchases->Chests().FreeKeys();
        accrual->Init(receivers, nullptr);

        // What the initializer's two passes do in the game.
        for (Engine::Component* c : Game::Scenes::InitiationComponents(roots))
            dynamic_cast<Kelbo::Initialization::IInitiation*>(c)->Init();
        for (Engine::Component* c : Game::Scenes::ThreadInitiationComponents(roots))
            dynamic_cast<Kelbo::Initialization::IThreadInitiation*>(c)->Init();
        Frame();
    }
    ~HudScene() override {
        Kelbo::Settings::GameSettings::ResetForTests();
        Engine::WallClock::SetCurrent(nullptr);
    }

    Engine::GameObject* At(const std::string& path) const {
        Engine::GameObject* current = nullptr;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = path.find('/', start);
            const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            const std::vector<Engine::GameObject*> level = current ? current->Children() : roots;
            Engine::GameObject* next = nullptr;
            for (Engine::GameObject* o : level)
                if (o->Name() == part) next = o;
            if (!next) {
                ADD_FAILURE() << "no object " << path;
                return nullptr;
            }
            current = next;
            if (end == std::string::npos) return current;
            start = end + 1;
        }
    }
    bool Has(const std::string& parent, const std::string& child) const {
        for (Engine::GameObject* o : At(parent)->Children())
            if (o->Name() == child) return true;
        return false;
    }
    bool Shown(const std::string& path) const { return At(path)->ActiveInHierarchy(); }
    std::string TextAt(const std::string& path) const {
        auto* text = At(path)->GetComponent<Engine::Text>();
        if (!text) ADD_FAILURE() << "no text on " << path;
        return text ? text->GetText() : std::string();
    }
    // The centre of a laid-out widget on the screen, as the player sees it.
    Engine::Vector2 PointOf(const std::string& path) const {
        Engine::RectTransform* rect = Engine::RectOf(At(path));
        rect->SyncChain();
        const Engine::Rect r = rect->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void ClickAt(const std::string& path) { Click(PointOf(path)); }
    // A finger drag from a screen point, in ten moves.
    void DragBy(Engine::Vector2 from, Engine::Vector2 by) {
        source->PointerDown(from);
        Frame();
        for (int i = 1; i <= 10; ++i) {
            source->PointerMove({from.x + by.x * i / 10, from.y + by.y * i / 10});
            Frame();
        }
        source->PointerUp({from.x + by.x, from.y + by.y});
        Frame();
    }
    // Drags the scroll view until the widget's centre is well inside it, as a player scrolls to a row.
    void ScrollIntoView(const std::string& view, const std::string& widget) {
        for (int attempt = 0; attempt < 30; ++attempt) {
            Engine::RectTransform* rect = Engine::RectOf(At(view));
            rect->SyncChain();
            const Engine::Rect r = rect->WorldRect();
            const float y = PointOf(widget).y;
            const float margin = 80.0f;
            if (y > r.y + margin && y < r.y + r.height - margin) return;
            const float centre = r.y + r.height / 2;
            const float by = std::clamp(centre - y, -500.0f, 500.0f);
            DragBy({r.x + r.width / 2, centre}, {0.0f, by});
            Seconds(1.5);  // the throw and the spring settle
        }
        ADD_FAILURE() << "could not scroll " << widget << " into " << view;
    }

    Game::Core::World::Rooms::RoomState& Room(int id) { return *world->Business().Rooms().GetItem(id); }
    double Money() const { return world->Currency().Money().Value(); }
    int Gems() const { return world->Currency().Gems().Value(); }

    std::shared_ptr<Engine::FakeWallClock> clock =
        std::make_shared<Engine::FakeWallClock>(Engine::WallClock::FromLocal(PlayDay));
    Kelbo::Settings::GameSettings* settings = nullptr;
    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    Game::Purchasing::Reward::RewardAccrual* accrual = nullptr;
    Game::Core::World::WorldState* world = nullptr;
    Game::Purchasing::Purchases* purchases = nullptr;
    std::vector<Engine::GameObject*> roots;
};

}  // namespace ScreensTests
