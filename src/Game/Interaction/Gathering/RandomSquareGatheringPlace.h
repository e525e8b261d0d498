// A gathering place where each visitor walks to a random spot of a rectangle, turns to a facing and is then
// released. Visitors on their way cannot be taken back out.
#pragma once

#include <memory>
#include <vector>

#include "Game/Interaction/Gathering/Common/GatheringPlace.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Math.h"

namespace Engine {
class Transform;
}

namespace Game::Interaction::Gathering {

class RandomSquareGatheringPlace : public Common::GatheringPlace {
public:
    // One visitor walking to its spot and turning.
    class VisitorAppointment {
    public:
        VisitorAppointment(Game::Visitors::Common::Visitor* visitor, Engine::Vector3 spot, Engine::Quaternion rotation);
        ~VisitorAppointment();
        VisitorAppointment(const VisitorAppointment&) = delete;
        VisitorAppointment& operator=(const VisitorAppointment&) = delete;

        Engine::Event<VisitorAppointment*> Completed;
        Game::Visitors::Common::Visitor* Visitor() const { return _visitor.Get(); }
        // Stops the visitor and raises Completed at once.
        void ToFree();

    private:
        void OnVisitorStopped(Game::Visitors::Common::Visitor* visitor);
        void OnActionCompleted(Game::Visitors::Common::Visitor* visitor);
        void Unsubscribe();

        Engine::Ref<Game::Visitors::Common::Visitor> _visitor;
        Engine::Quaternion _targetRotation;
    };

    Game::Delegates::VisitorSink& VisitorLeft() override { return _visitorLeft; }
    Game::Delegates::VisitorSink& VisitorTakenAway() override { return _visitorTakenAway; }
    Engine::Sink<>& VisitorCountValueChanged() override { return _visitorCountValueChanged; }
    // Visitors walking or turning.
    int VisitorCount() const override { return static_cast<int>(_visitorAppointmentCollection.size()); }

    // Always true.
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;
    // Not supported: always false with null.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) override;
    std::vector<Game::Visitors::Common::Visitor*> GetVisitors() override { return {}; }

    // Scene data: opposite corners (x and z; the floor gives the height) and the facing.
    void SetTopLeftPoint(Engine::Transform* point) { _topLeftPoint = point; }
    void SetBottomRightPoint(Engine::Transform* point) { _bottomRightPoint = point; }
    void SetTargetRotation(Engine::Transform* point) { _targetRotation = point; }
    Engine::Transform* TopLeftPoint() const { return _topLeftPoint; }
    Engine::Transform* BottomRightPoint() const { return _bottomRightPoint; }
    Engine::Transform* TargetRotation() const { return _targetRotation; }

protected:
    void SetVisitorCount(int /*count*/) override {}

private:
    void OnAppointmentCompleted(VisitorAppointment* appointment);

    Engine::Transform* _topLeftPoint = nullptr;
    Engine::Transform* _bottomRightPoint = nullptr;
    Engine::Transform* _targetRotation = nullptr;
    Game::Delegates::VisitorLeft _visitorLeft;
    Game::Delegates::VisitorTakenAway _visitorTakenAway;
    Engine::Event<> _visitorCountValueChanged;
    std::vector<std::unique_ptr<VisitorAppointment>> _visitorAppointmentCollection;
};

}  // namespace Game::Interaction::Gathering
