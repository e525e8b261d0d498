// The dialog box's series: slide in, type, slide out or stay.
#include "Game/Tutorial/Dialog/BigDialog.h"

namespace Game::Tutorial::Dialog {

void BigDialog::Awake() {
    if (Engine::Button* button = _nextButton.Get()) _next = button->onClick.Connect(this, &BigDialog::OnNext);
    if (TextDialog* text = _textDialog.Get()) _textEnded = text->Ended.Connect(this, &BigDialog::OnTextEnded);
}

void BigDialog::OnDestroy() {
    _next.Reset();
    _textEnded.Reset();
    _hidden.Reset();
}

void BigDialog::Show(const BigDialogData& data) {
    // A slide-out still under way is taken over by the slide-in.
    _hidden.Reset();
    if (_type == DialogType::CloseOnEnded)
        if (BigDialogAnimation* animation = _animation.Get()) animation->Show();
    _type = data.DialogType;
    if (TextDialog* text = _textDialog.Get()) text->ShowText(data.Dialogs);
}

void BigDialog::OnNext() {
    if (TextDialog* text = _textDialog.Get()) text->NextStep();
}

void BigDialog::OnTextEnded() {
    BigDialogAnimation* animation = _animation.Get();
    if (_type != DialogType::CloseOnEnded || !animation) {
        Ended.Raise();
        return;
    }
    _hidden = animation->Hidden.Connect(this, &BigDialog::OnHidden);
    animation->Hide();
}

void BigDialog::OnHidden() {
    _hidden.Reset();
    Ended.Raise();
}

}  // namespace Game::Tutorial::Dialog
