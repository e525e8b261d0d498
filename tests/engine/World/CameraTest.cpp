// The orthographic camera's projection between the world and the screen.
#include <gtest/gtest.h>

#include "engine/Core/Runtime.h"
#include "engine/World/Camera.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// Projects points with an orthographic camera from world to screen and back, casts a ray through a
// screen point, and looks up the main camera. The fixture gives the camera an offset and a tilt
// about two axes, so a mistake in position or rotation shows in the results. The z of a screen
// point carries the depth along the camera's forward axis, and the way back to the world depends
// on it.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class CameraTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::Camera* camera = nullptr;

    void SetUp() override {
        Engine::GameObject* object = runtime.CreateObject("Camera");
        camera = object->AddComponent<Engine::Camera>();
        camera->SetPixelSize(540, 960);
        // A size of 50 makes the view 100 units high, so 960 pixels give 9.6 pixels per unit.
        camera->SetOrthographicSize(50);
        object->transform().SetPosition({-85, 100, -65});
        object->transform().SetEulerAngles({45, 45, 0});
    }
};

TEST_F(CameraTest, ScreenCentreLooksAtWhatIsStraightAhead) {
    const Vector3 ahead = camera->transform().Position() + camera->transform().Forward() * 120;
    // Half of 540 by 960 is 270, 480, and z is the 120 units walked forward.
    ExpectNear(camera->WorldToScreenPoint(ahead), {270, 480, 120});
}

TEST_F(CameraTest, WorldToScreenAndBackIsTheSamePoint) {
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{12.5f, 0, -30}, Vector3{-40, 3, 25}}) {
        const Vector3 screen = camera->WorldToScreenPoint(p);
        ExpectNear(camera->ScreenToWorldPoint(screen), p);
    }
}

TEST_F(CameraTest, SizeIsHalfTheViewHeightInWorldUnits) {
    // A point one size above the centre along the camera's up axis sits at the top edge.
    const Engine::Transform& t = camera->transform();
    // The distance of 10 does not affect the result, since an orthographic view does not shrink
    // with depth. From the centre, 480 + 50 * 9.6 gives 960.
    const Vector3 centre = t.Position() + t.Forward() * 10;
    const Vector3 up = t.Rotation() * Vector3{0, 1, 0};
    EXPECT_NEAR(camera->WorldToScreenPoint(centre + up * 50).y, 960, 1e-2f);
    EXPECT_NEAR(camera->WorldToScreenPoint(centre - up * 50).y, 0, 1e-2f);
}

TEST_F(CameraTest, RayFromAScreenPointPassesThroughWhatIsDrawnThere) {
    const Vector3 target{10, 0, 5};
    const Vector3 screen = camera->WorldToScreenPoint(target);
    const Engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    ExpectNear(ray.direction, camera->transform().Forward());
    // The ray starts on the near plane while screen.z is measured from the camera, so the near
    // distance is subtracted.
    ExpectNear(ray.GetPoint(screen.z - camera->NearClipPlane()), target);
}

TEST_F(CameraTest, MainIsTheActiveCamera) {
    EXPECT_EQ(Engine::Camera::Main(), camera);
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
}

}  // namespace
