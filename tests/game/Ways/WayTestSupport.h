// Helpers of the way tests: ways built from scene points, and the points a visitor stopped at.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "game/Support/WorldFixture.h"

namespace WayTests {

using Engine::Transform;
using Engine::Vector3;
using Game::Visitors::Common::Visitor;

class WayTest : public TestSupport::WorldTest {
protected:
    // A component on a new object, set up before it wakes.
    template <class T, class F>
    T* Make(const std::string& name, F&& setup) {
        Engine::GameObject* object = runtime.CreateObject(name);
        object->SetActive(false);
        T* component = object->AddComponent<T>();
        setup(*component);
        object->SetActive(true);
        return component;
    }
    template <class T>
    T* MakeWay(const std::string& name, const std::vector<Transform*>& points) {
        return Make<T>(name, [&](T& way) { way.SetPoints(points); });
    }
    std::vector<Transform*> Points(const std::string& name, const std::vector<Vector3>& at) {
        std::vector<Transform*> points;
        for (std::size_t i = 0; i < at.size(); ++i) points.push_back(MakePoint(name + std::to_string(i), at[i]));
        return points;
    }
};

// Where a visitor's walks ended, in order.
class Stops {
public:
    explicit Stops(Visitor* visitor)
        : connection_(
              visitor->Movement()->Stopped.Connect([this](Visitor* v) { at.push_back(v->transform().Position()); })) {}

    // The index of the point each stop was on (-1 for a stop at none of them).
    std::vector<int> On(const std::vector<Transform*>& points) const {
        std::vector<int> indices;
        for (const Vector3& p : at) {
            int found = -1;
            for (std::size_t i = 0; i < points.size(); ++i)
                if (std::hypot(points[i]->Position().x - p.x, points[i]->Position().z - p.z) < 0.05f)
                    found = static_cast<int>(i);
            indices.push_back(found);
        }
        return indices;
    }

    std::vector<Vector3> at;

private:
    Engine::ScopedConnection<Visitor*> connection_;
};

}  // namespace WayTests
