// A side panel that slides out sideways by its own width and back to anchored X 0.
#pragma once

#include <cstdint>

#include "Kelbo/UI/Movable/MovableSideUI.h"

namespace Kelbo::UI::Movable {

class MovableSideUIAxisX : public MovableSideUI {
public:
    enum class MoveType : std::int32_t { Left = 0, Right = 1 };

    MovableSideUIAxisX(Engine::RectTransform* sideUI, MoveType moveType, bool isAlwaysActive = true,
                       float moveTime = 0.175f, int offset = 0)
        : MovableSideUI(sideUI, offset, moveTime), _moveType(moveType), _isAlwaysActive(isAlwaysActive) {}

    // Scene data, given before the component is created.
    void SetMoveType(MoveType moveType) { _moveType = moveType; }
    void SetAlwaysActive(bool isAlwaysActive) { _isAlwaysActive = isAlwaysActive; }
    // Shown X 0; hidden X + width for Left, - width for Right.
    void Awake() override;

    // Makes the panel active and slides it to the shown X.
    void Show(std::function<void()> callback) override;
    // Slides it to the hidden X, then deactivates it unless always active.
    void Hide(std::function<void()> callback) override;
    // Puts the panel at once; this component's own object is active exactly when isActive and always active.
    void SetActive(bool isActive);

private:
    MoveType _moveType;
    bool _isAlwaysActive;
};

}  // namespace Kelbo::UI::Movable
