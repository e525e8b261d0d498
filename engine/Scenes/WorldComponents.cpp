// Field names are the lowerCamel forms of the getters. Values a component would only refuse later (a spline speed of
// 0, a floor of no size) fail at load, where the file and object can still be named.
#include "engine/Scenes/WorldComponents.h"

#include <cmath>
#include <string>

#include "engine/Navigation/NavFloor.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavObstacle.h"
#include "engine/Scenes/SceneTemplate.h"
#include "engine/Tween/Ease.h"
#include "engine/World/Animator.h"
#include "engine/World/BoxCollider.h"
#include "engine/World/ObjectPool.h"
#include "engine/World/SphereCollider.h"
#include "engine/World/SplineMover.h"
#include "engine/World/TouchCameraController.h"

namespace Engine {
namespace {

// Tells the component registry which fields a scene file may set on navigation, collider, camera,
// spline, pool and animator components. Small readers fetch a value and check its range before a
// setter sees it; fields without a range rule go straight to the setter. Pools and animators take
// a whole object of named entries instead of one value.
float Positive(const FieldReader& f) {
    const float v = f.Read<float>();
    // The negated test also refuses NaN, which v <= 0 would let through.
    if (!(v > 0)) f.Fail("must be above 0");
    return v;
}

// Zero passes here, unlike in Positive: an agent may have speed 0 or stopping distance 0.
float NotNegative(const FieldReader& f) {
    const float v = f.Read<float>();
    if (v < 0) f.Fail("must not be negative");
    return v;
}

Vector2 PositiveSize(const FieldReader& f) {
    const Vector2 v = f.Read<Vector2>();
    if (!(v.x > 0) || !(v.y > 0)) f.Fail("both sides must be above 0");
    return v;
}

// Stricter than the BoxCollider check below: [2, 0, 2] fails for an obstacle but is a valid flat
// collider.
Vector3 PositiveBox(const FieldReader& f) {
    const Vector3 v = f.Read<Vector3>();
    if (!(v.x > 0) || !(v.y > 0) || !(v.z > 0)) f.Fail("every side must be above 0");
    return v;
}

}  // namespace

void RegisterWorldComponents(ComponentRegistry& r) {
    // These strings are the spelling used in scene files, so renaming one breaks files that
    // already contain it.
    r.RegisterEnum<Ease>({{"Linear", Ease::Linear},
                          {"InQuad", Ease::InQuad},
                          {"OutQuad", Ease::OutQuad},
                          {"InOutQuad", Ease::InOutQuad}});

    r.Register<NavFloor>("NavFloor").Field("size", [](NavFloor& c, const FieldReader& f) {
        c.SetSize(PositiveSize(f));
    });

    r.Register<NavObstacle>("NavObstacle")
        .Field("center", &NavObstacle::SetCenter)
        .Field("size", [](NavObstacle& c, const FieldReader& f) { c.SetSize(PositiveBox(f)); });

    r.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", [](NavMeshAgent& c, const FieldReader& f) { c.SetSpeed(NotNegative(f)); })
        .Field("stoppingDistance", [](NavMeshAgent& c, const FieldReader& f) { c.SetStoppingDistance(NotNegative(f)); })
        .Field("isStopped", &NavMeshAgent::SetIsStopped);

    r.Register<BoxCollider>("BoxCollider")
        .Field("center", &BoxCollider::SetCenter)
        .Field("size", [](BoxCollider& c, const FieldReader& f) {
            const Vector3 v = f.Read<Vector3>();
            // A flat box (a floor's hit area) is fine; a negative side is a typing error.
            if (v.x < 0 || v.y < 0 || v.z < 0) f.Fail("no side may be negative");
            c.SetSize(v);
        });

    r.Register<SphereCollider>("SphereCollider")
        .Field("center", &SphereCollider::SetCenter)
        .Field("radius", [](SphereCollider& c, const FieldReader& f) { c.SetRadius(Positive(f)); });

    r.Register<TouchCameraController>("TouchCameraController")
        .Field("zoomRange",
               [](TouchCameraController& c, const FieldReader& f) {
                   const Vector2 range = f.Read<Vector2>();
                   // Max needs no test against 0, since it is at least min. [5, 5] passes, [8, 3]
                   // and [0, 4] fail.
                   if (!(range.x > 0) || range.y < range.x) f.Fail("expected [min, max] with 0 < min <= max");
                   c.SetZoomRange(range.x, range.y);
               })
        .Field("groundHeight", &TouchCameraController::SetGroundHeight)
        .Field("zoomSpeed", [](TouchCameraController& c, const FieldReader& f) { c.SetZoomSpeed(Positive(f)); });

    r.Register<SplineMover>("SplineMover")
        .Field("path", &SplineMover::SetPath)
        .Field("backwards", &SplineMover::SetBackwards)
        .Field("speed", [](SplineMover& c, const FieldReader& f) { c.SetSpeed(Positive(f)); })
        .Field("easing", &SplineMover::SetEasing);

    // {"templates": {"Bus1": {"template": "CityBus"}}}: pool ids and the file's templates they build.
    r.Register<ObjectPool>("ObjectPool").Field("templates", [](ObjectPool& pool, const FieldReader& f) {
        if (!f.Value().is_object()) f.Fail("expected an object of pool ids and templates");
        // Only the key is taken from the loop. The value is read through the member's own reader,
        // which can turn it into a SceneTemplate.
        for (const auto& [id, value] : f.Value().items()) {
            (void)value;
            if (id.empty()) f.Fail("a pool id may not be empty");
            SceneTemplate copies = f.Member(id).Read<SceneTemplate>();
            // Captured by value because copies ends with this iteration while the pool keeps the
            // factory. The captured template shares ownership of the document, so copies can still
            // be built after the load. The parent is a reference, so each copy goes into that
            // parent's scene.
            pool.AddTemplate(id, [copies](GameObject& parent) { return copies.Instantiate(&parent); });
        }
    });

    // {"bools": {"IsWalk": false}}: starting values of named bool parameters.
    r.Register<Animator>("Animator").Field("bools", [](Animator& animator, const FieldReader& f) {
        if (!f.Value().is_object()) f.Fail("expected an object of parameter names and true or false");
        for (const auto& [name, value] : f.Value().items()) {
            (void)value;
            // Entries are applied one at a time, and an empty object sets nothing. {"IsWalk":
            // false, "IsRun": true} makes two SetBool calls.
            animator.SetBool(name, f.Member(name).Read<bool>());
        }
    });
}

}  // namespace Engine
