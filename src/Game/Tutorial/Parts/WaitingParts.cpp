/*
 * Holds steps that start something or point at something, then wait for one signal: an event, the
 * end of a tween or the end of a timer. A step whose object is gone finishes at once, except the
 * room list step, which goes straight to its pause. Handlers drop their connection before calling
 * FinishTutorial, as that call may start the next step. The window steps also report a goal
 * already reached through IsCompleted, which a sequence asks after Init and before StartTutorial.
 */
#include "Game/Tutorial/Parts/WaitingParts.h"

#include "engine/Core/Transform.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Tweens.h"

namespace Game::Tutorial::Parts {

using Kelbo::UI::Windows::StateWindow;

void BigDialogPart::StartTutorial() {
    Game::Tutorial::Dialog::BigDialog* dialog = _bigDialog.Get();
    if (!dialog) {
        FinishTutorial();
        return;
    }
    // Connected before Show, so an end raised from within Show is not missed.
    _ended = dialog->Ended.Connect(this, &BigDialogPart::OnEnded);
    dialog->Show(_dialogData);
}

void BigDialogPart::OnEnded() {
    _ended.Reset();
    FinishTutorial();
}

void CameraMovementPart::StartTutorial() {
    Engine::Camera* camera = _camera.Get();
    Game::CameraControl::CameraTargetPoint* target = _targetPoint.Get();
    if (!camera || !target) {
        FinishTutorial();
        return;
    }
    Engine::Transform& cameraTransform = camera->transform();
    Engine::Vector3 position = target->Position();
    // Takes x and z from the target and y from the camera: a camera at (0, 20, 0) and a target at
    // (5, 0, 8) give the goal (5, 20, 8). The goal is fixed here, so a target that moves later is
    // not followed.
    position.y = cameraTransform.Position().y;
    Engine::Tween size = Engine::Tweens::To<float>(
        [camera] { return camera->OrthographicSize(); }, [camera](float s) { camera->SetOrthographicSize(s); },
        static_cast<float>(target->Size()), MoveTime, Engine::TweenTarget(camera));
    // A repeated start ends the earlier move first; otherwise two sequences would drive the same
    // camera.
    _move.Kill();
    _move = Engine::Sequence::Create();
    // Join runs the zoom alongside the move, so both end after 0.5 s; a second Append would run
    // them in turn and take 1 s.
    _move.Append(Engine::Tweens::Move(cameraTransform, position, MoveTime)).Join(size);
    // The callback holds a Ref and not a bare this: if the part is gone when the move ends, Get
    // gives null and nothing is called.
    Engine::Ref<CameraMovementPart> self(this);
    _move.OnComplete([self] {
        if (CameraMovementPart* part = self.Get()) part->FinishTutorial();
    });
}

void ClickButtonPart::StartTutorial() {
    Engine::Button* button = _button.Get();
    if (!button) {
        FinishTutorial();
        return;
    }
    // The hand is optional; without it the step still waits for the tap.
    if (Hand* hand = _hand.Get()) {
        hand->PlaceOn(&button->gameObject());
        hand->ScaleAnim();
        if (_isStayInParent) hand->StayParent();
    }
    _clicked = button->onClick.Connect(this, &ClickButtonPart::OnClicked);
}

void ClickButtonPart::OnClicked() {
    // Dropped first, so a second tap cannot finish the step again.
    _clicked.Reset();
    if (Hand* hand = _hand.Get()) hand->ReturnToParent();
    FinishTutorial();
}

void ClickOnAreaPart::StartTutorial() {
    Engine::Button* button = _button.Get();
    if (!button) {
        FinishTutorial();
        return;
    }
    _clicked = button->onClick.Connect(this, &ClickOnAreaPart::OnClicked);
    if (Engine::GameObject* panel = _panel.Get()) panel->SetActive(true);
    if (Engine::RectTransform* hand = _hand.Get()) {
        // The bob starts from where the hand was laid out, however often the step runs.
        if (!_hasHandStart) {
            _handStart = hand->AnchoredPosition();
            _hasHandStart = true;
        }
        hand->SetAnchoredPosition(_handStart);
        Engine::Sequence bob = Engine::Sequence::Create(Engine::TweenTarget(hand));
        // With a start height of 200 the hand goes down to 150 in 0.4 s and back to 200 in another
        // 0.4 s, and repeats until the tweens on the hand are killed.
        bob.Append(Engine::Tweens::AnchorPosY(hand, _handStart.y - Drop, HalfTime).SetEase(Engine::Ease::InOutQuad))
            .Append(Engine::Tweens::AnchorPosY(hand, _handStart.y, HalfTime).SetEase(Engine::Ease::InOutQuad))
            .SetLoops(-1);
    }
}

// The bob is not kept in a member, so it is found by the target it was created with. The kill
// comes before the reposition, or the running bob could move the hand away again. Without a stored
// start the hand stays where it is, instead of jumping to the zeroed default.
void ClickOnAreaPart::StopHand() {
    if (Engine::RectTransform* hand = _hand.Get()) {
        Engine::Tweens::Kill(Engine::TweenTarget(hand));
        if (_hasHandStart) hand->SetAnchoredPosition(_handStart);
    }
}

void ClickOnAreaPart::OnClicked() {
    _clicked.Reset();
    StopHand();
    if (Engine::GameObject* panel = _panel.Get()) panel->SetActive(false);
    FinishTutorial();
}

void ClickOnAreaPart::OnDestroy() {
    _clicked.Reset();
    // The bob has no end of its own, so it would go on moving a hand that outlives this part.
    if (Engine::RectTransform* hand = _hand.Get()) Engine::Tweens::Kill(Engine::TweenTarget(hand));
}

void ScrollContentPart::StartTutorial() {
    Engine::RectTransform* content = _content.Get();
    if (!content) {
        FinishTutorial();
        return;
    }
    _scroll.Kill();
    // The target is an anchored height, not a distance: content at 100 with a target of 300 moves
    // by 200.
    _scroll = Engine::Tweens::AnchorPosY(content, _targetPosition, _timeAction);
    Engine::Ref<ScrollContentPart> self(this);
    _scroll.OnComplete([self] {
        if (ScrollContentPart* part = self.Get()) part->FinishTutorial();
    });
}

void WaitOpenWindowPart::StartTutorial() {
    Kelbo::UI::Windows::Window* window = _window.Get();
    if (!window) {
        FinishTutorial();
        return;
    }
    _opened = window->Opened.Connect(this, &WaitOpenWindowPart::OnOpened);
}

bool WaitOpenWindowPart::IsCompleted() {
    Kelbo::UI::Windows::Window* window = _window.Get();
    // Only Open counts. A window that is still opening gives false, so the step starts and waits
    // for Opened; a missing window also gives false, and StartTutorial then ends the step.
    return window && window->State() == StateWindow::Open;
}

void WaitOpenWindowPart::OnOpened(Kelbo::UI::Windows::Window*) {
    _opened.Reset();
    FinishTutorial();
}

void WaitClosedWindowPart::StartTutorial() {
    Kelbo::UI::Windows::Window* window = _window.Get();
    if (!window) {
        FinishTutorial();
        return;
    }
    _closed = window->Closed.Connect(this, &WaitClosedWindowPart::OnClosed);
}

bool WaitClosedWindowPart::IsCompleted() {
    Kelbo::UI::Windows::Window* window = _window.Get();
    // Any state other than Close gives false, and the step then starts and waits for the Closed
    // event.
    return window && window->State() == StateWindow::Close;
}

void WaitClosedWindowPart::OnClosed(Kelbo::UI::Windows::Window*) {
    _closed.Reset();
    FinishTutorial();
}

void WaitLoadRoomContentPart::StartTutorial() {
    Game::UI::Windows::Rooms::RoomContentDisplay* display = _roomContentDisplay.Get();
    // A list that is already filled must be caught here, as its Loaded event may have passed. A
    // missing display is treated the same way, so the pause still runs.
    if (!display || display->IsLoaded()) {
        StartPause();
        return;
    }
    _loaded = display->Loaded.Connect(this, &WaitLoadRoomContentPart::OnLoaded);
}

void WaitLoadRoomContentPart::OnLoaded() {
    _loaded.Reset();
    StartPause();
}

void WaitLoadRoomContentPart::StartPause() {
    if (Engine::GameObject* panel = _blockPanel.Get()) panel->SetActive(true);
    _timer = std::make_unique<Kelbo::Time::Timer::TimeTimer>();
    // Connected before Add starts the pause, so a stop raised from within Add, as a very short
    // pause might cause, still reaches the handler.
    _stopped = _timer->Stopped().Connect(this, &WaitLoadRoomContentPart::OnPauseStopped);
    _timer->Add(_pauseTime);
}

void WaitLoadRoomContentPart::OnPauseStopped() {
    // Only the connection is dropped. The timer must not be deleted here, because this handler
    // runs from inside that timer's own Stopped event.
    _stopped.Reset();
    if (Engine::GameObject* panel = _blockPanel.Get()) panel->SetActive(false);
    FinishTutorial();
}

void WaitLoadRoomContentPart::OnDestroy() {
    _loaded.Reset();
    // The connections go before the timer, so nothing raised while the timer is destroyed can call
    // back into this part.
    _stopped.Reset();
    _timer.reset();
}

}  // namespace Game::Tutorial::Parts
