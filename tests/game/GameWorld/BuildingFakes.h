// Scripted stand-ins for the building's routing tests: rooms and waiting rooms that answer as told and record who
// was offered to them, a gathering place that records whom it takes, a way that records whom it is given, and
// visitors placed where a test wants them.
#pragma once

#include <string>
#include <vector>

#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/GameWorld/Rooms/WaitingRoom.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Ways/Way.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Transform.h"

namespace WorldTests {

using Game::Visitors::Common::Visitor;

// What a scripted room does when offered a visitor.
struct RoomScript {
    bool open = true;
    bool busy = false;
    bool accepts = true;
};

template <class Base>
class Scripted : public Base {
public:
    bool IsOpen() const override { return script.open; }
    void Init(typename Base::RoomState& /*state*/) override {}
    bool TryAddVisitor(Visitor* visitor) override {
        offered.push_back(visitor);
        if (!script.accepts) return false;
        taken.push_back(visitor);
        return true;
    }
    int GetFreePlacesCount() override { return 0; }
    int VisitorCount() const override { return static_cast<int>(taken.size()); }

    void Apply(RoomScript s) {
        script = s;
        this->SetIsBusy(s.busy);
    }
    // The visitor is done with the room.
    void Release(Visitor* visitor) { this->_visitorLeft.Raise(visitor); }
    // The room cannot hold a visitor it admitted.
    void Deny(Visitor* visitor) { this->_visitorDeniedEntry.Raise(visitor); }

    RoomScript script;
    std::vector<Visitor*> offered;
    std::vector<Visitor*> taken;
};

using FakeRoom = Scripted<Game::GameWorld::Rooms::Common::Room>;
using FakeWaitingRoom = Scripted<Game::GameWorld::Rooms::WaitingRoom>;

class FakeGatheringPlace : public Game::Interaction::Gathering::Common::GatheringPlace {
public:
    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Game::Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    Engine::Sink<>& VisitorCountValueChanged() override { return _countChanged; }
    int VisitorCount() const override { return 0; }
    bool TryAddVisitor(Visitor* visitor) override {
        taken.push_back(visitor);
        return true;
    }
    bool TryGetVisitor(Visitor*& visitor) override {
        visitor = nullptr;
        return false;
    }
    std::vector<Visitor*> GetVisitors() override { return {}; }
    void Release(Visitor* visitor) { _visitorLeft.Raise(visitor); }

    std::vector<Visitor*> taken;

protected:
    void SetVisitorCount(int /*count*/) override {}

private:
    Game::Delegates::VisitorLeft _visitorLeft;
    Game::Delegates::VisitorTakenAway _visitorTakenAway;
    Engine::Event<> _countChanged;
};

class FakeWay : public Game::Ways::Way {
public:
    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    void AddVisitor(Visitor* visitor, Engine::Transform* /*startPoint*/) override { given.push_back(visitor); }
    void AddVisitor(Visitor* visitor, const Engine::NavMeshPath& /*path*/) override { given.push_back(visitor); }
    Engine::Transform* GetPoint(int /*index*/) const override { return nullptr; }
    Engine::Transform* GetLastPoint() const override { return nullptr; }
    // The visitor reached the way's end.
    void Finish(Visitor* visitor) { _visitorLeft.Raise(visitor); }

    std::vector<Visitor*> given;

private:
    Game::Delegates::VisitorLeft _visitorLeft;
};

// A component on an object of its own, woken only once `setUp` has set its scene fields (as a scene file does).
template <class T, class SetUp>
T* Make(Engine::Runtime& runtime, const std::string& name, SetUp setUp, Engine::Vector3 position = {}) {
    Engine::GameObject* object = runtime.CreateObject(name);
    object->SetActive(false);
    object->transform().SetPosition(position);
    T* component = object->AddComponent<T>();
    setUp(*component);
    object->SetActive(true);
    return component;
}

template <class T>
T* Make(Engine::Runtime& runtime, const std::string& name, Engine::Vector3 position = {}) {
    return Make<T>(
        runtime, name, [](T&) {}, position);
}

}  // namespace WorldTests
