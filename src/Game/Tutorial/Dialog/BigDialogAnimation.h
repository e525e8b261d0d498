// Slides the dialog box up from 250 units below its place while fading it in, and back down while fading out.
#pragma once

#include "Kelbo/Initialization/IThreadInitiation.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Math.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace Game::Tutorial::Dialog {

class BigDialogAnimation : public Engine::Component, public Kelbo::Initialization::IThreadInitiation {
public:
    static constexpr float Duration = 0.4f;
    static constexpr float SlideDistance = 250.0f;

    Engine::Event<> Hidden;

    // Scene data.
    void SetDialogPanel(Engine::RectTransform* panel) { _dialogPanel = panel; }
    void SetCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup = group; }

    // Takes the panel's place as laid out in the scene.
    void Init() override;
    void Show();
    // Hidden is raised once the fade has finished and the box is off.
    void Hide();

    void OnDestroy() override;

private:
    void KillTweens();

    Engine::Ref<Engine::RectTransform> _dialogPanel;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Vector2 _targetPosition;
    Engine::Vector2 _startPosition;
};

}  // namespace Game::Tutorial::Dialog
