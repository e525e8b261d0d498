// The decor of one improvable place: shown while the place is open; while the place is selected in the room window
// it is shown (open or not) with the preview of the next level. A level change while the place is not selected
// shows the decor when open at the level it now has.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class GameObject;
}
namespace Game::Improved {
class ImprovedPlaceSelector;
class ImprovedState;
}  // namespace Game::Improved

namespace Game::Decor {

class DecorPiece;

class DecorPieceAppearance : public Engine::Component {
public:
    // Raised when IsSelect changes.
    Engine::Event<bool> Selected;

    // Applies to every piece.
    void SetLevel(bool isSelect, int level);
    // Shows the content when the place is open and then sets every piece to its current level.
    void SetActive();
    bool IsSelect() const { return _isSelect; }
    // The place's improvable object is open; false before the place is bound.
    bool IsOpen() const;
    int Level() const;

    // Scene data.
    void SetSelector(Improved::ImprovedPlaceSelector* selector) { _selector = selector; }
    void SetContent(Engine::GameObject* content) { _content = content; }
    void SetDecorPieces(std::vector<DecorPiece*> pieces) { _decorPieces = std::move(pieces); }
    const std::vector<DecorPiece*>& DecorPieces() const { return _decorPieces; }
    Improved::ImprovedPlaceSelector* Selector() const { return _selector; }
    Engine::GameObject* Content() const { return _content; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Improved::ImprovedState* State() const;
    // The place's state is bound after the scene wakes: the level is listened to once it is there.
    void ListenToLevel();
    void OnSelected();
    void OnDeselected();
    void OnLevelChanged(int level);
    void SetIsSelect(bool isSelect);
    void ShowContent(bool show);

    Improved::ImprovedPlaceSelector* _selector = nullptr;
    Engine::GameObject* _content = nullptr;
    std::vector<DecorPiece*> _decorPieces;
    bool _isSelect = false;
    Improved::ImprovedState* _listenedState = nullptr;
    Engine::ScopedConnection<> _selected;
    Engine::ScopedConnection<> _deselected;
    Engine::ScopedConnection<int> _levelChanged;
    Engine::ScopedConnection<> _initialized;
};

}  // namespace Game::Decor
