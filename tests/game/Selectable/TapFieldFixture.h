// A field seen from straight above by a camera with its mover, reading taps as the station's camera does; the
// selectable tests put their tap areas and their windows on it.
#pragma once

#include <cmath>

#include "Game/CameraControl/CameraMovement.h"
#include "Game/Selectable/TapOnField.h"
#include "Game/Selectable/TapOnFieldAction.h"
#include "Kelbo/UI/Windows/Animations/InstantWindowAnimation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/World/Camera.h"
#include "kelbo/UI/UiFixture.h"

namespace SelectableTests {

inline bool Near(Engine::Vector3 a, Engine::Vector3 b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.z - b.z) < 0.01f;
}

class TapField : public KelboTests::UiFixture {
protected:
    TapField() {
        Engine::GameObject* cameraObject = runtime.CreateObject("Camera");
        cameraObject->transform().SetPosition(start);
        cameraObject->transform().SetEulerAngles({90, 0, 0});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(20);
        movement = cameraObject->AddComponent<Game::CameraControl::CameraMovement>();
        movement->SetCamera(camera);
        Engine::GameObject* field = runtime.CreateObject("Field");
        auto* action = field->AddComponent<Game::Selectable::MobileTapOnFieldAction>();
        auto* tap = field->AddComponent<Game::Selectable::TapOnField>();
        tap->SetTapOnFieldAction(action);
        tap->SetCamera(camera);
    }

    // A closed window of the given kind for the selectables to open.
    template <class T>
    T* Screen(const char* name) {
        Engine::GameObject& o = Rect(name, 540, 1800, 100, 100)->gameObject();
        o.AddComponent<Kelbo::UI::Windows::Animations::InstantWindowAnimation>();
        o.SetActive(false);
        return o.AddComponent<T>();
    }

    // A tap where the camera shows the world point.
    void TapAt(Engine::Vector3 world) {
        const Engine::Vector3 p = camera->WorldToScreenPoint(world);
        Click({p.x, p.y});
        Frame();
    }
    Engine::Vector3 CameraAt() const { return camera->transform().Position(); }

    const Engine::Vector3 start{0, 50, 0};
    Engine::Camera* camera = nullptr;
    Game::CameraControl::CameraMovement* movement = nullptr;
};

}  // namespace SelectableTests
