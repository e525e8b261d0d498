// A side panel that slides in and out; the callback, which may be empty, runs when the slide ends.
#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Math.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::UI::Movable {

class MovableSideUI : public Engine::Component {
public:
    MovableSideUI(Engine::RectTransform* sideUI, int offset, float moveTime)
        : _sideUI(sideUI), _offset(offset), _moveTime(moveTime) {}

    // Scene data, given before the component is created.
    void SetSideUI(Engine::RectTransform* sideUI) { _sideUI = sideUI; }
    void SetMoveTime(float moveTime) { _moveTime = moveTime; }
    virtual void Show(std::function<void()> callback) = 0;
    virtual void Hide(std::function<void()> callback) = 0;

    // The two places of the panel, known once the component is created.
    Engine::Vector2 PositionMoving() const { return _positionMoving; }

protected:
    Engine::Ref<Engine::RectTransform> _sideUI;
    int _offset;
    float _moveTime;
    Engine::Vector2 _positionMoving;
};

}  // namespace Kelbo::UI::Movable
