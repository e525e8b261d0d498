// A level that follows another int value in steps of ten (nothing in the game builds one).
#pragma once

#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Event.h"

namespace Game::Core::World::Visitors {

class VisitorPrestigeLevel : public virtual Kelbo::Common::Values::IValue<int> {
public:
    static constexpr int LevelPerLevel = 10;

    // The source must outlive this value.
    explicit VisitorPrestigeLevel(Kelbo::Common::Values::IValue<int>& source);
    ~VisitorPrestigeLevel() override;
    VisitorPrestigeLevel(const VisitorPrestigeLevel&) = delete;
    VisitorPrestigeLevel& operator=(const VisitorPrestigeLevel&) = delete;

    // Raised only when the level moves.
    Engine::Sink<int>& ValueChanged() override { return _valueChanged; }
    // The source divided by ten, rounded toward zero.
    int Value() const override { return _value; }

private:
    void OnSourceChanged(int value);

    Engine::Event<int> _valueChanged;
    Kelbo::Common::Values::IValue<int>* _source = nullptr;
    int _value = 0;
};

}  // namespace Game::Core::World::Visitors
