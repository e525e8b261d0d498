// Vertical sliding panel.
#include "Kelbo/UI/Movable/MovableSideUIAxisY.h"

#include "engine/Tween/Tweens.h"

namespace Kelbo::UI::Movable {

// Slides the panel between two anchored Y values held in _positionMoving: its x is the start Y and
// its y the moved Y. Awake must come first, as it reads the start from where the panel then
// stands; Show and Hide only pick a target for MoveTo.
void MovableSideUIAxisY::Awake() {
    Engine::RectTransform* panel = _sideUI.Get();
    int distance = _offset != 0 ? _offset : (panel ? static_cast<int>(panel->Height()) : 0);
    if (_moveType != MoveType::Up) distance = -distance;
    // The signed distance replaces the configured offset, so Offset() gives -200 for a Down panel
    // 200.7 high with no offset set.
    _offset = distance;
    const float start = panel ? panel->AnchoredPosition().y : 0;
    _positionMoving = {start, start + static_cast<float>(distance)};
}

void MovableSideUIAxisY::Show(std::function<void()> callback) { MoveTo(_positionMoving.y, std::move(callback)); }

void MovableSideUIAxisY::Hide(std::function<void()> callback) { MoveTo(_positionMoving.x, std::move(callback)); }

void MovableSideUIAxisY::MoveTo(float y, std::function<void()> callback) {
    Engine::RectTransform* panel = _sideUI.Get();
    if (!panel) return;
    // Ends a slide still running on this panel, so that Show followed quickly by Hide does not
    // leave two tweens driving the same Y.
    Engine::Tweens::Kill(panel);
    Engine::Tweens::AnchorPosY(panel, y, _moveTime).SetDelay(Delay).OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace Kelbo::UI::Movable
