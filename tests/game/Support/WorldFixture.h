// The world of the visitor tests: a simulated run (headless driver, seeded random, fake wall clock) with the
// navigation system on a flat walkable floor, scene points, visitors made directly or from an object pool, and
// stepping until something happens.
//
//   class QueueTest : public TestSupport::WorldTest {};
//   TEST_F(QueueTest, ...) {
//       Visitor* v = MakeVisitor({0, 0, 0});
//       v->Movement()->Move(Engine::Vector3{5, 0, 0});
//       EXPECT_GE(StepUntil([&] { return arrived; }, 600), 0);
//   }
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Game/Improved/ImprovedState.h"
#include "Game/Visitors/Common/Visitor.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Math.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/World/ObjectPool.h"
#include "support/SimulatedRun.h"

namespace Game::Visitors::Common {
class VisitorsAnimatorHandler;
}

namespace TestSupport {

struct VisitorOptions {
    int id = 1;
    float speed = 3.0f;  // the base speed; the visitor draws its own from speed - 1 to speed + 1
    float stoppingDistance = 0.0f;
    bool fullAnimation = true;  // a model child with an animator and a FullVisitorAnimation
};

class World : public SimulatedRun {
public:
    // A floor of floorSize metres centred on the origin, navigation built on it.
    explicit World(RunSettings settings = {}, Engine::Vector2 floorSize = {60, 60});

    // A visitor object made directly (not pooled), active at `at`.
    Game::Visitors::Common::Visitor* MakeVisitor(Engine::Vector3 at, const VisitorOptions& options = {});
    // The pool of visitors: templates registered with AddVisitorTemplate, visitors taken with SpawnVisitor.
    Engine::ObjectPool& Pool();
    void AddVisitorTemplate(const std::string& id, const VisitorOptions& options = {});
    Game::Visitors::Common::Visitor* SpawnVisitor(const std::string& id, Engine::Vector3 at);
    // The scene's animation handler (one per scene), made on first use.
    Game::Visitors::Common::VisitorsAnimatorHandler& AnimatorHandler();

    // A scene point: an object at the position, turned by yaw degrees about the vertical.
    Engine::Transform* MakePoint(const std::string& name, Engine::Vector3 position, float yawDegrees = 0);

    // An improvable object of the game state at a level (open above 0), with an interact time of
    // `interactTime` seconds at every level from 1.
    static std::unique_ptr<Game::Improved::ImprovedState> MakeImprovedState(int id, int level,
                                                                            double interactTime = 2.0);

    std::int64_t StepFrames(std::int64_t count) { return Frames(count); }
    // Steps frames until the predicate holds, at most maxFrames; returns the frames stepped, or -1 when it never
    // held. A predicate that holds already returns 0.
    int StepUntil(const std::function<bool()>& predicate, int maxFrames);

    Engine::NavigationSystem& navigation;

private:
    Engine::GameObject* BuildVisitor(Engine::GameObject* parent, const VisitorOptions& options);

    Engine::ObjectPool* pool_ = nullptr;
    Game::Visitors::Common::VisitorsAnimatorHandler* handler_ = nullptr;
};

class WorldTest : public ::testing::Test, public World {
protected:
    explicit WorldTest(RunSettings settings = {}, Engine::Vector2 floorSize = {60, 60}) : World(settings, floorSize) {}
    using SimulatedRun::Run;
};

}  // namespace TestSupport
