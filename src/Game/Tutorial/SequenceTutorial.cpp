/*
 * Runs a list of parts one at a time, passing control from StartPart to OnPartCompleted and back
 * until the list ends. A single connection, _current, listens to the part being run. Init must
 * come before StartTutorial, since the game info it stores is handed to each part reached.
 */
#include "Game/Tutorial/SequenceTutorial.h"

namespace Game::Tutorial {

void SequenceTutorial::SetParts(const std::vector<PartTutorial*>& parts) {
    _parts.clear();
    for (PartTutorial* part : parts) _parts.emplace_back(part);
}

std::vector<PartTutorial*> SequenceTutorial::Parts() const {
    std::vector<PartTutorial*> parts;
    for (const auto& part : _parts) parts.push_back(part.Get());
    return parts;
}

void SequenceTutorial::StartTutorial() {
    if (_parts.empty()) {
        FinishTutorial();
        return;
    }
    StartPart(0);
}

void SequenceTutorial::StartPart(std::size_t index) {
    PartTutorial* part = _parts[index].Get();
    if (!part) {
        // Gone with its object: nothing to wait for.
        if (index + 1 < _parts.size())
            StartPart(index + 1);
        else
            FinishTutorial();
        return;
    }
    part->Init(_gameInfo);
    // Connected before StartTutorial, because a step with nothing to wait for finishes inside that
    // call.
    _current = part->Completed().Connect(this, &SequenceTutorial::OnPartCompleted);
    if (part->IsCompleted())
        OnPartCompleted(part);
    else
        part->StartTutorial();
}

void SequenceTutorial::OnPartCompleted(PartTutorial* part) {
    _current.Reset();
    // The position is found again from the pointer. With three parts, the second is at 1, so part
    // 2 starts; the third is at 2, and 3 is not below 3, so the sequence finishes. A part that is
    // not found also ends it.
    std::size_t index = 0;
    while (index < _parts.size() && _parts[index].Get() != part) ++index;
    if (index + 1 < _parts.size())
        StartPart(index + 1);
    else
        FinishTutorial();
}

void SequenceTutorial::OnDestroy() {
    _current.Reset();
}

}  // namespace Game::Tutorial
