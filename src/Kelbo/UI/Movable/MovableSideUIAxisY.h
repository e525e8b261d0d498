// A panel that slides up or down by an offset (its own height when none is set) and back.
#pragma once

#include <cstdint>

#include "Kelbo/UI/Movable/MovableSideUI.h"

namespace Kelbo::UI::Movable {

class MovableSideUIAxisY : public MovableSideUI {
public:
    enum class MoveType : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };
    static constexpr float Delay = 0.05f;

    MovableSideUIAxisY(Engine::RectTransform* sideUI, MoveType moveType, int offset = 0, float moveTime = 0.175f)
        : MovableSideUI(sideUI, offset, moveTime), _moveType(moveType) {}

    // The distance: the offset, or the panel height cut to an integer; negative for every type but Up.
    // Start Y: the panel's anchored Y now; moved Y: start + distance.
    void Awake() override;

    // Slides to the moved Y after a short delay.
    void Show(std::function<void()> callback) override;
    // Slides back to the start Y after a short delay.
    void Hide(std::function<void()> callback) override;

    int Offset() const { return _offset; }

private:
    void MoveTo(float y, std::function<void()> callback);

    MoveType _moveType;
};

}  // namespace Kelbo::UI::Movable
