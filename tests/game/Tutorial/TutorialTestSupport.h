// Test helpers for the tutorial: a step that records what happens to it, and a runtime with the game root built
// from a save record (the state the tutorial reads and writes), without the station's layout.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Tutorial/PartTutorial.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Scenes/EngineComponents.h"
#include "kelbo/UI/UiFixture.h"

namespace TutorialTests {

// A step that writes "start <name>" into the log when started; `done` makes it count as already reached,
// `instant` makes it finish inside its start.
class RecordingPart : public Game::Tutorial::TutorialStep {
public:
    void Set(std::string name, std::vector<std::string>* log, bool done = false, bool instant = false) {
        _name = std::move(name);
        _log = log;
        _done = done;
        _instant = instant;
    }
    void StartTutorial() override {
        _log->push_back("start " + _name);
        if (_instant) FinishTutorial();
    }
    bool IsCompleted() override { return _done; }

private:
    std::string _name;
    std::vector<std::string>* _log = nullptr;
    bool _done = false;
    bool _instant = false;
};

inline std::shared_ptr<Engine::ComponentRegistry> GameRegistry() {
    auto registry = std::make_shared<Engine::ComponentRegistry>();
    Engine::RegisterEngineComponents(*registry);
    Game::Scenes::RegisterGameComponents(*registry);
    return registry;
}

inline Game::Core::Data::GameInfoStateData NewGame() {
    return Game::Core::Saving::SaveLoadDataConvertor::GetDefaultData();
}

// The game root of a new game (or of the record given) in a runtime with the screen canvas and input.
class TutorialRoot : public KelboTests::UiFixture {
protected:
    explicit TutorialRoot(const Game::Core::Data::GameInfoStateData& record = NewGame()) {
        Kelbo::Settings::GameSettings::ResetForTests();
        Engine::CreateObject("GameSettings")->AddComponent<Kelbo::Settings::GameSettings>();
        Engine::CreateObject("TimerTicker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        gameInfo = Engine::CreateObject("GameInfo")->AddComponent<Game::Core::GameInfo>();
        Engine::CreateObject("RewardAccrual")->AddComponent<Game::Purchasing::Reward::RewardAccrual>(gameInfo);
        gameInfo->Init(record);
    }
    ~TutorialRoot() override { Kelbo::Settings::GameSettings::ResetForTests(); }

    template <class T>
    T* Make(const std::string& name, Engine::GameObject* parent = nullptr) {
        return Engine::CreateObject(name, parent)->AddComponent<T>();
    }
    RecordingPart* Part(const std::string& name, bool done = false, bool instant = false) {
        auto* part = Make<RecordingPart>(name);
        part->Set(name, &log, done, instant);
        return part;
    }

    Game::Core::GameInfo* gameInfo = nullptr;
    std::vector<std::string> log;
};

}  // namespace TutorialTests
