// Runs its parts one after another in list order, skipping those whose goal is already reached, and completes
// after the last one.
#pragma once

#include <vector>

#include "Game/Tutorial/PartTutorial.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::Tutorial {

class SequenceTutorial : public PartTutorial {
public:
    // Scene data, in running order; a part stands at most once (the load refuses a repeat).
    void SetParts(const std::vector<PartTutorial*>& parts);
    std::vector<PartTutorial*> Parts() const;

    Engine::Sink<PartTutorial*>& Completed() override { return _completed; }
    void Init(Game::Core::GameInfo* gameInfo) override { _gameInfo = gameInfo; }
    void StartTutorial() override;
    void FinishTutorial() override { _completed.Raise(this); }
    // A plain sequence is never skipped as a whole.
    bool IsCompleted() override { return false; }

    void OnDestroy() override;

protected:
    Game::Core::GameInfo* _gameInfo = nullptr;

private:
    void StartPart(std::size_t index);
    void OnPartCompleted(PartTutorial* part);

    std::vector<Engine::Ref<PartTutorial>> _parts;
    Engine::Event<PartTutorial*> _completed;
    Engine::ScopedConnection<PartTutorial*> _current;
};

}  // namespace Game::Tutorial
