// Camera drag and zoom: the ground under the pointer stays under it, the size stays in the zoom range.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../UI/UiScene.h"
#include "engine/Core/Runtime.h"
#include "engine/Input/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/World/Camera.h"
#include "engine/World/TouchCameraController.h"

namespace {

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

// Drives the camera controller through stepped frames: pointer and wheel events are queued in an
// input source, a runtime step lets the controller act on them, and the camera's position or size
// is then checked. The fixture sets up a 1000 x 500 pixel camera of size 50 with a zoom range of
// 30 to 65 and gives the source to the static Input, which TearDown clears again. Queued events
// need a frame to take effect, while Zoom and SetZoomRange change the size at once. The wheel test
// builds its own scene, since it also needs a panel and an event system.
class TouchCameraControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::SetSource(source);
        Engine::GameObject* o = runtime.CreateObject("Camera");
        camera = o->AddComponent<Engine::Camera>();
        // The size is half the visible height, so 500 pixels show 100 m. That is the 0.2 m a pixel
        // that the pan check below counts with.
        camera->SetPixelSize(1000, 500);
        camera->SetOrthographicSize(50);
        controller = o->AddComponent<Engine::TouchCameraController>();
        controller->SetZoomRange(30, 65);
    }
    void TearDown() override {
        // Input is static and outlives the test, so the source and any pointer still held must go
        // before the next test starts.
        Input::SetSource(nullptr);
        Input::Reset();
    }
    void Frame() { runtime.Step(1.0f / 60); }
    void Pose(Vector3 position, Vector3 euler) {
        camera->transform().SetPosition(position);
        camera->transform().SetEulerAngles(euler);
    }
    // The ground point (y = 0) drawn at a screen point.
    Vector3 Ground(Vector2 screen) const {
        const Engine::Ray ray = camera->ScreenPointToRay(screen);
        // Solves origin.y + t * direction.y = 0. A ray from y 50 pointing straight down gives t =
        // -50 / -1 = 50. The view must be tilted downwards: a level ray has direction.y 0 and
        // never meets the ground.
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    }

    Engine::Runtime runtime;
    std::shared_ptr<Engine::QueuedInputSource> source = std::make_shared<Engine::QueuedInputSource>();
    Engine::Camera* camera = nullptr;
    Engine::TouchCameraController* controller = nullptr;
};

// Comparing ground points instead of camera offsets lets one check serve both views. Straight
// down, 140 px to the right moves the camera 28 m to the left; in the slanted view the shift is
// split between x and z.
TEST_F(TouchCameraControllerTest, DragKeepsTheGroundPointUnderThePointer) {
    struct Case {
        Vector3 position, euler;
        int pointer;  // the mouse or a finger
    };
    const Case cases[] = {
        {{0, 50, 0}, {90, 0, 0}, Engine::QueuedInputSource::Mouse},  // straight down
        {{-85, 100, -65}, {45, 45, 0}, 0},                           // the game's slanted view
    };
    for (const Case& c : cases) {
        Pose(c.position, c.euler);
        const Vector2 from{500, 250}, to{640, 180};
        const Vector3 grabbed = Ground(from);
        source->PointerDown(from, c.pointer);
        Frame();
        EXPECT_EQ(camera->transform().Position(), c.position);  // a press alone does not move it
        // The midpoint comes first, so the drag spans several frames and their small shifts have
        // to add up to the whole way.
        source->PointerMove({570, 215}, c.pointer);
        Frame();
        source->PointerMove(to, c.pointer);
        Frame();
        const Vector3 under = Ground(to);
        EXPECT_NEAR(under.x, grabbed.x, 1e-2f);
        EXPECT_NEAR(under.z, grabbed.z, 1e-2f);
        EXPECT_NEAR(camera->transform().Position().y, c.position.y, 1e-3f);  // the height is kept
        // Both cases share the camera and the source, so this gesture has to end before the next
        // case sets its pose and presses again.
        source->PointerUp(to, c.pointer);
        Frame();
        Frame();
    }
}

TEST_F(TouchCameraControllerTest, ZoomStaysWithinTheRange) {
    struct Step {
        float delta, size;
    };
    // Zoom subtracts its amount from the current size and the steps build on one another: 50 - 10
    // = 40, 40 - 5 = 35, 35 - 100 stops at 30, 30 + 20 = 50, 50 + 1000 stops at 65.
    const Step steps[] = {{10, 40}, {5, 35}, {100, 30}, {-20, 50}, {-1000, 65}};
    for (const Step& s : steps) {
        controller->Zoom(s.delta);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), s.size) << s.delta;
    }
    // A narrower range pulls the current size in.
    controller->SetZoomRange(35, 40);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 40);
}

TEST_F(TouchCameraControllerTest, PinchZoomsByTheChangeInFingerDistanceWithinTheRange) {
    source->PointerDown({450, 250}, 0);
    source->PointerDown({550, 250}, 1);
    Frame();
    source->PointerMove({440, 250}, 0);
    source->PointerMove({560, 250}, 1);
    Frame();  // 100 px apart, now 120: in by 100/120
    EXPECT_NEAR(camera->OrthographicSize(), 50 * 100.0f / 120, 1e-3f);
    // 800 px apart asks for 50 * 100 / 800 = 6.25, which stops at the lower limit.
    source->PointerMove({100, 250}, 0);
    source->PointerMove({900, 250}, 1);
    Frame();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 30);
    // From 800 px to 10 px the ratio is 80, and 30 * 80 = 2400 stops at the upper limit.
    source->PointerMove({495, 250}, 0);
    source->PointerMove({505, 250}, 1);
    Frame();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 65);
}

TEST_F(TouchCameraControllerTest, SwitchedOffItNeitherPansNorZooms) {
    Pose({0, 50, 0}, {90, 0, 0});
    controller->SetEnabled(false);
    // A direct call is ignored too, not just pointer input; otherwise the size would be 40.
    controller->Zoom(10);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 50);
    source->PointerDown({500, 250});
    Frame();
    source->PointerMove({700, 300});
    Frame();
    EXPECT_EQ(camera->transform().Position(), (Vector3{0, 50, 0}));
    controller->SetEnabled(true);
    // The pan counts from the pointer's last place, 700, not from the press at 500. Going left by
    // 100 px moves the camera by +20 m; counted from the press it would be -20 m, so the sign
    // shows that movement made while switched off is not caught up.
    source->PointerMove({600, 300});
    Frame();
    EXPECT_NEAR(camera->transform().Position().x, 100 * 0.2f, 1e-3f);  // 100 px back at 0.2 m a pixel
}

TEST(TouchCameraWheel, TheWheelZoomsTheWorldButNotFromOverTheInterface) {
    UiTests::UiScene ui;
    auto source = std::make_shared<Engine::QueuedInputSource>();
    Input::SetSource(source);
    Engine::CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::GameObject* o = Engine::CreateObject("Camera");
    auto* camera = o->AddComponent<Engine::Camera>();
    camera->SetPixelSize(1080, 1920);
    camera->SetOrthographicSize(50);
    auto* controller = o->AddComponent<Engine::TouchCameraController>();
    controller->SetZoomRange(30, 65);
    controller->SetZoomSpeed(2);
    ui.Panel("Panel", 540, 960, 200, 200);

    struct Turn {
        std::vector<float> notches;  // turns that arrive within one frame
        Vector2 at;
        float size;
    };
    // A notch is worth 2 units of size here: 50 - 2 * 2 = 46, then 46 + (1 + 3) * 2 = 54, and the
    // last turn would reach 54 + 20 = 74 without the limit.
    const Turn turns[] = {
        {{2}, {100, 100}, 46},       // forward zooms in
        {{-1, -3}, {100, 100}, 54},  // turns of one frame add up
        {{3}, {540, 960}, 54},       // over the panel: the interface's, not the world's
        {{-10}, {100, 1800}, 65},    // kept within the range
    };
    for (const Turn& t : turns) {
        for (float n : t.notches) source->Scroll(n, t.at);
        ui.runtime.Step(1.0f / 60);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), t.size) << t.at.x << "," << t.at.y;
    }
    ui.runtime.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 65) << "a turn counts in its own frame only";

    // A drag that starts on the panel (a list being scrolled) leaves the world where it is; one that starts
    // beside it pans.
    camera->transform().SetPosition({0, 50, 0});
    camera->transform().SetEulerAngles({90, 0, 0});
    auto drag = [&](Vector2 from, Vector2 to) {
        source->PointerDown(from);
        ui.runtime.Step(1.0f / 60);
        source->PointerMove(to);
        ui.runtime.Step(1.0f / 60);
        source->PointerUp(to);
        ui.runtime.Step(1.0f / 60);
        ui.runtime.Step(1.0f / 60);
    };
    // The pointer leaves the panel on the way to 1400, so it is the place of the press that
    // decides, not where the pointer is now.
    drag({540, 960}, {540, 1400});
    EXPECT_EQ(camera->transform().Position(), (Vector3{0, 50, 0}));
    drag({100, 100}, {100, 300});
    EXPECT_NE(camera->transform().Position(), (Vector3{0, 50, 0}));
    // There is no fixture to do this here, and the static Input would otherwise carry this source
    // into the next test.
    Input::SetSource(nullptr);
    Input::Reset();
}

}  // namespace
