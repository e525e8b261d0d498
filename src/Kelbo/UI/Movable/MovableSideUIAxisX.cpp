// Sideways side panel.
#include "Kelbo/UI/Movable/MovableSideUIAxisX.h"

#include "Kelbo/Common/Extensions/RectTransformExtensions.h"
#include "engine/Tween/Tweens.h"

namespace Kelbo::UI::Movable {

// Slides the panel between two anchored X values held in _positionMoving: its x is the shown X and
// its y the hidden X, not a vertical place. Awake must run before the other methods, because it
// derives both from the panel's width: a width of 300 gives {0, 300} for Left and {0, -300} for
// Right.
void MovableSideUIAxisX::Awake() {
    Engine::RectTransform* panel = _sideUI.Get();
    const float width = panel ? panel->Width() : 0;
    _positionMoving = {0, _moveType == MoveType::Left ? width : -width};
}

void MovableSideUIAxisX::Show(std::function<void()> callback) {
    Engine::RectTransform* panel = _sideUI.Get();
    // Without a panel nothing slides and the callback does not run.
    if (!panel) return;
    panel->gameObject().SetActive(true);
    Engine::Tweens::AnchorPosX(panel, _positionMoving.x, _moveTime).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void MovableSideUIAxisX::Hide(std::function<void()> callback) {
    Engine::RectTransform* panel = _sideUI.Get();
    if (!panel) return;
    Engine::Ref<Engine::GameObject> panelObject(&panel->gameObject());
    // The completion runs later, so it takes a copy of the flag: a SetAlwaysActive call during the
    // slide does not affect that slide.
    const bool keepActive = _isAlwaysActive;
    Engine::Tweens::AnchorPosX(panel, _positionMoving.y, _moveTime)
        .OnComplete([panelObject, keepActive, callback = std::move(callback)] {
            // The panel is deactivated first, so the callback already finds it in its final state.
            if (!keepActive && panelObject) panelObject->SetActive(false);
            if (callback) callback();
        });
}

void MovableSideUIAxisX::SetActive(bool isActive) {
    if (Engine::RectTransform* panel = _sideUI.Get())
        Kelbo::Common::Extensions::RectTransformExtensions::SetPosX(*panel, isActive ? _positionMoving.x : _positionMoving.y);
    gameObject().SetActive(isActive && _isAlwaysActive);
}

}  // namespace Kelbo::UI::Movable
