// Showing, previewing and levelling a place's decor.
#include "Game/Decor/DecorPieceAppearance.h"

#include "Game/Decor/DecorPiece.h"
#include "Game/Improved/ImprovedPlaceSelector.h"
#include "Game/Improved/ImprovedState.h"
#include "Kelbo/Initialization/Initializer.h"
#include "engine/Core/GameObject.h"

namespace Game::Decor {

// Keeps one place's decor in step with two inputs: its selector's selected and deselected events,
// and level changes of the place's state. The state may be missing at first, so queries go through
// State() and fall back to closed and level 0, while several handlers retry ListenToLevel until it
// connects. _isSelect then decides whether a new level refreshes the preview or the current look.
Improved::ImprovedState* DecorPieceAppearance::State() const {
    return _selector ? _selector->ImprovedState() : nullptr;
}

bool DecorPieceAppearance::IsOpen() const {
    Improved::ImprovedState* state = State();
    return state && state->IsOpen();
}

int DecorPieceAppearance::Level() const {
    Improved::ImprovedState* state = State();
    return state ? state->LevelValue() : 0;
}

void DecorPieceAppearance::SetLevel(bool isSelect, int level) {
    for (DecorPiece* piece : _decorPieces)
        if (piece) piece->SetLevel(isSelect, level);
}

void DecorPieceAppearance::SetActive() {
    ShowContent(IsOpen());
    if (IsOpen()) SetLevel(false, Level());
}

void DecorPieceAppearance::OnEnable() {
    if (_selector) {
        _selected = _selector->Selected.Connect(this, &DecorPieceAppearance::OnSelected);
        _deselected = _selector->Deselected.Connect(this, &DecorPieceAppearance::OnDeselected);
    }
    ListenToLevel();
    // Without a state there is nothing to listen to yet, so the attempt is repeated when
    // initialization is announced.
    if (!_levelChanged)
        _initialized = Kelbo::Initialization::Initializer::Initialized.Connect([this] { ListenToLevel(); });
}

void DecorPieceAppearance::Start() {
    ShowContent(IsOpen());
    ListenToLevel();
}

void DecorPieceAppearance::OnDisable() {
    _selected.Reset();
    _deselected.Reset();
    _levelChanged.Reset();
    _initialized.Reset();
    // Forgetting the state lets the next OnEnable connect again; ListenToLevel would otherwise
    // return early on the same state.
    _listenedState = nullptr;
}

void DecorPieceAppearance::ListenToLevel() {
    Improved::ImprovedState* state = State();
    if (!state || state == _listenedState) return;
    _listenedState = state;
    _levelChanged = state->Upgradable().Level().ValueChanged().Connect(this, &DecorPieceAppearance::OnLevelChanged);
    _initialized.Reset();
}

void DecorPieceAppearance::OnSelected() {
    ListenToLevel();
    if (!IsOpen()) ShowContent(true);
    SetIsSelect(true);
    // The preview is one level ahead: level 2 previews 3, and a place without a state previews 1.
    SetLevel(true, Level() + 1);
}

void DecorPieceAppearance::OnDeselected() {
    ListenToLevel();
    SetIsSelect(false);
    if (IsOpen())
        SetLevel(false, Level());
    else
        ShowContent(false);
}

void DecorPieceAppearance::OnLevelChanged(int level) {
    if (_isSelect) {
        // Still selected, so the preview moves on: reaching level 3 shows 4.
        SetLevel(true, level + 1);
        return;
    }
    ShowContent(IsOpen());
    if (IsOpen()) SetLevel(false, level);
}

void DecorPieceAppearance::SetIsSelect(bool isSelect) {
    // Listeners of Selected hear real changes only, not repeated selections.
    if (_isSelect == isSelect) return;
    _isSelect = isSelect;
    Selected.Raise(isSelect);
}

void DecorPieceAppearance::ShowContent(bool show) {
    if (_content) _content->SetActive(show);
}

}  // namespace Game::Decor
