// The number of open points among a set of interaction points, recomputed as closed points open.
#pragma once

#include <vector>

#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Event.h"

namespace Game::Interaction::Common {

class InteractionPoint;

class InteractionPointCounter : public Kelbo::Common::Values::IValue<int> {
public:
    // Listens to the points closed now, and counts at once.
    explicit InteractionPointCounter(std::vector<InteractionPoint*> collection);
    ~InteractionPointCounter() override;
    InteractionPointCounter(const InteractionPointCounter&) = delete;
    InteractionPointCounter& operator=(const InteractionPointCounter&) = delete;

    Engine::Sink<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }

private:
    void OnOpenChanged(bool isOpen);
    // Raised on every recomputation, changed or not.
    void SetValue(int value);
    void Recompute();

    Engine::Event<int> _valueChanged;
    int _value = 0;
    std::vector<InteractionPoint*> _collection;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Game::Interaction::Common
