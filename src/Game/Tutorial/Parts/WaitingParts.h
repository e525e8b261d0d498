// Tutorial steps that wait: for the dialog, a camera move, a tap, a scroll, a window or the room list.
#pragma once

#include <memory>

#include "Game/CameraControl/CameraTargetPoint.h"
#include "Game/Tutorial/Dialog/BigDialog.h"
#include "Game/Tutorial/Dialog/BigDialogData.h"
#include "Game/Tutorial/Hand.h"
#include "Game/Tutorial/PartTutorial.h"
#include "Game/UI/Windows/Rooms/RoomContentDisplay.h"
#include "Kelbo/Time/Timer/TimeTimer.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/World/Camera.h"

namespace Game::Tutorial::Parts {

// Shows a series of texts in the dialog box and waits for its end.
class BigDialogPart : public TutorialStep {
public:
    void SetBigDialog(Game::Tutorial::Dialog::BigDialog* dialog) { _bigDialog = dialog; }
    void SetDialogData(const Game::Tutorial::Dialog::BigDialogData& data) { _dialogData = data; }
    Game::Tutorial::Dialog::BigDialog* BigDialog() const { return _bigDialog.Get(); }
    const Game::Tutorial::Dialog::BigDialogData& DialogData() const { return _dialogData; }

    void StartTutorial() override;
    void OnDestroy() override { _ended.Reset(); }

private:
    void OnEnded();

    Engine::Ref<Game::Tutorial::Dialog::BigDialog> _bigDialog;
    Game::Tutorial::Dialog::BigDialogData _dialogData;
    Engine::ScopedConnection<> _ended;
};

// Moves the camera over a target in 0.5 s, keeping its height, and zooms to the target's size.
class CameraMovementPart : public TutorialStep {
public:
    static constexpr float MoveTime = 0.5f;

    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    void SetTargetPoint(Game::CameraControl::CameraTargetPoint* target) { _targetPoint = target; }
    Engine::Camera* Camera() const { return _camera.Get(); }
    Game::CameraControl::CameraTargetPoint* TargetPoint() const { return _targetPoint.Get(); }

    void StartTutorial() override;
    void OnDestroy() override { _move.Kill(); }

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Game::CameraControl::CameraTargetPoint> _targetPoint;
    Engine::Sequence _move;
};

// Puts the pulsing hand on a button and waits for a tap on it.
class ClickButtonPart : public TutorialStep {
public:
    void SetButton(Engine::Button* button) { _button = button; }
    void SetHand(Hand* hand) { _hand = hand; }
    void SetIsStayInParent(bool stay) { _isStayInParent = stay; }
    Engine::Button* Button() const { return _button.Get(); }
    Hand* GetHand() const { return _hand.Get(); }

    void StartTutorial() override;
    void OnDestroy() override { _clicked.Reset(); }

private:
    void OnClicked();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Hand> _hand;
    bool _isStayInParent = false;
    Engine::ScopedConnection<> _clicked;
};

// Shows a cover whose tap area the player must tap, with a hand bobbing 50 units down and back over it.
class ClickOnAreaPart : public TutorialStep {
public:
    static constexpr float Drop = 50.0f;
    static constexpr float HalfTime = 0.4f;

    void SetPanel(Engine::GameObject* panel) { _panel = panel; }
    void SetButton(Engine::Button* button) { _button = button; }
    void SetHand(Engine::RectTransform* hand) { _hand = hand; }
    Engine::GameObject* Panel() const { return _panel.Get(); }
    Engine::Button* Button() const { return _button.Get(); }
    Engine::RectTransform* GetHand() const { return _hand.Get(); }

    void StartTutorial() override;
    void OnDestroy() override;

private:
    void OnClicked();
    void StopHand();

    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::RectTransform> _hand;
    Engine::ScopedConnection<> _clicked;
    Engine::Vector2 _handStart{};
    bool _hasHandStart = false;
};

// Scrolls a list's content to a height and waits for the move to end.
class ScrollContentPart : public TutorialStep {
public:
    void SetContent(Engine::RectTransform* content) { _content = content; }
    void SetTargetPosition(float y) { _targetPosition = y; }
    void SetTimeAction(float seconds) { _timeAction = seconds; }
    Engine::RectTransform* Content() const { return _content.Get(); }

    void StartTutorial() override;
    void OnDestroy() override { _scroll.Kill(); }

private:
    Engine::Ref<Engine::RectTransform> _content;
    float _targetPosition = 0.0f;
    float _timeAction = 0.5f;
    Engine::Tween _scroll;
};

// Waits for a window to open; skipped when it is open already.
class WaitOpenWindowPart : public TutorialStep {
public:
    void SetWindow(Kelbo::UI::Windows::Window* window) { _window = window; }
    Kelbo::UI::Windows::Window* Window() const { return _window.Get(); }

    void StartTutorial() override;
    bool IsCompleted() override;
    void OnDestroy() override { _opened.Reset(); }

private:
    void OnOpened(Kelbo::UI::Windows::Window* window);

    Engine::Ref<Kelbo::UI::Windows::Window> _window;
    Engine::ScopedConnection<Kelbo::UI::Windows::Window*> _opened;
};

// Waits for a window to close; skipped when it is closed already.
class WaitClosedWindowPart : public TutorialStep {
public:
    void SetWindow(Kelbo::UI::Windows::Window* window) { _window = window; }
    Kelbo::UI::Windows::Window* Window() const { return _window.Get(); }

    void StartTutorial() override;
    bool IsCompleted() override;
    void OnDestroy() override { _closed.Reset(); }

private:
    void OnClosed(Kelbo::UI::Windows::Window* window);

    Engine::Ref<Kelbo::UI::Windows::Window> _window;
    Engine::ScopedConnection<Kelbo::UI::Windows::Window*> _closed;
};

// Waits until the room window's list is filled, then blocks input for a short pause so the rows settle.
class WaitLoadRoomContentPart : public TutorialStep {
public:
    static constexpr double DefaultPauseTime = 0.25;

    void SetRoomContentDisplay(Game::UI::Windows::Rooms::RoomContentDisplay* display) { _roomContentDisplay = display; }
    void SetBlockPanel(Engine::GameObject* panel) { _blockPanel = panel; }
    void SetPauseTime(double seconds) { _pauseTime = seconds; }
    Game::UI::Windows::Rooms::RoomContentDisplay* RoomContentDisplay() const { return _roomContentDisplay.Get(); }
    Engine::GameObject* BlockPanel() const { return _blockPanel.Get(); }

    void StartTutorial() override;
    void OnDestroy() override;

private:
    void OnLoaded();
    void StartPause();
    void OnPauseStopped();

    Engine::Ref<Game::UI::Windows::Rooms::RoomContentDisplay> _roomContentDisplay;
    Engine::Ref<Engine::GameObject> _blockPanel;
    double _pauseTime = DefaultPauseTime;
    std::unique_ptr<Kelbo::Time::Timer::TimeTimer> _timer;
    Engine::ScopedConnection<> _loaded;
    Engine::ScopedConnection<> _stopped;
};

}  // namespace Game::Tutorial::Parts
