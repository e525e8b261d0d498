// The shared world of the visitor tests.
#include "game/Support/WorldFixture.h"

#include "Game/Visitors/Common/FullVisitorAnimation.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "Game/Visitors/Common/VisitorsAnimatorHandler.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/World/Animator.h"

namespace TestSupport {

using Game::Visitors::Common::FullVisitorAnimation;
using Game::Visitors::Common::Visitor;
using Game::Visitors::Common::VisitorMovement;
using Game::Visitors::Common::VisitorsAnimatorHandler;

// The base class is constructed first, so `runtime` exists by the time the navigation system is
// added to it. `navigation` is a reference and has to be bound here, not in the body.
World::World(RunSettings settings, Engine::Vector2 floorSize)
    : SimulatedRun(settings), navigation(Engine::NavigationSystem::AddTo(runtime)) {
    navigation.Build({Engine::NavFloorShape{{0, 0, 0}, floorSize, 0}}, {});
}

// Returns the object still inactive, and whoever asked for it decides when it wakes. MakeVisitor
// places and activates it itself, while a pool template hands it over as it is. MakeVisitor passes
// a null parent, the pool its own.
Engine::GameObject* World::BuildVisitor(Engine::GameObject* parent, const VisitorOptions& options) {
    Engine::GameObject* object = runtime.CreateObject("Visitor", parent);
    // Inactive while it is put together, so its components wake with their fields set.
    object->SetActive(false);
    auto* agent = object->AddComponent<Engine::NavMeshAgent>();
    agent->SetSpeed(options.speed);
    agent->SetStoppingDistance(options.stoppingDistance);
    auto* visitor = object->AddComponent<Visitor>();
    auto* movement = object->AddComponent<VisitorMovement>();
    movement->SetAgent(agent);
    visitor->SetId(options.id);
    visitor->SetMovement(movement);
    // Movement and animation share one animator, which sits on the child model. Without
    // fullAnimation there is no model, and movement is given no animator.
    if (options.fullAnimation) {
        Engine::GameObject* model = runtime.CreateObject("Model", object);
        auto* animator = model->AddComponent<Engine::Animator>();
        movement->SetAnimator(animator);
        auto* animation = object->AddComponent<FullVisitorAnimation>();
        animation->SetMovement(movement);
        animation->SetAnimator(animator);
    }
    return object;
}

Visitor* World::MakeVisitor(Engine::Vector3 at, const VisitorOptions& options) {
    Engine::GameObject* object = BuildVisitor(nullptr, options);
    // Placed before it is activated, so the components wake at `at` and not at the position the
    // object was created with.
    object->transform().SetPosition(at);
    object->SetActive(true);
    return object->GetComponent<Visitor>();
}

Engine::ObjectPool& World::Pool() {
    // Made on the first call and kept, so templates and spawns meet in the same pool. The pointer
    // does not own it.
    if (!pool_) pool_ = runtime.CreateObject("VisitorPool")->AddComponent<Engine::ObjectPool>();
    return *pool_;
}

void World::AddVisitorTemplate(const std::string& id, const VisitorOptions& options) {
    // The options are captured by copy because the argument may be a temporary, as the default one
    // is, and the builder can run long after this call. It also captures this World, which must
    // still exist whenever the pool builds a visitor.
    Pool().AddTemplate(id, [this, options](Engine::GameObject& parent) { return BuildVisitor(&parent, options); });
}

Visitor* World::SpawnVisitor(const std::string& id, Engine::Vector3 at) {
    // The id is the template's name given to AddVisitorTemplate, not the number in VisitorOptions,
    // so the template has to be registered first.
    Engine::GameObject* object = Pool().Spawn(id, at, Engine::Quaternion::Identity());
    return object->GetComponent<Visitor>();
}

VisitorsAnimatorHandler& World::AnimatorHandler() {
    if (!handler_) handler_ = runtime.CreateObject("VisitorsAnimatorHandler")->AddComponent<VisitorsAnimatorHandler>();
    return *handler_;
}

Engine::Transform* World::MakePoint(const std::string& name, Engine::Vector3 position, float yawDegrees) {
    Engine::GameObject* object = runtime.CreateObject(name);
    object->transform().SetPosition(position);
    object->transform().SetRotation(Engine::Quaternion::Euler({0, yawDegrees, 0}));
    return &object->transform();
}

std::unique_ptr<Game::Improved::ImprovedState> World::MakeImprovedState(int id, int level, double interactTime) {
    Game::Improved::Data::ImprovedConfig config;
    config.Id = id;
    config.InteractTime = interactTime;
    config.UpgradeLevelData.UpgradePrice = 100.0;
    config.UpgradeLevelData.CoefPrice = 1.5;
    config.UpgradeLevelData.StartLevel = 0;
    config.UpgradeLevelData.MaximumLevel = 10;
    return std::make_unique<Game::Improved::ImprovedState>(Game::Improved::Data::ImprovedStateData{id, level}, config);
}

int World::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
    // The predicate is tested before each step and once more after the last. With maxFrames 2 it
    // is tested after 0, 1 and 2 frames, and a failure at 2 gives -1 without a third step. Frames
    // returning 0 also ends the wait, since time no longer moves.
    for (int frame = 0; frame <= maxFrames; ++frame) {
        if (predicate()) return frame;
        if (frame == maxFrames || Frames(1) == 0) break;
    }
    return -1;
}

}  // namespace TestSupport
