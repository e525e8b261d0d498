// Test helper for the game's screens: the real interface file loaded into a runtime whose screen matches the
// file's reference resolution, the localization in a chosen language, money, a room built from a small
// configuration, and presses and clicks at the screen points of laid-out widgets.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/Scenes/ScreenComponents.h"
#include "Kelbo/Common/Currency/DoubleCurrency.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Settings/GameSettings.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "game/Screens/InterfaceFile.h"
#include "engine/UI/Text.h"
#include "game/Rooms/RoomsTestSupport.h"
#include "kelbo/Localization/LocalizationTestScene.h"
#include "kelbo/UI/UiFixture.h"

namespace ScreensTests {

constexpr int English = 10;
constexpr int Russian = 30;

// A room with one service place, one content item and one bonus item that asks for 10 progress points (two
// levels of the place and content together).
inline RoomsTests::RoomConfig SmallRoom() {
    using RoomsTests::ImprovedBonusType;
    RoomsTests::RoomConfig room = RoomsTests::Room(101, ImprovedBonusType::ServiceProfit, 1, 5.0);
    room.Improvement.Name = "room.101.name";
    room.Improvement.Description = "room.101.description";
    room.Improvement = RoomsTests::WithEnergy(room.Improvement, 2, 1);
    room.ServicePlaces.push_back(RoomsTests::WithEnergy(RoomsTests::Place(1, 1, 5.0, -0.25, 1, 10), 1, 1));
    room.Content.push_back(
        RoomsTests::WithEnergy(RoomsTests::Object(1, ImprovedBonusType::ServiceProfit, 3.0, 1.0, 0, 10), 1, 1));
    room.BonusContent.push_back({1, "room.101.bonus.1.name", "espresso", 500.0, 0.25, 10});
    return room;
}

class InterfaceScene : public KelboTests::UiFixture {
protected:
    explicit InterfaceScene(int language = English) {
        Kelbo::Settings::GameSettings::ResetForTests();
        settings = Engine::CreateObject("settings")->AddComponent<Kelbo::Settings::GameSettings>();
        settings->Init(LocalizationTest::Scene::Chosen(language));
        auto registry = std::make_shared<Engine::ComponentRegistry>();
        Engine::RegisterEngineComponents(*registry);
        Game::Scenes::RegisterScreenComponents(*registry);
        roots = InterfaceWithoutTutorial(registry).Instantiate(runtime.ActiveScene());
        // What the initializer's spread pass does in the game.
        for (Engine::Component* c : Game::Scenes::ThreadInitiationComponents(roots))
            dynamic_cast<Kelbo::Initialization::IThreadInitiation*>(c)->Init();
        Frame();
    }
    ~InterfaceScene() override { Kelbo::Settings::GameSettings::ResetForTests(); }

    // The object at a path of the interface file.
    Engine::GameObject* At(const std::string& path) const {
        Engine::GameObject* current = nullptr;
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t end = path.find('/', start);
            const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            const std::vector<Engine::GameObject*> level = current ? current->Children() : roots;
            Engine::GameObject* next = nullptr;
            for (Engine::GameObject* o : level)
                if (o->Name() == part) next = o;
            if (!next) ADD_FAILURE() << "no object " << path;
            if (!next) return nullptr;
            current = next;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return current;
    }
    template <class T>
    T* Get(const std::string& path) const {
        Engine::GameObject* o = At(path);
        T* c = o ? o->GetComponent<T>() : nullptr;
        if (!c) ADD_FAILURE() << "no such component on " << path;
        return c;
    }
    std::string TextAt(const std::string& path) const {
        auto* text = Get<Engine::Text>(path);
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
    // Pointer down on the widget, held for the seconds (whole frames), then up where it went down.
    void Hold(const std::string& path, double seconds) {
        const Engine::Vector2 p = PointOf(path);
        source->PointerDown(p);
        Frame();
        Seconds(seconds - Dt);
        source->PointerUp(p);
        Frame();
    }

    // The room, built from its configuration with its saved levels (Id and Level per object, defaults aside).
    Game::Core::World::Rooms::RoomState& MakeRoom(const RoomsTests::RoomConfig& config,
                                                  Game::Core::World::Rooms::Data::RoomStateData data = {}) {
        data.Id = config.Id;
        return Keep<Game::Core::World::Rooms::RoomState>(data, config);
    }

    static constexpr const char* RoomWindow = "Screens/RoomWindow";
    static constexpr const char* Page = "Screens/RoomWindow/Panel/Pages/UpgradesPage";
    static constexpr const char* BonusPage = "Screens/RoomWindow/Panel/Pages/BonusesPage";

    // Kept by the fixture, so they outlive the scene's bindings.
    Kelbo::Common::Currency::DoubleCurrency& money = Keep<Kelbo::Common::Currency::DoubleCurrency>(0.0);
    Kelbo::Settings::GameSettings* settings = nullptr;
    std::vector<Engine::GameObject*> roots;
};

}  // namespace ScreensTests
