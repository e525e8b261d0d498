// Openness-following state.
#include "Kelbo/Switches/Common/OpennessState.h"

#include "engine/Core/GameObject.h"

namespace Kelbo::Switches::Common {

void OpennessState::Awake() {
    _openable = GetComponent<Kelbo::Common::IOpenable<>>();
    Kelbo::Common::IOpenable<>* openable = _openable.Get();
    if (!openable) return;
    openable->OpenChanged().Add(this, &OpennessState::OnOpenChanged);
    // A handler just added hears only later changes, so the current flag is read here; otherwise
    // the constructor's value would stand until the next opening or closing.
    SetIsOn(openable->IsOpen());
}

void OpennessState::OnDestroy() {
    // A null reference here skips the removal.
    if (Kelbo::Common::IOpenable<>* openable = _openable.Get())
        openable->OpenChanged().Remove(this, &OpennessState::OnOpenChanged);
}

void OpennessState::OnOpenChanged(bool isOpen) { SetIsOn(isOpen); }

}  // namespace Kelbo::Switches::Common
