// A room content's capacity: the places counted by the open interaction places, recomputed on every opening.
#pragma once

#include <vector>

#include "Kelbo/Common/Values/IValue.h"
#include "engine/Core/Event.h"

namespace Game::Interaction::Common {
class IInteractionPlace;
}

namespace Game::Interaction {

class InteractionPlaceCounter : public Kelbo::Common::Values::IValue<int> {
public:
    explicit InteractionPlaceCounter(std::vector<Common::IInteractionPlace*> collection);
    ~InteractionPlaceCounter() override;
    InteractionPlaceCounter(const InteractionPlaceCounter&) = delete;
    InteractionPlaceCounter& operator=(const InteractionPlaceCounter&) = delete;

    Engine::Sink<int>& ValueChanged() override { return _valueChanged; }
    int Value() const override { return _value; }

private:
    void OnOpenChanged(bool isOpen);
    // Raised on every recomputation, changed or not.
    void SetValue(int value);
    void Recompute();

    Engine::Event<int> _valueChanged;
    int _value = 0;
    std::vector<Common::IInteractionPlace*> _collection;
    std::vector<Engine::Connection> _connections;
};

}  // namespace Game::Interaction
