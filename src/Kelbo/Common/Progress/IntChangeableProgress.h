// Progress of an int currency toward a target that can change (blueprint stock toward the next level's price).
#pragma once

#include <utility>

#include "Kelbo/Common/Currency/IntCurrency.h"
#include "Kelbo/Common/IFullable.h"

namespace Kelbo::Common::Progress {

template <class T>  // T: an IValue<int>
class IntChangeableProgress : public virtual IFullable {
public:
    // Without isOverflow, a currency above the target is cut back to it by the check.
    IntChangeableProgress(Currency::IntCurrency* current, T* target, bool isOverflow)
        : Target(target), _current(current), _isOverflow(isOverflow) {
        Check();
        _current->ValueChanged().Add(this, &IntChangeableProgress::OnValueChanged);
        Target->ValueChanged().Add(this, &IntChangeableProgress::OnValueChanged);
    }
    IntChangeableProgress(const IntChangeableProgress&) = delete;
    IntChangeableProgress& operator=(const IntChangeableProgress&) = delete;

    Engine::Sink<bool>& FullChanged() override { return _fullChanged; }
    bool IsFull() const override { return _isFull; }

    // Raised on every check with (current, target), whether or not the full flag moved.
    Engine::Event<int, int> Changed;

    T* Target = nullptr;

    Currency::ICurrency<int>* Current() const { return _current; }
    // The currency's own Add: a negative amount is refused.
    void Add(int value) { _current->Add(value); }
    std::pair<int, int> GetValues() const { return {_current->Value(), Target->Value()}; }

private:
    void OnValueChanged(int) { Check(); }

    // A cut goes through the currency's Set, which runs this check once more inside itself.
    void Check() {
        const bool full = _current->Value() >= Target->Value();
        if (!_isOverflow && full && _current->Value() > Target->Value()) _current->Set(Target->Value());
        Changed.Raise(_current->Value(), Target->Value());
        if (full != _isFull) {
            _isFull = full;
            _fullChanged.Raise(full);
        }
    }

    Engine::Event<bool> _fullChanged;
    bool _isFull = false;
    Currency::IntCurrency* _current = nullptr;
    bool _isOverflow = false;
};

}  // namespace Kelbo::Common::Progress
