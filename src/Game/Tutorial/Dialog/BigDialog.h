// The tutorial's dialog box: shows a series of texts with the Next button and reports when the series is over,
// after sliding out when the series closes the box.
#pragma once

#include "Game/Tutorial/Dialog/BigDialogAnimation.h"
#include "Game/Tutorial/Dialog/BigDialogData.h"
#include "Game/Tutorial/Dialog/TextDialog.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Game::Tutorial::Dialog {

class BigDialog : public Engine::Component {
public:
    Engine::Event<> Ended;

    // Scene data.
    void SetTextDialog(TextDialog* textDialog) { _textDialog = textDialog; }
    void SetAnimation(BigDialogAnimation* animation) { _animation = animation; }
    void SetNextButton(Engine::Button* button) { _nextButton = button; }

    void Show(const BigDialogData& data);
    // CloseOnEnded while the box is off screen.
    DialogType Type() const { return _type; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnNext();
    void OnTextEnded();
    void OnHidden();

    Engine::Ref<TextDialog> _textDialog;
    Engine::Ref<BigDialogAnimation> _animation;
    Engine::Ref<Engine::Button> _nextButton;
    DialogType _type = DialogType::CloseOnEnded;
    Engine::ScopedConnection<> _next;
    Engine::ScopedConnection<> _textEnded;
    Engine::ScopedConnection<> _hidden;
};

}  // namespace Game::Tutorial::Dialog
