// Tutorial steps that do one thing when started and are done at once.
#pragma once

#include <vector>

#include "Game/CameraControl/CameraMovement.h"
#include "Game/Tutorial/PartTutorial.h"
#include "Game/Tutorial/SwitchActiveData.h"
#include "Kelbo/Common/Selectable/SelectableGroup.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/ScrollRect.h"

namespace Game::Tutorial::Parts {

// The base of the steps below: StartTutorial does Act() and finishes.
class InstantPart : public TutorialStep {
public:
    void StartTutorial() final {
        Act();
        FinishTutorial();
    }

protected:
    virtual void Act() = 0;
};

// Shows or hides an input-blocking cover.
class BlockPanelPart : public InstantPart {
public:
    void SetPanel(Engine::GameObject* panel) { _panel = panel; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    Engine::GameObject* Panel() const { return _panel.Get(); }

protected:
    void Act() override;

private:
    Engine::Ref<Engine::GameObject> _panel;
    bool _isActive = false;
};

// The camera's view now becomes the one it returns to.
class CameraRememberPart : public InstantPart {
public:
    void SetCameraMovement(Game::CameraControl::CameraMovement* movement) { _cameraMovement = movement; }
    Game::CameraControl::CameraMovement* CameraMovement() const { return _cameraMovement.Get(); }

protected:
    void Act() override;

private:
    Engine::Ref<Game::CameraControl::CameraMovement> _cameraMovement;
};

// Closes a window (a locked one stays open).
class CloseWindowPart : public InstantPart {
public:
    void SetWindow(Kelbo::UI::Windows::Window* window) { _window = window; }
    Kelbo::UI::Windows::Window* Window() const { return _window.Get(); }

protected:
    void Act() override;

private:
    Engine::Ref<Kelbo::UI::Windows::Window> _window;
};

// Locks or unlocks the rows of the room window's list: every toggle on the list or its active rows.
class LockedRoomContentPart : public InstantPart {
public:
    void SetScrollRoomContent(Engine::GameObject* list) { _scrollRoomContent = list; }
    void SetIsLocked(bool isLocked) { _isLocked = isLocked; }
    Engine::GameObject* ScrollRoomContent() const { return _scrollRoomContent.Get(); }

protected:
    void Act() override;

private:
    Engine::Ref<Engine::GameObject> _scrollRoomContent;
    bool _isLocked = true;
};

// Locks a window open, or lets it close again.
class LockedWindowPart : public InstantPart {
public:
    void SetWindow(Kelbo::UI::Windows::Window* window) { _window = window; }
    void SetIsLocked(bool isLocked) { _isLocked = isLocked; }
    Kelbo::UI::Windows::Window* Window() const { return _window.Get(); }

protected:
    void Act() override;

private:
    Engine::Ref<Kelbo::UI::Windows::Window> _window;
    bool _isLocked = true;
};

// Vertical scrolling of a list on or off.
class ScrollRectActivePart : public InstantPart {
public:
    void SetScrollRect(Engine::ScrollRect* scroll) { _scrollRect = scroll; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    Engine::ScrollRect* ScrollRect() const { return _scrollRect.Get(); }

protected:
    void Act() override;

private:
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    bool _isActive = true;
};

// Selects a tappable world object as a tap would (a room opens its window).
class SelectRoomPart : public InstantPart {
public:
    void SetSelectable(Kelbo::Common::Selectable::SelectableGroup* selectable) { _selectable = selectable; }
    Kelbo::Common::Selectable::SelectableGroup* Selectable() const { return _selectable.Get(); }

protected:
    void Act() override;

private:
    Engine::Ref<Kelbo::Common::Selectable::SelectableGroup> _selectable;
};

// Every button under an object, inactive ones included, interactable or not.
class SetActiveButtonsPart : public InstantPart {
public:
    void SetParent(Engine::GameObject* parent) { _parent = parent; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    Engine::GameObject* Parent() const { return _parent.Get(); }

protected:
    void Act() override;

private:
    Engine::Ref<Engine::GameObject> _parent;
    bool _isActive = true;
};

// Shows or hides an object.
class SetActiveObjectPart : public InstantPart {
public:
    void SetTargetObject(Engine::GameObject* target) { _targetObject = target; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    Engine::GameObject* TargetObject() const { return _targetObject.Get(); }

protected:
    void Act() override;

private:
    Engine::Ref<Engine::GameObject> _targetObject;
    bool _isActive = true;
};

// Gives switches their listed states, in order.
class SwitchGroupPart : public InstantPart {
public:
    void SetSwitches(const std::vector<SwitchActiveData>& switches) { _switches = switches; }
    const std::vector<SwitchActiveData>& Switches() const { return _switches; }

protected:
    void Act() override;

private:
    std::vector<SwitchActiveData> _switches;
};

}  // namespace Game::Tutorial::Parts

namespace Game::Tutorial::Parts::DeptPoint {

// Selects a tappable departure area as a tap would.
class SelectDeptPointArea : public InstantPart {
public:
    void SetSelectable(Kelbo::Common::Selectable::SelectableGroup* selectable) { _selectable = selectable; }
    Kelbo::Common::Selectable::SelectableGroup* Selectable() const { return _selectable.Get(); }

protected:
    void Act() override;

private:
    Engine::Ref<Kelbo::Common::Selectable::SelectableGroup> _selectable;
};

}  // namespace Game::Tutorial::Parts::DeptPoint
