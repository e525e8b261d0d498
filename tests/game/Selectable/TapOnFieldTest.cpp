// Taps on the field through the engine's input: clicks at the screen points of world objects seen by a camera
// looking down. Only a short tap selects, the nearest selectable on the ray wins, and the interface shields the
// world under it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Game/Selectable/TapOnField.h"
#include "Game/Selectable/TapOnFieldAction.h"
#include "Kelbo/Common/Selectable/SelectableBehaviour.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/World/BoxCollider.h"
#include "engine/World/Camera.h"
#include "kelbo/UI/UiFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Kelbo::Common::Selectable::SelectableBehaviour;

class TapOnFieldTest : public KelboTests::UiFixture {
protected:
    TapOnFieldTest() {
        Engine::GameObject* cameraObject = runtime.CreateObject("Camera");
        cameraObject->transform().SetPosition({0, 50, 0});
        cameraObject->transform().SetEulerAngles({90, 0, 0});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(20);
        Engine::GameObject* field = runtime.CreateObject("Field");
        auto* action = field->AddComponent<Game::Selectable::MobileTapOnFieldAction>();
        auto* tap = field->AddComponent<Game::Selectable::TapOnField>();
        tap->SetTapOnFieldAction(action);
        tap->SetCamera(camera);
        Frame();
    }

    // A box on the ground; a selectable one records its selections by name.
    Engine::GameObject* Box(const std::string& name, Vector3 at, bool selectable = true) {
        Engine::GameObject* o = runtime.CreateObject(name);
        o->transform().SetPosition(at);
        o->AddComponent<Engine::BoxCollider>()->SetSize({4, 2, 4});
        if (selectable)
            o->AddComponent<SelectableBehaviour>()->Selected().Add([this, name] { selected.push_back(name); });
        return o;
    }

    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // Down at `from`, up at `to` one frame of `heldSeconds` later.
    void Touch(Vector2 from, Vector2 to, float heldSeconds) {
        source->PointerDown(from);
        Frame();
        source->PointerUp(to);
        Frame(heldSeconds);
        Frame();
    }

    Engine::Camera* camera = nullptr;
    std::vector<std::string> selected;
};

TEST_F(TapOnFieldTest, OnlyATouchWithin30PixelsAnd300MillisecondsSelects) {
    struct Case {
        Vector2 travel;
        float heldSeconds;
        bool selects;
    };
    const Case cases[] = {
        {{0, 0}, 0.1f, true},     {{30, 0}, 0.3f, true},   {{18, -24}, 0.2f, true},  // exactly 30 px
        {{31, 0}, 0.1f, false},   {{22, 22}, 0.1f, false},                           // 31.1 px
        {{10, 0}, 0.301f, false}, {{0, 0}, 1.0f, false},   {{0, 5}, 0.299f, true},
    };
    Box("Room", {0, 0, 0});
    const Vector2 at = ScreenOf({0, 1, 0});
    ASSERT_GT(at.x, 0);
    ASSERT_LT(at.x, 1080);
    for (const Case& c : cases) {
        selected.clear();
        Touch(at, at + c.travel, c.heldSeconds);
        EXPECT_EQ(selected.size(), c.selects ? 1u : 0u)
            << "travel " << c.travel.x << "," << c.travel.y << " held " << c.heldSeconds;
    }
}

TEST_F(TapOnFieldTest, TheNearestSelectableOnTheRayIsSelectedAndAPlainColliderDoesNotBlockIt) {
    // Made far to near, so the order is the distance's and not the creation's.
    Box("Floor", {0, 0, 0});
    Box("Shelf", {0, 6, 0});
    Box("Glass", {0, 12, 0}, false);
    Touch(ScreenOf({0, 0, 0}), ScreenOf({0, 0, 0}), 0.1f);
    EXPECT_EQ(selected, (std::vector<std::string>{"Shelf"}));
}

TEST_F(TapOnFieldTest, EmptyGroundAndTheInterfaceOverAnObjectSelectNothing) {
    Box("Left", {-10, 0, 0});
    Box("Right", {10, 0, 0});
    // Nothing under the centre of the screen.
    Touch(ScreenOf({0, 0, 0}), ScreenOf({0, 0, 0}), 0.1f);
    EXPECT_TRUE(selected.empty());

    // A panel over the right box shields it; the left one still answers.
    const Vector2 right = ScreenOf({10, 0, 0});
    const Vector2 left = ScreenOf({-10, 0, 0});
    Rect("Panel", right.x, right.y, 200, 200)->gameObject().AddComponent<Engine::Image>();
    canvas->UpdateLayout();
    Touch(right, right, 0.1f);
    EXPECT_TRUE(selected.empty());
    Touch(left, left, 0.1f);
    EXPECT_EQ(selected, (std::vector<std::string>{"Left"}));
}

TEST_F(TapOnFieldTest, ASecondFingerCancelsTheTap) {
    Box("Room", {0, 0, 0});
    const Vector2 at = ScreenOf({0, 0, 0});
    source->PointerDown(at, 1);
    Frame();
    source->PointerDown(at + Vector2{300, 0}, 2);
    Frame();
    source->PointerUp(at, 1);
    Frame();
    source->PointerUp(at + Vector2{300, 0}, 2);
    Frame();
    Frame();
    EXPECT_TRUE(selected.empty());
    // Alone again, a finger taps as before.
    Touch(at, at, 0.1f);
    EXPECT_EQ(selected, (std::vector<std::string>{"Room"}));
}

}  // namespace
